#include "platform/render/gl/ShadowPass.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/View.h"

namespace pt {
namespace {

constexpr float LeastRadius = 34;
constexpr float MostRadius = 230;
// The region is this much larger than the view needs, so that panning seldom moves it.
constexpr float Slack = 1.35f;
// How far above and below the region, along the light, things still cast.
constexpr float Headroom = 60;
constexpr double SecondsBetweenRedraws = 0.2;
// In texels: shadows take the far meshes much sooner than the eye does.
constexpr float DetailTolerance = 2.5f;
// In texels, around a caster's patch: filtering reads a texel beyond its edge.
constexpr int PatchMargin = 2;
// When more of the map than this has to be drawn again, all of it is.
constexpr float LargestPatch = 0.3f;
// How many strips a map drawn whole is drawn in.
constexpr int RedrawStrips = 4;

void DrawCasters(Painter& painter, const View& sun, const std::vector<MeshRenderer*>& casters) {
  DrawList list(sun, DetailTolerance);
  for (MeshRenderer* caster : casters) list.Add(*caster);
  list.Sort();
  painter.PaintShadowCasters(list);
}

bool CastsShadow(const MeshRenderer& renderer) {
  return std::ranges::any_of(renderer.sharedMaterials(), [](const MaterialPtr& material) {
    return material && material->look().castsShadow;
  });
}

uint64_t Key(const MeshRenderer& renderer) {
  const detail::Life life = renderer.life();
  return static_cast<uint64_t>(life.slot) << 32 | life.generation;
}

size_t Mix(uint64_t value) {
  const uint64_t mixed = value * 0x9E3779B97F4A7C15;
  return static_cast<size_t>(mixed ^ mixed >> 29);
}

size_t Fingerprint(const MeshRenderer& renderer) { return Mix(Key(renderer)); }

// What the map holds of a caster, besides where it is.
size_t Look(const MeshRenderer& renderer) {
  return Mix(reinterpret_cast<uintptr_t>(renderer.mesh().get()) ^ Key(renderer));
}

bool IsEmpty(glm::ivec4 patch) { return patch.x >= patch.z || patch.y >= patch.w; }

glm::ivec4 Joined(glm::ivec4 a, glm::ivec4 b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {glm::min(glm::ivec2(a), glm::ivec2(b)), glm::max(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

}  // namespace

ShadowPass::DepthMap::DepthMap(int size) : size(size) {
  BindTexture(ShadowUnit, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(none);
}

// Moves the region when the view has left it or needs a much smaller one, and says whether it did.
bool ShadowPass::FollowView(const View& view) {
  // From the ground under the bottom of the picture to the ground under its top, or as far as is worthwhile.
  const float height = std::max(view.position.y, 1.0f);
  const float farthest = 40 + height * 2.6f;
  auto groundAt = [&](Vec2 point) {
    const Vec3 ray = view.DirectionAt(point);
    return Flattened(view.position + ray * std::min(height / std::max(-ray.y, 0.001f), farthest));
  };
  const Vec3 nearEdge = glm::mix(Flattened(view.position), groundAt({0, -1}), 0.8f);
  const Vec3 centre = glm::mix(nearEdge, groundAt({0, 1}), 0.5f);
  const float radius =
      std::clamp(std::max(glm::distance(centre, nearEdge), glm::distance(centre, groundAt({1, 0.6f}))),
                 LeastRadius, MostRadius);

  const bool covered = glm::distance(centre, region.centre) + radius <= region.radius;
  if (covered && region.radius < radius * Slack * Slack) return false;
  region = {centre, radius * Slack};
  return true;
}

ShadowPass::DrawnCasters ShadowPass::Survey(const View& sun,
                                            const std::vector<MeshRenderer*>& standing) const {
  const int size = still->size;
  DrawnCasters survey;
  for (const MeshRenderer* caster : standing) {
    const Bounds bounds = caster->mesh() ? caster->bounds() : Bounds{};
    Vec2 low(1), high(-1);
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z);
      const Vec2 onMap = Vec2(sun.viewProjection * Vec4(point, 1));
      low = glm::min(low, onMap);
      high = glm::max(high, onMap);
    }
    const auto texels = [&](Vec2 at, float (*round)(float), int margin) {
      const Vec2 scaled = (at * 0.5f + 0.5f) * static_cast<float>(size);
      return glm::clamp(glm::ivec2(round(scaled.x), round(scaled.y)) + margin, 0, size);
    };
    const glm::ivec2 first = texels(low, std::floor, -PatchMargin);
    const glm::ivec2 last = texels(high, std::ceil, PatchMargin);
    survey[Key(*caster)] = {{first, last}, Look(*caster)};
  }
  return survey;
}

void ShadowPass::Prepare(Painter& painter, const Camera& camera, const View& view,
                         const QualityPreset& quality, FrameUniforms& frame) {
  const int size = quality.shadowMapSize;
  bool redraw = FollowView(view) || drawnToSun != frame.toSun;
  if (!still || still->size != size) {
    still.emplace(size);
    withMovers.reset();
    redraw = true;
  }

  // The map moves in whole texels, so that shadows keep their outline when it does.
  const float reach = region.radius;
  const float texel = 2 * reach / static_cast<float>(size);
  const Quat facing = LookRotation(-frame.toSun);
  const Vec3 centre = facing * (glm::round(glm::conjugate(facing) * region.centre / texel) * texel);
  const View sun(centre, facing,
                 glm::orthoLH_NO(-reach, reach, -reach, reach, -reach - Headroom, reach + Headroom), size);

  const double now = Time::UnscaledSinceStart();
  std::vector<MeshRenderer*> standing;
  std::vector<MeshRenderer*> moving;
  size_t casters = 0;
  for (MeshRenderer* renderer : MeshRenderer::All()) {
    if (!camera.Shows(renderer->object()) || !CastsShadow(*renderer)) continue;
    const bool stands = renderer->TrackStillness(now);
    (stands ? standing : moving).push_back(renderer);
    if (stands) casters += Fingerprint(*renderer);
  }

  const bool changed = casters != drawnCasters && std::abs(now - drawnAt) >= SecondsBetweenRedraws;

  frame.viewProjection = sun.viewProjection;
  // Swaying leaves hold still in the kept map, so that no patch of it shows them elsewhere than the rest
  // does.
  FrameUniforms calm = frame;
  calm.time = 0;
  painter.programs.SetFrame(calm);
  glViewport(0, 0, size, size);
  if (redraw || changed) {
    glBindFramebuffer(GL_FRAMEBUFFER, still->framebuffer);
    DrawnCasters survey = Survey(sun, standing);
    // The patches of what has come, gone or changed since the last drawing.
    Patch dirty(0);
    for (const DrawnCasters* from : {&drawn, &survey}) {
      const DrawnCasters& other = from == &drawn ? survey : drawn;
      for (const auto& [key, was] : *from) {
        const auto found = other.find(key);
        if (found == other.end() || found->second.patch != was.patch || found->second.look != was.look)
          dirty = Joined(dirty, was.patch);
      }
    }
    const glm::ivec2 extent(dirty.z - dirty.x, dirty.w - dirty.y);
    if (!redraw && static_cast<float>(extent.x * extent.y) < LargestPatch * static_cast<float>(size * size)) {
      if (!IsEmpty(dirty)) {
        // Only the casters over the patch, each drawn as the whole map would draw it.
        const Vec2 low = Vec2(glm::ivec2(dirty)) * texel - reach;
        const Vec2 high = Vec2(dirty.z, dirty.w) * texel - reach;
        const View patch(centre, facing,
                         glm::orthoLH_NO(low.x, high.x, low.y, high.y, -reach - Headroom, reach + Headroom),
                         extent.y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(dirty.x, dirty.y, extent.x, extent.y);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(painter, patch, standing);
        glDisable(GL_SCISSOR_TEST);
      }
    } else {
      glClear(GL_DEPTH_BUFFER_BIT);
      // In strips, each sent to the driver before the next: a software driver sorts all of a pass's
      // triangles into its tiles before it draws any, and the whole island's casters take it tens of
      // megabytes at once, which it may hold until the next frame.
      glEnable(GL_SCISSOR_TEST);
      for (int strip = 0; strip < RedrawStrips; ++strip) {
        const int first = size * strip / RedrawStrips;
        const int last = size * (strip + 1) / RedrawStrips;
        const View part(
            centre, facing,
            glm::orthoLH_NO(-reach, reach, static_cast<float>(first) * texel - reach,
                            static_cast<float>(last) * texel - reach, -reach - Headroom, reach + Headroom),
            last - first);
        glScissor(0, first, size, last - first);
        DrawCasters(painter, part, standing);
        glFlush();
      }
      glDisable(GL_SCISSOR_TEST);
      drawnToSun = frame.toSun;
    }
    drawn = std::move(survey);
    drawnCasters = casters;
    drawnAt = now;
    ++drawings_;
  }
  if (!quality.movingShadows) withMovers.reset();
  if (quality.movingShadows) {
    painter.programs.SetFrame(frame);
    if (!withMovers) withMovers.emplace(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, withMovers->framebuffer);
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    std::erase_if(moving, [&](const MeshRenderer* renderer) {
      return !renderer->mesh() || !renderer->MayBeSeen(view);
    });
    DrawCasters(painter, sun, moving);
    ++drawings_;
  }

  BindTexture(ShadowUnit, (quality.movingShadows ? withMovers : still)->texture);
  frame.shadowMatrix = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * sun.viewProjection;
  frame.shadowTexel = 1.0f / static_cast<float>(size);
  frame.shadowOffset = 0.05f + texel * 1.3f;
}

}  // namespace pt
