/*
 * Keeps no colour of its own: reads, writes and the steps of a fade all go through to the item.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/items/NodeItem.h"

namespace pt {

Color Graphic::color() const {
  const QColor& color = item().color();
  return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

void Graphic::SetColor(Color color) {
  // Channels are held between 0 and 1, so an alpha of 1.2 is kept as 1.
  item().SetColor(QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)));
}

Tween Graphic::FadeTo(float target, float seconds) {
  return Tween::To(
      this, [this] { return alpha(); }, [this](float value) { SetAlpha(value); }, target, seconds);
}

void Graphic::Refresh() { item().SetDrawn(enabled()); }

}  // namespace pt
