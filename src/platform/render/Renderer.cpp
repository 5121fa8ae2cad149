/*
 * Draws the screens or a single camera through one SceneDrawer, and reads pictures back from
 * OpenGL. The context and the drawer are taken up at first use, and ReleaseGraphics lets them go.
 * Captures run through the context, draw into a target of their own and then bind the earlier
 * framebuffer again. KeepFrame stores a small copy of the frame for LastFrame to read later. The
 * quality level and render scale live apart from the graphics, so a release leaves them as they
 * were.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/base/ProcessState.h"
#include "platform/camera/Camera.h"
#include "platform/render/Quality.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/SceneDrawer.h"

namespace pt {
namespace {

struct Settings {
  int qualityLevel = 2;
  float renderScale = 1;
};

ProcessState<Settings> settings;

// Turns what OpenGL reads back, bottom row first and premultiplied, into an ordinary picture.
void Straighten(Picture& picture) {
  const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
  uint8_t* pixels = picture.rgba.data();
  // With 3 rows, the first and last change places and the middle one stays.
  for (size_t top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels + top * rowBytes, pixels + (top + 1) * rowBytes, pixels + bottom * rowBytes);
  }
  for (uint8_t* pixel = pixels; pixel < pixels + picture.rgba.size(); pixel += 4) {
    // Alpha 0 has no colour to recover and would divide by zero, and at 255 the colour is already
    // right.
    if (pixel[3] == 0 || pixel[3] == 255) continue;
    // A value of 64 at alpha 128 becomes 127. The limit catches a colour that is greater than its
    // alpha.
    for (int c = 0; c < 3; ++c) pixel[c] = std::min(255, pixel[c] * 255 / pixel[3]);
  }
}

// A quarter of the window's size is plenty for a backdrop, which is blurred at a sixteenth of it.
constexpr int KeptFrameShare = 4;

}  // namespace

// Members are destroyed in reverse order, so the context must stay first to outlive the drawer and
// the kept frame.
struct Renderer::Graphics {
  std::unique_ptr<GlContext> context;
  std::unique_ptr<SceneDrawer> drawer;
  std::unique_ptr<RenderTarget> keptFrame;
};

namespace {

// Reads the bound framebuffer's lower left rectangle of that size.
Picture ReadBack(glm::ivec2 size) {
  Picture picture{size.x, size.y, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  Straighten(picture);
  return picture;
}

}  // namespace

Renderer::Renderer() : graphics(std::make_unique<Graphics>()) {}
Renderer::~Renderer() = default;

Renderer& Renderer::Instance() {
  static Renderer renderer;
  return renderer;
}

int Renderer::qualityLevel() { return settings->qualityLevel; }
void Renderer::SetQualityLevel(int level) {
  settings->qualityLevel = std::clamp(level, 0, QualityPreset::Count - 1);
}
float Renderer::RenderScale() { return settings->renderScale; }
void Renderer::SetRenderScale(float scale) { settings->renderScale = std::clamp(scale, 0.25f, 1.0f); }

SceneDrawer& Renderer::drawer() {
  // A context from UseOwnContext is kept; otherwise the current one is adopted.
  if (!graphics->context) graphics->context = GlContext::Current();
  if (!graphics->drawer) graphics->drawer = std::make_unique<SceneDrawer>();
  return *graphics->drawer;
}

void Renderer::DrawScreen(int width, int height, int left, int bottom) {
  if (width <= 0 || height <= 0) return;
  statistics_ =
      drawer().DrawScreen({width, height}, {left, bottom}, RenderScale(), QualityPreset::At(qualityLevel()));
}

void Renderer::Draw(Camera& camera, int width, int height) {
  if (width > 0 && height > 0) drawer().DrawAlone(camera, {width, height}, QualityPreset::At(qualityLevel()));
}

// Capturing works from the first drawing, KeepFrame or UseOwnContext that yields a context until
// the graphics are released.
bool Renderer::CanCapture() const { return graphics->context != nullptr; }

Picture Renderer::CaptureScreen(int width, int height) { return CaptureWith(nullptr, width, height); }
Picture Renderer::Capture(Camera& camera, int width, int height) {
  return CaptureWith(&camera, width, height);
}

Picture Renderer::CaptureWith(Camera* camera, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  auto draw = [&] {
    // The new target takes over the binding, so the earlier one is noted here and put back after
    // the read.
    const GLuint before = BoundFramebuffer();
    const RenderTarget target(width, height, 0);
    camera ? Draw(*camera, width, height) : DrawScreen(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, before);
    Straighten(picture);
  };
  if (graphics->context && graphics->context->Run(draw)) return picture;

  // Without a context, or when Run returns false, the caller still gets a picture of the full
  // size, filled with one plain colour.
  const glm::u8vec4 plain = (camera ? camera->backgroundColor : Light().zenithColor) * 255.0f;
  for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = plain[static_cast<int>(i % 4)];
  return picture;
}

Picture Renderer::LastScreen(int width, int height) {
  Picture picture;
  if (!graphics->context || !graphics->drawer) return picture;
  graphics->context->Run([&] {
    // Each side is held to that of the last screen: 1920 by 1080 asked of a 1280 by 720 screen
    // gives 1280 by 720.
    const glm::ivec2 size = glm::min(glm::ivec2(width, height), graphics->drawer->lastScreenSize());
    if (size.x <= 0 || size.y <= 0) return;
    const GLuint before = BoundFramebuffer();
    {
      const RenderTarget target(size.x, size.y, 0);
      graphics->drawer->RedrawLastScreen(size);
      picture = ReadBack(size);
    }
    // Comes after the target's block, so that its destruction cannot disturb the binding.
    glBindFramebuffer(GL_FRAMEBUFFER, before);
  });
  return picture;
}

void Renderer::KeepFrame(int width, int height, int left, int bottom) {
  if (width <= 0 || height <= 0) return;
  if (!graphics->context) graphics->context = GlContext::Current();
  // A window of 1280 by 720 is kept as 320 by 180. The lower bound of 1 keeps a tiny window from
  // giving an empty target.
  const glm::ivec2 size = glm::max(glm::ivec2(width, height) / KeptFrameShare, 1);
  std::unique_ptr<RenderTarget>& kept = graphics->keptFrame;
  const GLuint from = BoundFramebuffer();
  // Reused while the size stays the same, so that keeping a frame again needs no new target.
  if (!kept || !kept->Matches(size.x, size.y, 0)) kept = std::make_unique<RenderTarget>(size.x, size.y, 0);
  kept->Bind();
  // Binding the kept target is undone for reading alone, so the blit reads the caller's
  // framebuffer and writes the small copy.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  // A blit keeps to the scissor, which the screens' drawing may have left on.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(left, bottom, left + width, bottom + height, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, from);
}

Picture Renderer::LastFrame(int width, int height) {
  Picture picture;
  if (!graphics->context || !graphics->keptFrame) return picture;
  graphics->context->Run([&] {
    const GLuint before = BoundFramebuffer();
    graphics->keptFrame->Bind();
    // A request smaller than the kept frame gets its lower left corner, not a scaled copy.
    picture = ReadBack(glm::min(glm::ivec2(width, height), graphics->keptFrame->size()));
    glBindFramebuffer(GL_FRAMEBUFFER, before);
  });
  return picture;
}

bool Renderer::UseOwnContext() {
  // The old drawer and kept frame belong to the old context, so they must go before it is
  // replaced.
  ReleaseGraphics();
  graphics->context = GlContext::Create();
  return graphics->context != nullptr;
}

void Renderer::ReleaseGraphics() {
  if (graphics->context) {
    // The drawer and kept frame are let go inside Run, like the other work on this context, and
    // before the context itself goes.
    graphics->context->Run([this] {
      graphics->drawer.reset();
      graphics->keptFrame.reset();
    });
  }
  // Replaced rather than left null, because the other methods read its members without a check.
  // The next drawing then starts afresh.
  graphics = std::make_unique<Graphics>();
}

}  // namespace pt
