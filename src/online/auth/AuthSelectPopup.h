#pragma once

// The account screen: the player's id, the link to the game service, and saving to or loading from the cloud
// by hand.

#include "ui/popups/Popup.h"

namespace pt {

class AuthSelectPopup : public Popup {
 protected:
  void OnCreate() override;
  void OnShow() override { Refresh(); }

 private:
  void Refresh();
  void OnClickCopy();
  void OnClickLink();
  void OnClickSaveToCloud();
  void OnClickLoadFromCloud();

  Bound<Text> userIdText{this, "userIdText"};
  Bound<Button> copyUserIdButton{this, "copyUserIdButton"};
  Bound<Button> linkToGooglePlayButton{this, "linkToGooglePlayButton"};
  Bound<SceneObject> isLinkedToGooglePlay{this, "isLinkedToGooglePlay"};
  Bound<Button> loadFromCloudButton{this, "loadFromCloudButton"};
  Bound<Button> saveToCloudButton{this, "saveToCloudButton"};
};

}  // namespace pt
