#include "platform/ui/ScreenCapture.h"

#include "platform/input/Screen.h"
#include "platform/ui/QtPicture.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"
#include "platform/ui/items/ViewItem.h"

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
  stage.worldView().update();
  const QImage window = stage.window().grabWindow();
  const qreal ratio = stage.window().effectiveDevicePixelRatio();
  const QRect area = stage.screenArea();
  return ToPicture(
      window.copy({area.topLeft() * ratio, area.size() * ratio}).convertToFormat(QImage::Format_RGB32));
}

Picture ScreenCapture::World(float scale) {
  const QSize size(std::max(1, static_cast<int>(scale * static_cast<float>(Screen::Width()))),
                   std::max(1, static_cast<int>(scale * static_cast<float>(Screen::Height()))));
  const QImage frame = Stage::Get().worldView().LastFrame(size);
  return frame.isNull() ? Flat(size) : ToPicture(frame);
}

}  // namespace pt
