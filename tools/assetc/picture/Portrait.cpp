/*
 * Renders a model to an image on the processor. Gather picks the nodes that the shot shows and
 * poses their surfaces in model space, and RenderShot bounds them and hands them to Painter.
 * Painter sets up a View for the camera and a ShadowMap for the sun, draws at two or three times
 * the size, then averages down. Solid faces go first and settle the depths; see-through ones are
 * blended over them afterwards.
 */
#include "picture/Portrait.h"

#include <algorithm>
#include <array>

#include "picture/Outline.h"

namespace pt {
namespace {

// Marks a pixel that nothing has covered; a real depth is smaller, so the first face to arrive
// wins.
constexpr float Unreached = std::numeric_limits<float>::max();

// A piece may match anywhere in the name, and case counts: "ear" also finds "tear".
bool Contains(const std::vector<std::string>& pieces, const std::string& name) {
  return std::ranges::any_of(pieces,
                             [&](const std::string& piece) { return name.find(piece) != std::string::npos; });
}

float FloatOf(const Material& material, const std::string& name) {
  const auto found = material.floats.find(name);
  return found == material.floats.end() ? 0 : found->second;
}

bool SeeThrough(const Material& material) {
  return material.shader == "transparent" || material.shader == "ghost";
}

void BendBySkin(Mesh& mesh, const Skin& skin, const std::vector<Mat4>& rest, const std::vector<Mat4>& pose) {
  std::vector<Mat4> joints;
  // Each matrix undoes the rest pose and applies the new one, so a joint that hasn't moved leaves
  // its vertices alone. This needs weights that add up to 1.
  for (const int joint : skin.joints) joints.push_back(pose[joint] * glm::inverse(rest[joint]));
  for (Vertex& vertex : mesh.vertices) {
    Mat4 blend(0);
    for (int i = 0; i < 4; ++i) blend += joints[vertex.joints[i]] * vertex.weights[i];
    vertex.position = TransformPoint(blend, vertex.position);
    vertex.normal = NormalizeOr(glm::mat3(blend) * vertex.normal, vertex.normal);
  }
}

/// The surfaces that a shot shows, posed in model space.
std::vector<Surface> Gather(const Model& model, const Shot& shot) {
  const std::vector<Mat4> rest = model.Pose(), pose = model.Pose(model.FindClip(shot.clip), shot.time);
  std::vector<Surface> surfaces;
  std::vector<bool> shown, chosen;
  // The flags of a node build on those of its parent, so parents have to come first in the list.
  for (const Node& node : model.nodes) {
    const size_t index = shown.size();
    const bool isOnly = node.name == shot.only, root = node.parent < 0;
    // A root can't be hidden by name, as that would take the whole model with it.
    const bool wanted =
        (node.Active() || Contains(shot.show, node.name)) && (root || !Contains(shot.hide, node.name));
    // The node named by "only" shows even if it or its parents are inactive or hidden. Others need
    // a parent that shows.
    shown.push_back(isOnly || (wanted && (root || shown[node.parent])));
    chosen.push_back(shot.only.empty() || isOnly || (!root && chosen[node.parent]));
    // An invisible node loses just its own surfaces. Its flags are already stored, so its children
    // can still show.
    if (!shown.back() || !chosen.back() || (node.Invisible() && !Contains(shot.show, node.name))) continue;
    for (Surface surface : node.surfaces) {
      Mesh& mesh = surface.mesh;
      if (shot.far && mesh.farIndices) mesh.indices = *mesh.farIndices;
      mesh.farIndices.reset();
      // Vertices of the level that isn't drawn have to go, because the bounds and the framing look
      // at vertices and not at triangles.
      mesh.DropUnusedVertices();
      if (node.skin >= 0) {
        BendBySkin(mesh, model.skins[node.skin], rest, pose);
      } else {
        mesh.Transform(pose[index]);
      }
      surfaces.push_back(std::move(surface));
    }
  }
  return surfaces;
}

/// Calls `visit(pixel index, weights)` for each pixel that a projected triangle covers.
template <class Visit>
void Cover(const std::array<Vec3, 3>& corners, glm::ivec2 size, const Visit& visit) {
  const Vec2 a = corners[0], b = corners[1], c = corners[2];
  const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
  // The area carries the sign of the winding. Dividing by it makes the weights inside positive for
  // both windings, so callers have to sort out back faces themselves.
  const float area = cross(b - a, c - a);
  // Triangles seen edge on cover nothing and would divide by zero.
  if (std::abs(area) < 1e-9f) return;
  const glm::ivec2 low = glm::clamp(glm::floor(glm::min(a, glm::min(b, c))), Vec2(0), Vec2(size));
  // The upper limit is exclusive, so clamping to the size keeps the index inside the picture.
  const glm::ivec2 high = glm::clamp(glm::ceil(glm::max(a, glm::max(b, c))), Vec2(0), Vec2(size));
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      const Vec2 p = Vec2(x, y) + 0.5f;
      const Vec3 weights = Vec3(cross(b - p, c - p), cross(c - p, a - p), cross(a - p, b - p)) / area;
      if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0)
        visit(static_cast<size_t>(y) * size.x + x, weights);
    }
  }
}

/// How much of the sun reaches a point.
class ShadowMap {
 public:
  ShadowMap(const Model& model, const std::vector<Surface>& surfaces, Vec3 toSun, Vec4 sphere, int size)
      : toLight(glm::inverse(LookRotation(-toSun))),
        centre(sphere),
        texel(sphere.w * 2.1f / static_cast<float>(size)),
        size(size),
        depths(static_cast<size_t>(size) * size, Unreached) {
    for (const auto& [mesh, material] : surfaces) {
      // See-through surfaces and the sky cast no shadow.
      if (SeeThrough(model.materials[material]) || model.materials[material].shader == "sky") continue;
      for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::array<Vec3, 3> corners;
        for (size_t k = 0; k < 3; ++k) corners[k] = Project(mesh.vertices[mesh.indices[i + k]].position);
        const Vec3 cornerDepths(corners[0].z, corners[1].z, corners[2].z);
        Cover(corners, {size, size}, [&](size_t pixel, Vec3 weights) {
          // The map keeps the depth nearest the sun. The projection has no perspective, so plain
          // weights give the right depth.
          depths[pixel] = std::min(depths[pixel], glm::dot(weights, cornerDepths));
        });
      }
    }
  }

  float Light(Vec3 point, Vec3 normal) const {
    // Depths are measured in texels. Moving the point four of them along its normal, and allowing
    // three more in the comparison, keeps a surface from shadowing itself.
    const Vec3 at = Project(point + normal * texel * 4.0f);
    float lit = 0;
    for (int tap = 0; tap < 16; ++tap) {
      // Sixteen taps in a 4 by 4 grid run from -1.95 to +1.95 texels round the point and soften
      // the edge. If 12 are lit, the result is 0.75.
      const glm::ivec2 pixel = Vec2(at) + Vec2(tap % 4, tap / 4) * 1.3f - 1.95f;
      const bool outside = pixel.x < 0 || pixel.y < 0 || pixel.x >= size || pixel.y >= size;
      // Points beyond the map count as lit.
      if (outside || depths[static_cast<size_t>(pixel.y) * size + pixel.x] > at.z - 3) ++lit;
    }
    return lit / 16;
  }

 private:
  // Half the size is added to the depth as well, but it cancels out because only depths from this
  // method are compared.
  Vec3 Project(Vec3 point) const { return toLight * (point - centre) / texel + static_cast<float>(size) / 2; }

  glm::mat3 toLight;
  Vec3 centre;
  float texel;
  int size;
  std::vector<float> depths;
};

/// A perspective view that frames the shot's focus, or else fits the picture to the surfaces.
struct View {
  View(const std::vector<Surface>& surfaces, const Shot& shot, Vec4 sphere, glm::ivec2 size)
      : middle(Vec2(size) / 2.0f) {
    constexpr float Margin = 0.93f;
    const Vec3 toEye = FromEuler({-shot.pitch, shot.yaw, 0}) * Vec3(0, 0, 1);
    const float spread = std::tan(glm::radians(shot.fieldOfView / 2));
    // The eye backs off until the sphere roughly fills the field of view: a radius of 1 at 30
    // degrees gives a distance of 3.73.
    eye = Vec3(sphere) + toEye * sphere.w / spread;
    toView = glm::mat3_cast(glm::inverse(LookRotation(-toEye)));
    // The scale is in pixels per unit of slope, so half the field of view lands on the edge of the
    // shorter side at a zoom of 1.
    scale = std::min(middle.x, middle.y) / spread * shot.zoom;
    // A shot with a focus keeps this scale and a shift of zero; the fitting below would undo its
    // framing.
    if (shot.focus) return;
    Bounds seen;
    for (const Surface& surface : surfaces) {
      for (const Vertex& vertex : surface.mesh.vertices) {
        const Vec3 at = toView * (vertex.position - eye);
        // Dividing by the distance ahead gives slopes, so the fit follows what the picture shows
        // and not the size in space.
        seen.Add(at / at.z);
      }
    }
    shift = seen.Center();
    // The floor avoids dividing by zero when the surfaces have no width or height in view.
    const Vec2 fits = Vec2(size) / glm::max(Vec2(seen.Size()), 1e-6f);
    scale = std::min(fits.x, fits.y) * Margin * shot.zoom;
  }

  /// Pixels, and the distance ahead.
  Vec3 Project(Vec3 point) const {
    const Vec3 at = toView * (point - eye);
    // Pixel rows count downwards, hence the minus on y.
    return {middle + (Vec2(at) / at.z - shift) * Vec2(scale, -scale), at.z};
  }

  Vec3 Ray(Vec2 pixel) const {
    // This reverses Project. The transpose of a rotation is its inverse, and the ray is not
    // normalized: it reaches a distance ahead of 1.
    return glm::transpose(toView) * Vec3((pixel - middle) / Vec2(scale, -scale) + shift, 1);
  }

  Vec2 middle;
  Vec3 eye;
  glm::mat3 toView;
  Vec2 shift{0};
  float scale;
};

class Painter {
 public:
  // The initializers build on each other, so the members must stay declared in this order: the
  // view needs the surfaces and the size, and the shadows need the sun. Up to 400 by 400 pixels
  // there are 3 samples a side, and above that 2. The sun turns with the shot's yaw, so light
  // falls from the same side of the picture. With a focus, the shadow sphere is twice as wide, to
  // take in casters just outside the frame.
  Painter(const Model& model, const Shot& shot, std::vector<Surface> gathered, Vec4 sphere)
      : model(model),
        shot(shot),
        surfaces(std::move(gathered)),
        samples(shot.width * shot.height > 400 * 400 ? 2 : 3),
        size(glm::ivec2(shot.width, shot.height) * samples),
        view(surfaces, shot, shot.focus.value_or(sphere), size),
        toSun(FromEuler({-48, shot.yaw + 38, 0}) * Vec3(0, 0, 1)),
        shadows(model, surfaces, toSun, shot.focus ? *shot.focus * Vec4(1, 1, 1, 2) : sphere,
                std::max(size.x, size.y)),
        pixels(static_cast<size_t>(size.x) * size.y) {}

  Image Paint() {
    std::vector<Face> solid, clear;
    for (const Surface& surface : surfaces) {
      for (size_t i = 0; i < surface.mesh.indices.size(); i += 3) {
        const Material& material = model.materials[surface.material];
        if (const auto face = MakeFace(surface.mesh, i, material))
          (SeeThrough(material) ? clear : solid).push_back(*face);
      }
    }
    // Pixels keep pointers into this list, so it must not grow from here on.
    for (const Face& face : solid) {
      Draw(face, [&](Pixel& pixel, float depth, Vec3 weights) { pixel = {depth, &face, weights, Vec4(0)}; });
    }
    // Shading waits until the depths are settled, so a pixel is shaded once however many solid
    // faces overlap there.
    for (size_t i = 0; i < pixels.size(); ++i) {
      Pixel& pixel = pixels[i];
      pixel.color = pixel.face ? Vec4(Vec3(Shade(*pixel.face, pixel.weights)), 1) : Backdrop(i);
    }
    // Blending depends on order, so the farthest faces go first, judged by the sum of their corner
    // depths.
    std::ranges::stable_sort(clear, std::greater(), [](const Face& face) {
      return face.screen[0].z + face.screen[1].z + face.screen[2].z;
    });
    for (const Face& face : clear) {
      // The depth is left alone, so see-through faces are hidden by solid ones but not by each
      // other.
      Draw(face, [&](Pixel& pixel, float, Vec3 weights) {
        const Vec4 color = Shade(face, weights);
        // Mixing towards an alpha of 1 keeps the colour premultiplied: at an alpha of 0.5 over an
        // empty pixel, the result is half the colour with an alpha of 0.5.
        pixel.color = glm::mix(pixel.color, Vec4(Vec3(color), 1), color.a);
      });
    }
    return Resolve();
  }

 private:
  struct Face {
    std::array<const Vertex*, 3> vertices;
    std::array<Vec3, 3> screen;
    const Material* material;
    float emission;
    float gloss;
    bool fromBehind;
  };

  struct Pixel {
    float depth = Unreached;
    const Face* face = nullptr;
    Vec3 weights{0};
    Vec4 color{0};  ///< Premultiplied.
  };

  std::optional<Face> MakeFace(const Mesh& mesh, size_t first, const Material& material) const {
    const bool unlit = material.shader == "unlit" || material.shader == "sky";
    // Full emission makes Shade return the plain colour, which is how unlit and sky materials
    // escape the light.
    Face face{{},   {}, &material, unlit ? 1 : FloatOf(material, "emission"), FloatOf(material, "gloss"),
              false};
    for (size_t k = 0; k < 3; ++k) {
      face.vertices[k] = &mesh.vertices[mesh.indices[first + k]];
      face.screen[k] = view.Project(face.vertices[k]->position);
      // A triangle with a corner this close to the eye or behind it is left out whole, since the
      // projection divides by that distance.
      if (face.screen[k].z < 0.05f) return std::nullopt;
    }
    const Vec3 a = face.vertices[0]->position;
    face.fromBehind = glm::dot(glm::cross(face.vertices[1]->position - a, face.vertices[2]->position - a),
                               view.eye - a) < 0;
    return face.fromBehind && !material.doubleSided ? std::nullopt : std::optional(face);
  }

  template <class Visit>
  void Draw(const Face& face, const Visit& visit) {
    // Across the picture it is 1 / depth that changes evenly, not depth. Halfway between depths 1
    // and 3 it is 2/3, so the depth is 1.5, and the corrected weights are 0.75 and 0.25.
    const Vec3 nearness = 1.0f / Vec3(face.screen[0].z, face.screen[1].z, face.screen[2].z);
    Cover(face.screen, size, [&](size_t index, Vec3 weights) {
      const float depth = 1 / glm::dot(weights, nearness);
      if (depth < pixels[index].depth) visit(pixels[index], depth, weights * nearness * depth);
    });
  }

  Vec4 Shade(const Face& face, Vec3 weights) const {
    constexpr Vec3 Sun{1.03f, 1.015f, 0.97f}, SkyShade{0.80f, 0.81f, 0.94f}, GroundShade{0.76f, 0.70f, 0.77f};
    const auto blend = [&](auto Vertex::* field) {
      return face.vertices[0]->*field * weights.x + face.vertices[1]->*field * weights.y +
             face.vertices[2]->*field * weights.z;
    };
    Vec4 color = blend(&Vertex::color) * face.material->baseColor;
    if (face.material->texture) color *= face.material->texture->Sample(blend(&Vertex::uv));
    const Vec3 point = blend(&Vertex::position), toEye = glm::normalize(view.eye - point);
    // A double-sided face seen from behind is lit as if it faced the eye.
    const Vec3 normal = NormalizeOr(blend(&Vertex::normal), toEye) * (face.fromBehind ? -1.0f : 1.0f);
    const float facing = glm::dot(normal, toSun);
    // Light fades in from just past the edge of the sun's side, and a point in full shadow still
    // keeps 15 percent of it.
    const float lit = glm::smoothstep(-0.05f, 0.45f, facing) * (0.86f + 0.14f * facing) *
                      glm::mix(0.15f, 1.0f, shadows.Light(point, normal));
    const Vec3 light = glm::mix(glm::mix(GroundShade, SkyShade, normal.y / 2 + 0.5f), Sun, lit);
    const float rim = std::pow(1 - glm::clamp(glm::dot(normal, toEye), 0.0f, 1.0f), 3.0f) * 0.10f;
    // The highlight is scaled by the light, so it fades in shadow.
    const float glint = glm::smoothstep(0.955f, 0.985f, glm::dot(normal, glm::normalize(toSun + toEye))) *
                        face.gloss * lit * 0.6f;
    return {glm::min(glm::mix(Vec3(color) * light + rim + glint, Vec3(color), face.emission), 1.0f), color.a};
  }

  Vec4 Backdrop(size_t index) const {
    constexpr Vec4 ShadowColor{0.25f, 0.22f, 0.45f, 1};
    const Vec4 background(Vec3(shot.background) * shot.background.a, shot.background.a);
    if (!shot.groundShadow) return background;
    const Vec3 ray = view.Ray(Vec2(index % size.x, index / size.x) + 0.5f);
    // A ray that is level or rises doesn't meet the ground ahead.
    if (ray.y >= 0) return background;
    // The ray is stretched until it meets y = 0: from a height of 2 with a slope of -0.5 that
    // takes 4 rays. Full shadow mixes in 20 percent of its colour, also over a transparent
    // background.
    return glm::mix(background, ShadowColor,
                    (1 - shadows.Light(view.eye - ray * view.eye.y / ray.y, {0, 1, 0})) * 0.2f);
  }

  Image Resolve() const {
    Image image(shot.width, shot.height);
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        Vec4 sum(0);
        for (int i = 0; i < samples * samples; ++i) {
          sum += pixels[static_cast<size_t>(y * samples + i / samples) * size.x + x * samples + i % samples]
                     .color;
        }
        // Summing premultiplied colours keeps empty samples from darkening an edge. If 3 of 9
        // samples are white and the rest empty, the pixel is white with an alpha of 0.33.
        if (sum.a > 0) image.Set(x, y, {Vec3(sum) / sum.a, sum.a / static_cast<float>(samples * samples)});
      }
    }
    return image;
  }

  const Model& model;
  const Shot& shot;
  std::vector<Surface> surfaces;
  int samples;  ///< Along each side of a pixel.
  glm::ivec2 size;
  View view;
  Vec3 toSun;
  ShadowMap shadows;
  std::vector<Pixel> pixels;
};

}  // namespace

Image RenderShot(const Model& model, const Shot& shot) {
  std::vector<Surface> surfaces = Gather(model, shot);
  Bounds bounds;
  for (const Surface& surface : surfaces) {
    for (const Vertex& vertex : surface.mesh.vertices) bounds.Add(vertex.position);
  }
  // With nothing to show there is nothing to frame, so the result is the plain background, without
  // shadow or outline.
  if (bounds.Empty()) return {shot.width, shot.height, shot.background};
  // The least radius keeps the size of a shadow texel above zero when the surfaces shrink to a
  // point.
  const Image picture = Painter(model, shot, std::move(surfaces),
                                {bounds.Center(), std::max(glm::length(bounds.Size()) / 2, 1e-3f)})
                            .Paint();
  return shot.outline ? Outlined(picture) : picture;
}

}  // namespace pt
