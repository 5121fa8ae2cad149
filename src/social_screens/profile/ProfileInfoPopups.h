#pragma once

// Two small windows of the profile: what each kind of help on an island is worth in points, and the request
// to sign in to the game service before the friends' side can be used.

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/Popup.h"

namespace pt {

class AdditionalSNGProfilePopup : public Popup {
 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Bound<SceneObject> infoTemplateCatQuest{this, "infoTemplateCatQuest"};
  Bound<SceneObject> infoTemplateFacilityHelp{this, "infoTemplateFacilityHelp"};
  Bound<SceneObject> infoTemplate{this, "infoTemplate"};
};

class NeedAuthForSngPopup : public Popup {
 public:
  // The help pages that tell how to sign in, by platform; without one the link is not shown.
  static constexpr char AndroidHelpSetting[] = "sign_in_help_android";
  static constexpr char OtherHelpSetting[] = "sign_in_help_other";

 protected:
  void OnCreate() override;

 private:
  Bound<Text> authDescText{this, "authDescText"};
  Bound<Text> authLinkText{this, "authLinkText"};
  Bound<Button> authButton{this, "authButton"};
};

}  // namespace pt
