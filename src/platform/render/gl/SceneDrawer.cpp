#include "platform/render/gl/SceneDrawer.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/camera/PostEffects.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QuadRenderers.h"
#include "platform/render/StaticBatch.h"
#include "platform/render/View.h"

namespace pt {
namespace {

constexpr int Samples = 4;
constexpr size_t TargetsKept = 4;
// A target left unused while this many screens are drawn is let go.
constexpr uint64_t TargetIdleScreens = 120;
// Shaders get the time in single precision, so it starts over now and then.
constexpr double TimeWrap = 3600;
// Outdoors a blob tints the ground, as a real shadow does; inside a screen there is no ground to tint.
const Color GroundBlob = Rgb(0x7F9BCE, 0.66f);
const Color StudioBlob = Rgb(0x3C3478, 0.22f);

// The light for a view inside a screen: always daytime, from over the viewer's left shoulder.
Light StudioLight(const View& view) {
  Light light;
  light.sunAngles = ToEuler(view.rotation * FromEuler({28, 30, 0}));
  return light;
}

Light SceneLight(const DrawList& list) {
  Light light = Lighting::Current();
  for (const auto& draw : list.sky) {
    light.sunColor = draw.material->FindColor("sun").value_or(light.sunColor);
    light.horizonColor = draw.material->FindColor("horizon").value_or(light.horizonColor);
  }
  return light;
}

FrameUniforms UniformsFor(const View& view, const Light& light, float aspect, bool hazy) {
  // Haze keeps its distance as the camera climbs, so the island below stays clear.
  const float height = std::max(view.position.y, 0.0f);
  const Mat4 lens =
      view.isOrthographic() ? glm::perspectiveLH_NO(1.0f, aspect, 0.3f, 1000.0f) : view.projection;
  return {.skyProjection = lens * glm::mat4_cast(glm::conjugate(view.rotation)),
          .eye = view.position,
          .time = static_cast<float>(std::fmod(Time::SinceStart(), TimeWrap)),
          .toSun = light.toSun(),
          .sunColor = light.sunColor,
          .ambientSky = light.ambientSky,
          .hazeStart = 70 + height * 1.8f,
          .ambientEquator = light.ambientEquator,
          .hazeRate = hazy ? 1 / (900 + height * 4) : 0,
          .ambientGround = light.ambientGround,
          .hazeColor = light.horizonColor};
}

unsigned ShadowFeature(const QualityPreset& quality) {
  return quality.shadowTaps == 1 ? Programs::ShadowTaps1 : Programs::ShadowTaps4;
}

const Sea* SeaShownBy(const Camera& camera) {
  const auto found =
      std::ranges::find_if(Sea::All(), [&](const Sea* sea) { return camera.Shows(sea->object()); });
  return found == Sea::All().end() ? nullptr : *found;
}

bool SeesHorizon(const View& view) {
  constexpr float Dip = -0.08f;
  return std::max({view.DirectionAt({-1, 1}).y, view.DirectionAt({0, 1}).y, view.DirectionAt({1, 1}).y}) >
         Dip;
}

void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

SceneDrawer::SceneDrawer() : blob(EffectSprite("shadow")) {
  glGetIntegerv(GL_MAX_SAMPLES, &samplesOffered);
  samplesOffered = std::min(samplesOffered, Samples);
  const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  softwareDriver = driver && std::string_view(driver).find("pipe") != std::string_view::npos;
}

const RenderTarget& SceneDrawer::TargetFor(glm::ivec2 size, int samples) {
  const auto found = std::ranges::find_if(
      targets, [&](const KeptTarget& kept) { return kept.target.Matches(size.x, size.y, samples); });
  if (found != targets.end()) {
    targets.splice(targets.begin(), targets, found);
    found->usedAt = screens;
  } else {
    if (targets.size() == TargetsKept) {
      if (screenTarget == &targets.back().target) screenTarget = nullptr;
      targets.pop_back();
    }
    targets.push_front({RenderTarget(size.x, size.y, samples), screens});
  }
  return targets.front().target;
}

void SceneDrawer::DropIdleTargets() {
  ++screens;
  // A view that is no longer shown leaves its target behind, and a screen its picture when it changes size.
  std::erase_if(targets, [&](const KeptTarget& kept) {
    return &kept.target != screenTarget && screens - kept.usedAt > TargetIdleScreens;
  });
}

Renderer::Statistics SceneDrawer::DrawScreen(glm::ivec2 size, glm::ivec2 corner, float scale,
                                             const QualityPreset& quality) {
  const GLuint output = BoundFramebuffer();
  painter.triangleCount = painter.drawCount = 0;
  painter.store.DropUnused(Time::UnscaledSinceStart());
  painter.ResetState();
  FollowQuality(quality);
  DropIdleTargets();

  const auto cameras = Camera::OnScreen();
  if (cameras.empty()) {
    // Only the horizon's colour, which the finishing pass would leave as it is.
    still.Release();
    screenTarget = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    Clear(Light().horizonColor);
    glDisable(GL_SCISSOR_TEST);
    return {};
  }
  const glm::ivec2 scaled = glm::max(glm::ivec2(Vec2(size) * scale), 1);
  const int samples = quality.multisample && !softwareDriver ? samplesOffered : 0;
  const RenderTarget& target = TargetFor(scaled, samples);
  if (cameras.front()->background == Camera::Background::keep) {
    target.Bind();
    Clear(Light().horizonColor);
  }
  // Only the first view of a screen, and only while nothing that moves casts a shadow: the picture could not
  // show what a mover's shadow falls on. Multisampled edges are left to the usual way.
  const bool keepsStill = samples == 0 && !quality.movingShadows;
  bool stillUsed = false;
  for (const auto& camera : cameras) {
    StillWorld* offered = keepsStill && camera == cameras.front() ? &still : nullptr;
    DrawCamera(*camera, target, scaled, quality, offered);
    stillUsed = stillUsed || offered;
  }
  if (!stillUsed) still.Release();

  const GLuint picture = target.Resolve();
  screenTarget = &target;
  const Ref<Camera> main = Camera::Main();
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  glViewport(corner.x, corner.y, size.x, size.y);
  screenSmoothed = quality.smoothEdges && samples == 0;
  screenPixelForPixel = scaled == size;
  Finish(picture, scaled, screenSmoothed, main ? main->GetComponent<PostEffects>().get() : nullptr,
         screenPixelForPixel);
  // What the picture shows counts as drawn: the scene holds it all the same.
  return {painter.triangleCount + (stillUsed ? still.keptTriangles() : 0),
          painter.drawCount + (stillUsed ? still.keptDraws() : 0), stillUsed ? still.keptDraws() : 0};
}

glm::ivec2 SceneDrawer::lastScreenSize() const { return screenTarget ? screenTarget->size() : glm::ivec2(0); }

void SceneDrawer::RedrawLastScreen(glm::ivec2 size) {
  if (!screenTarget) return;
  painter.ResetState();
  const Ref<Camera> main = Camera::Main();
  glViewport(0, 0, size.x, size.y);
  // As the screen was finished, so that the shader it used serves again.
  Finish(screenTarget->picture(), screenTarget->size(), screenSmoothed,
         main ? main->GetComponent<PostEffects>().get() : nullptr, screenPixelForPixel);
}

void SceneDrawer::DrawAlone(const Camera& camera, glm::ivec2 size, const QualityPreset& quality) {
  const GLuint output = BoundFramebuffer();
  painter.ResetState();
  FollowQuality(quality);
  const RenderTarget& target = TargetFor(size, samplesOffered);
  target.Bind();
  if (camera.background == Camera::Background::keep) Clear(Color(0));
  DrawCamera(camera, target, size, quality);

  const GLuint picture = target.Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  Finish(picture, size, false, nullptr);
}

void SceneDrawer::FollowQuality(const QualityPreset& quality) {
  // The variants that read the shadow map as the last quality did are seldom needed again.
  if (const unsigned taps = ShadowFeature(quality); taps != shadowTaps) {
    painter.programs.Forget(shadowTaps);
    shadowTaps = taps;
  }
}

void SceneDrawer::DrawCamera(const Camera& camera, const RenderTarget& target, glm::ivec2 size,
                             const QualityPreset& quality, StillWorld* still) {
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  const View view(camera.object().position(), camera.object().rotation(), camera.Projection(aspect), size.y);
  const bool outdoors = camera.background == Camera::Background::sky && !camera.subject;

  for (StaticBatch* batch : StaticBatch::All()) batch->Build();
  DrawList list(view, outdoors ? quality.detailTolerance : 0);
  for (MeshRenderer* renderer : MeshRenderer::All()) {
    if (camera.Shows(renderer->object())) list.Add(*renderer);
  }
  list.Sort();
  painter.PrepareTextures(list);

  const Sea* sea = outdoors && !view.isOrthographic() ? SeaShownBy(camera) : nullptr;
  if (sea) seaPass.Foresee(*sea);
  const Light light = outdoors ? SceneLight(list) : StudioLight(view);
  FrameUniforms frame = UniformsFor(view, light, aspect, outdoors);
  if (outdoors) shadows.Prepare(painter, camera, view, quality, frame);
  frame.viewProjection = view.viewProjection;
  painter.programs.SetFrame(frame);

  // Where the shallows have no sea bed, they show this.
  const Color background = sea ? sea->shallowColor() : camera.backgroundColor;
  if (still && (!outdoors || camera.background == Camera::Background::keep)) {
    still->Release();
    still = nullptr;
  }
  if (still) {
    still->PaintOpaque(painter, list, ShadowFeature(quality), frame, shadows.drawings(), background, target);
  } else {
    target.Bind();
    if (camera.background == Camera::Background::keep) {
      glClear(GL_DEPTH_BUFFER_BIT);
    } else {
      Clear(background);
    }
    painter.PaintOpaque(list, outdoors ? ShadowFeature(quality) : 0);
  }
  if (sea) seaPass.Paint(painter, *sea);
  if (outdoors && (!sea || SeesHorizon(view))) DrawSky(list, light);
  if (outdoors) glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  DrawBlobs(camera, view,
            outdoors ? GroundBlob * Color(1, 1, 1, quality.movingShadows ? 0.45f : 1) : StudioBlob);
  painter.ResetState();
  painter.PaintBlended(list);
  DrawQuads(camera, view);
}

void SceneDrawer::DrawSky(const DrawList& list, const Light& light) {
  const bool hasDome = std::ranges::any_of(
      list.sky, [](const auto& draw) { return draw.material->FindColor("horizon").has_value(); });
  if (!hasDome) {
    glDepthRangef(1, 1);
    painter.programs.Use(Programs::File::sky, 0, {light.zenithColor});
    painter.store.BindPattern();
    painter.store.DrawFullScreen();
  }
  painter.PaintSky(list);
}

void SceneDrawer::DrawBlobs(const Camera& camera, const View& view, Color color) {
  QuadList quads;
  for (const BlobShadow* shadow : BlobShadow::All()) {
    const Mat4& world = shadow->object().worldMatrix();
    const Vec3 right = world[0] * shadow->radius;
    // Lifted, and brought towards the eye, so that uneven ground does not cut into it.
    const Vec3 centre = Vec3(world[3]) + WorldUp * 0.05f + Normalized(view.position - Vec3(world[3])) * 0.12f;
    if (!camera.Shows(shadow->object()) || !view.Sees(centre, glm::length(right))) continue;
    quads.Add(blob, centre, right, world[2] * shadow->radius, color);
  }
  painter.Paint(quads);
}

void SceneDrawer::DrawQuads(const Camera& camera, const View& view) {
  std::vector<std::pair<float, QuadSource*>> sources;
  for (QuadSource* source : QuadSource::All()) {
    if (source->HasQuads() && camera.Shows(source->object()))
      sources.emplace_back(-glm::dot(source->object().position(), view.forward), source);
  }
  std::ranges::sort(sources);
  QuadList quads;
  for (const auto& [depth, source] : sources) source->AddQuads(view, quads);
  painter.Paint(quads);
}

void SceneDrawer::Finish(GLuint picture, glm::ivec2 size, bool smoothEdges, const PostEffects* effects,
                         bool pixelForPixel) {
  glDisable(GL_DEPTH_TEST);
  // Each effect that is off is left out of the shader, since every pixel would pay for it.
  unsigned features = smoothEdges ? Programs::SmoothEdges : 0;
  if (smoothEdges && pixelForPixel) features |= Programs::PixelForPixel;
  const bool overlaid = effects && effects->overlayOn && effects->overlayColor.a > 0;
  if (overlaid) features |= Programs::Overlay;
  if (effects && effects->vignette) features |= Programs::Vignette;
  painter.programs.Use(Programs::File::finish, features,
                       {overlaid ? effects->overlayColor : Color(0), Vec4(1.0f / Vec2(size), Vec2(size))});
  BindTexture(PictureUnit, picture);
  painter.store.DrawFullScreen();
  glBindVertexArray(0);
  glDepthRangef(0, 1);
  glFrontFace(GL_CCW);
}

}  // namespace pt
