#pragma once

// An icon, a picture, or a coloured box of the kit. A box has a colour and a fill but takes no sprite.

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace pt {

class IconItem;

class Image : public Graphic {
 public:
  Sprite sprite() const;
  // An empty sprite draws nothing.
  void SetSprite(Sprite sprite);
  void SetPicture(Picture picture) { SetSprite(Sprite::FromPicture(std::move(picture))); }
  // Draws only the sprite's shape, for something that the player has not found yet.
  void SetSilhouette(bool silhouette);

  // From 0 to 1. The layout says which way it fills.
  float fillAmount() const;
  void SetFillAmount(float amount);
  Tween FillTo(float amount, float seconds);

 private:
  IconItem& icon() const;
};

}  // namespace pt
