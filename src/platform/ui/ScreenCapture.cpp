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

}  // namespace

Picture ScreenCapture::Everything() {
  Stage& stage = Stage::Get();
  if (!stage.window().isExposed()) return Flat(stage.screenArea().size());
  Widget::RebuildLayouts();
  UiSystem::FollowLayout();
  const QImage window = stage.window().grabWindow();
  const qreal ratio = stage.window().effectiveDevicePixelRatio();
  const QRect area = stage.screenArea();
  return ToPicture(
      window.copy({area.topLeft() * ratio, area.size() * ratio}).convertToFormat(QImage::Format_RGB32));
}

Picture ScreenCapture::World(float scale) {
  const QSize size(std::max(1, static_cast<int>(scale * static_cast<float>(Screen::Width()))),
                   std::max(1, static_cast<int>(scale * static_cast<float>(Screen::Height()))));
  // The graphics card does most of the shrinking, so that little has to be read back; the rest averages
  // pixels.
  constexpr int Oversampling = 3;
  const Picture frame =
      Renderer::Instance().LastScreen(size.width() * Oversampling, size.height() * Oversampling);
  if (frame.rgba.empty()) return Flat(size);
  return ToPicture(ViewAsImage(frame).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace pt
