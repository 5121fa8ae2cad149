#pragma once

// A facility's tap area. A tap focuses the camera on the facility and opens its panel.

#include "world/input/InputBehaviour.h"

namespace pt {

class Facility;

class FacilityCollider : public InputBehaviour {
 public:
  // Only an unlocked facility can be tapped.
  void UpdateCollider();

 protected:
  void OnCreate() override;

 private:
  void OnClick();
  bool IsTapAllowed() const;
  void OpenPanel();

  Ref<Facility> facility;
};

}  // namespace pt
