#pragma once

// What a Text and an Image share: a colour. Disabling one hides its own drawing but not its children.

#include "platform/ui/Control.h"

namespace pt {

class Graphic : public Control {
 public:
  Color color() const;
  void SetColor(Color color);
  float alpha() const { return color().a; }
  void SetAlpha(float alpha) { SetColor(WithAlpha(color(), alpha)); }

  Tween FadeTo(float alpha, float seconds);

 protected:
  void Refresh() override;
};

}  // namespace pt
