#pragma once

// The cat house's welcome for a new resident: confetti, and for a grand one a banner with its picture.

#include <string>

#include "platform/scene/Component.h"

namespace pt {

class CatHouseInviteFX : public Component {
 public:
  void HideFx();
  void ShowDefaultFX() { defaultFx.SetActive(true); }
  void ShowAddtionalFX(const std::string& catName);

 protected:
  void OnCreate() override { HideFx(); }

 private:
  Bound<SceneObject> defaultFx{this, "defaultFx"};
  Bound<SceneObject> addtionalFx{this, "addtionalFx"};
  Bound<SceneObject> bannerMesh{this, "bannerMesh"};
};

}  // namespace pt
