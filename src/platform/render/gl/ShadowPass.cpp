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

size_t Fingerprint(const MeshRenderer& renderer) {
  const detail::Life life = renderer.life();
  const size_t mixed = (static_cast<size_t>(life.slot) << 32 | life.generation) * 0x9E3779B97F4A7C15;
  return mixed ^ mixed >> 29;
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
  redraw |= casters != drawnCasters && std::abs(now - drawnAt) >= SecondsBetweenRedraws;

  frame.viewProjection = sun.viewProjection;
  painter.programs.SetFrame(frame);
  glViewport(0, 0, size, size);
  if (redraw) {
    glBindFramebuffer(GL_FRAMEBUFFER, still->framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(painter, sun, standing);
    drawnToSun = frame.toSun;
    drawnCasters = casters;
    drawnAt = now;
  }
  if (quality.movingShadows) {
    if (!withMovers) withMovers.emplace(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, withMovers->framebuffer);
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    std::erase_if(moving, [&](const MeshRenderer* renderer) {
      return !renderer->mesh() || !renderer->MayBeSeen(view);
    });
    DrawCasters(painter, sun, moving);
  }

  BindTexture(ShadowUnit, (quality.movingShadows ? withMovers : still)->texture);
  frame.shadowMatrix = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * sun.viewProjection;
  frame.shadowTexel = 1.0f / static_cast<float>(size);
  frame.shadowOffset = 0.05f + texel * 1.3f;
}

}  // namespace pt
