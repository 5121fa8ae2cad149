/*
 * Walks draw lists pass by pass and turns their entries into GL calls. A pass sets the depth and
 * blend state in which it differs, sends its draws through the private Paint, and ends in
 * ResetState. That Paint picks a program variant from material and mesh, uploads the rows and
 * draws the part. UseMaterial remembers the last material so that neighbouring draws can share its
 * setup, and ResetState clears that memory. The constructor leaves the common state unset, so
 * ResetState has to run before the first pass.
 */
#include "platform/render/gl/Painter.h"

namespace pt {
namespace {

// For a solid material that is swapped to the transparent shader, as what stands before a focused cat is:
// faint enough that the face behind it reads clearly, yet with enough of itself left that a building keeps
// its walls and roof rather than shrinking to an outline.
constexpr float SwappedOpacity = 0.3f;

unsigned ShapeFeatures(const DrawList::Draw& draw) {
  unsigned features = draw.material->shader() == Shader::foliage ? Programs::Sway : 0;
  if (draw.influences > 0) features |= draw.influences == 2 ? Programs::Skinned2 : Programs::Skinned4;
  return features;
}

unsigned SurfaceFeatures(const Material& material, unsigned shadowFeature) {
  const Material::Look& look = material.look();
  unsigned features = look.blended ? Programs::Blended : 0;
  if (look.decal) features |= Programs::Decal;
  if (look.decal || look.texture) features |= Programs::Textured;
  if (look.progress) features |= Programs::Reveal;
  // The shadow feature reaches only water and the default shaders. The sky, unlit and ghost cases
  // drop it, so they need no extra variant for it.
  switch (material.shader()) {
    case Shader::sky: return features | Programs::Sky;
    case Shader::unlit: return features | Programs::Unlit;
    case Shader::ghost: return features | Programs::Ghost;
    case Shader::water: return features | Programs::Water | shadowFeature;
    default: return features | shadowFeature | (look.gloss > 0 ? Programs::Gloss : 0);
  }
}

// A solid body made see-through shows only its nearest surface, not its insides.
bool HidesInside(const Material& material) {
  // A transparent material without an opacity of its own counts as swapped, the same case in which
  // ShownColor falls back to SwappedOpacity.
  return material.shader() == Shader::ghost ||
         (material.shader() == Shader::transparent && !material.look().opacity);
}

}  // namespace

Painter::Painter() {
  using Vertex = QuadList::Vertex;
  // The vertex array records quadVertices along with these pointers, so painting quads later only
  // has to refill that buffer.
  glBindVertexArray(quadLayout);
  glBindBuffer(GL_ARRAY_BUFFER, quadVertices);
  for (const Attribute attribute : {AtPosition, AtColor, AtUv}) glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(AtPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        BufferOffset(offsetof(Vertex, position)));
  glVertexAttribPointer(AtColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        BufferOffset(offsetof(Vertex, color)));
  glVertexAttribPointer(AtUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
}

void Painter::ResetState() {
  for (const GLenum off :
       {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL, GL_DITHER}) {
    glDisable(off);
  }
  glEnable(GL_DEPTH_TEST);
  // Equal depths must pass, or the colour drawn after a depth-only draw in PaintBlended would be
  // rejected by its own depth.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // Leaves the range from 0.999 to 1 to PaintSky, so the sky stays behind solid things however
  // near its mesh is.
  glDepthRangef(0, SkyDepth);
  glClearDepthf(1);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBlendEquation(GL_FUNC_ADD);
  // This blending expects colours that are already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glCullFace(GL_BACK);
  // Makes the next draw set its program, values, picture and culling anew, since what the last
  // pass left can no longer be relied on.
  material = nullptr;
}

void Painter::UseMaterial(const DrawList::Draw& draw, unsigned wanted) {
  const Material::Look& look = draw.material->look();
  // A material with progress is never skipped, because its reveal height comes from the bounds of
  // the mesh, which may differ between two draws of one material.
  if (draw.material == material && wanted == features && !look.progress) return;
  material = draw.material;
  features = wanted;

  const Color color = ShownColor(*material);
  // The height runs from just below the mesh to just above it. For a mesh from y 0 to 2, progress
  // 0 gives -0.001, 0.5 gives 1 and 1 gives 2.001.
  const Bounds& bounds = (*draw.mesh)->bounds;
  const float revealHeight =
      glm::mix(bounds.min.y - 0.001f, bounds.max.y + 0.001f, look.progress.value_or(1));
  program = &programs.Use(Programs::File::mesh, features,
                          {color, Vec4(look.glow, look.emission), Vec4(look.scroll, look.motion, look.gloss),
                           Vec4(revealHeight, look.tile, 0, 0)});
  if (features & Programs::Water) {
    store.BindPattern();
  } else if (features & Programs::Textured) {
    store.Bind(look.decal ? look.decal : look.texture);
  }
  SetCapability(GL_CULL_FACE, !look.doubleSided);
}

void Painter::Paint(const DrawList& list, const DrawList::Draw& draw, unsigned passFeatures) {
  const bool depthOnly = (passFeatures & Programs::DepthOnly) != 0;
  // A depth-only draw keeps the features of shape, so that its depth matches bent or swaying
  // vertices, but drops those of the surface. No picture is bound for it.
  UseMaterial(
      draw, ShapeFeatures(draw) | (depthOnly ? passFeatures : SurfaceFeatures(*draw.material, passFeatures)));
  // Mirroring turns the winding of triangles around, so the front face is swapped with it, or
  // culling would remove the wrong side.
  glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
  // Uniforms go to the program in use, so this has to follow UseMaterial. Likewise DrawPart draws
  // from the mesh bound last.
  glUniform4fv(program->rows, static_cast<GLsizei>(draw.rowCount), &list.rows[draw.firstRow].x);
  store.Bind(*draw.mesh);
  store.DrawPart(draw.part);
  triangleCount += static_cast<int>(draw.part.indexCount / 3);
  ++drawCount;
}

void Painter::PrepareTextures(const DrawList& list) {
  for (const std::vector<DrawList::Draw>* draws : {&list.opaque, &list.sky, &list.blended}) {
    for (const DrawList::Draw& draw : *draws) {
      const Material::Look& look = draw.material->look();
      if (draw.material->shader() == Shader::water) {
        store.PreparePattern();
      } else {
        // Must choose as UseMaterial does, the decal before the texture, or the wrong picture
        // would be made ahead.
        store.Prepare(look.decal ? look.decal : look.texture);
      }
    }
  }
}

void Painter::PaintOpaque(const DrawList& list, unsigned shadowFeature) {
  for (const auto& draw : list.opaque) Paint(list, draw, shadowFeature);
  ResetState();
}

void Painter::PaintOpaque(const DrawList& list, unsigned shadowFeature, const std::vector<char>& still,
                          char which) {
  for (size_t index = 0; index < list.opaque.size(); ++index) {
    // There must be an entry in `still` for each opaque draw, as the index is not checked.
    if (still[index] == which) Paint(list, list.opaque[index], shadowFeature);
  }
  ResetState();
}

bool Painter::ShadedByFrameAlone(const DrawList::Draw& draw, unsigned shadowFeature) {
  // A picture, a sticker or a gloss changes nothing from frame to frame unless the picture scrolls.
  constexpr unsigned StillSurface = Programs::Textured | Programs::Decal | Programs::Gloss;
  const unsigned surface = SurfaceFeatures(*draw.material, shadowFeature);
  const Material::Look& look = draw.material->look();
  // Once the harmless features are masked out, exactly the shadow feature must remain. A glossy,
  // textured solid passes, while water, reveal or blending leaves a bit over and fails. Unlit
  // fails too, having its own bit.
  return ShapeFeatures(draw) == 0 && (surface & ~StillSurface) == shadowFeature && draw.rowCount == 3 &&
         (!(surface & Programs::Textured) || look.scroll == Vec2(0));
}

Color Painter::ShownColor(const Material& material) {
  const Material::Look& look = material.look();
  Color color = look.color;
  // The opacity scales the colour's own alpha: 0.8 with an opacity of 0.5 gives 0.4, and a swapped
  // material with alpha 1 gives 0.3.
  color.a *= look.opacity.value_or(material.shader() == Shader::transparent ? SwappedOpacity : 1);
  return color;
}

void Painter::PaintSky(const DrawList& list) {
  glDepthRangef(SkyDepth, 1);
  for (const auto& draw : list.sky) {
    SetCapability(GL_BLEND, draw.material->look().blended);
    glDepthMask(!draw.material->look().blended);
    Paint(list, draw, 0);
  }
  ResetState();
}

void Painter::PaintBlended(const DrawList& list) {
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // Blended draws leave no depth for one another, so the order of the list decides which lies on
  // top.
  for (const auto& draw : list.blended) {
    // The colour then meets the very depth laid here, so it need not lay it again: each shader is then only
    // ever drawn with one depth state, and the driver makes one variant of it instead of two.
    if (HidesInside(*draw.material)) {
      glDepthMask(GL_TRUE);
      Paint(list, draw, Programs::DepthOnly);
      glDepthMask(GL_FALSE);
    }
    Paint(list, draw, 0);
  }
  ResetState();
}

void Painter::PaintShadowCasters(const DrawList& list) {
  // No sky is drawn here, so the casters get the whole depth range. The offset pushes them
  // slightly away, which keeps lit surfaces from shadowing themselves.
  glDepthRangef(0, 1);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2);
  for (const auto& draw : list.opaque) {
    if (draw.material->look().castsShadow) Paint(list, draw, Programs::DepthOnly);
  }
  ResetState();
}

void Painter::Paint(const QuadList& quads) {
  if (quads.runs.empty()) return;
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  programs.Use(Programs::File::sprite);
  glBindVertexArray(quadLayout);
  glBindBuffer(GL_ARRAY_BUFFER, quadVertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(quads.vertices) * sizeof(QuadList::Vertex), quads.vertices.data(),
               GL_STREAM_DRAW);
  // The runs lie end to end in the buffer: runs of 6 and 12 vertices draw 0 to 5, then 6 to 17.
  int first = 0;
  for (const QuadList::Run& run : quads.runs) {
    store.Bind(run.texture);
    glDrawArrays(GL_TRIANGLES, first, run.vertexCount);
    first += run.vertexCount;
    ++drawCount;
  }
  ResetState();
}

}  // namespace pt
