/*
 * Passes sprites on to an IconItem, while the fill works on an item of either kind, box or icon.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/ui/items/IconItem.h"

namespace pt {

IconItem& Image::icon() const {
  // The cast gives null for a box, so each sprite call on one throws with the item's name.
  if (auto* icon = qobject_cast<IconItem*>(&item())) return *icon;
  throw std::logic_error("\"" + item().objectName().toStdString() + "\" is a box, not an Icon");
}

Sprite Image::sprite() const { return icon().GetSprite(); }
void Image::SetSprite(Sprite sprite) { icon().SetSprite(std::move(sprite)); }
void Image::SetSilhouette(bool silhouette) { icon().SetSilhouette(silhouette); }
float Image::fillAmount() const { return static_cast<float>(item().fill()); }
// Not a number, as 0.0 / 0.0 gives, becomes 0, and 1.5 becomes 1.
void Image::SetFillAmount(float amount) { item().SetFill(std::isnan(amount) ? 0 : Clamp01(amount)); }

Tween Image::FillTo(float amount, float seconds) {
  return Tween::To(
      this, [this] { return fillAmount(); }, [this](float value) { SetFillAmount(value); }, amount, seconds);
}

}  // namespace pt
