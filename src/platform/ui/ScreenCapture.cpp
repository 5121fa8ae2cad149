/*
 * Makes pictures of the window, the world or the screens, either by grabbing the window now or by
 * asking the Renderer for a frame it has. Grabs go through GrabWindow, which brings the layout up
 * to date first. Where there is nothing to grab or read, a flat picture takes its place, so
 * callers get a picture of the expected size either way.
 */
#include "platform/ui/ScreenCapture.h"

#include "platform/input/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/ui/QtPicture.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"

namespace pt {
namespace {

constexpr QColor Sea(0x8F, 0xE3, 0xDC);

Picture Flat(QSize size) {
  QImage image(size, QImage::Format_RGBA8888);
  image.fill(Sea);
  return ToPicture(image);
}

// Fractions are cut off, and each side is at least 1: a quarter of 1080 by 2340 is 270 by 585, and
// a scale of 0 gives 1 by 1.
QSize ScaledScreen(float scale) {
  return {std::max(1, static_cast<int>(scale * static_cast<float>(Screen::Width()))),
          std::max(1, static_cast<int>(scale * static_cast<float>(Screen::Height())))};
}

// Drawn for the picture only: nothing of it is kept for a backdrop.
QImage GrabWindow(Stage& stage) {
  // Without these two steps, changes made since the last layout would be missing from the grab.
  Widget::RebuildLayouts();
  UiSystem::FollowLayout();
  stage.grabbing = true;
  QImage window = stage.window().grabWindow();
  stage.grabbing = false;
  const qreal ratio = stage.window().effectiveDevicePixelRatio();
  const QRect area = stage.screenArea();
  // The area is in window units but the grab is in device pixels: at a ratio of 2, an area at (10,
  // 0) of 400 by 300 is cut out at (20, 0) as 800 by 600.
  return window.copy({area.topLeft() * ratio, area.size() * ratio});
}

}  // namespace

Picture ScreenCapture::Everything() {
  Stage& stage = Stage::Get();
  if (!stage.window().isExposed()) return Flat(stage.screenArea().size());
  // RGB32 carries no alpha, so the result is opaque.
  return ToPicture(GrabWindow(stage).convertToFormat(QImage::Format_RGB32));
}

Picture ScreenCapture::World(float scale) {
  const QSize size = ScaledScreen(scale);
  // The graphics card does most of the shrinking, so that little has to be read back; the rest averages
  // pixels.
  constexpr int Oversampling = 3;
  // For a result of 270 by 585 this asks for 810 by 1755, and the smooth scaling below does the
  // rest.
  const Picture frame =
      Renderer::Instance().LastScreen(size.width() * Oversampling, size.height() * Oversampling);
  if (frame.rgba.empty()) return Flat(size);
  return ToPicture(ViewAsImage(frame).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Picture ScreenCapture::LastFrame(float scale) {
  const QSize size = ScaledScreen(scale);
  const Picture frame = Renderer::Instance().LastFrame(Screen::Width(), Screen::Height());
  // World has its own fallback, so this ends in a flat picture if the world wasn't drawn either.
  if (frame.rgba.empty()) return World(scale);
  return ToPicture(ViewAsImage(frame)
                       .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32));
}

Picture ScreenCapture::Screens(float scale, const Widget* leaveOut) {
  const QSize size = ScaledScreen(scale);
  Stage& stage = Stage::Get();
  if (!stage.window().isExposed()) return Flat(size);
  // Unseen rather than hidden, which would tell every item inside it.
  QQuickItem* const left = leaveOut ? &leaveOut->item() : nullptr;
  // The old opacity is remembered because it need not be 1; it is put back straight after the
  // grab.
  const qreal opacity = left ? left->opacity() : 1;
  if (left) left->setOpacity(0);
  // Has to be up during the grab and down again after it, or later drawing would go by it too.
  stage.worldLeftOut = true;
  const QImage window = GrabWindow(stage);
  stage.worldLeftOut = false;
  if (left) left->setOpacity(opacity);
  return ToPicture(window.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32));
}

}  // namespace pt
