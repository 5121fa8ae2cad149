#pragma once

// The title bar of a screen that looks at something on the island, with its photo button. It sits on the bar;
// the layout gives it a button "screenShotButton" and, for a special cat, an optional group "ssUIElements".

#include <string>

#include "platform/ui/Button.h"
#include "world/camera/CameraController.h"

namespace pt {

class CatPopupTitle : public Component {
 public:
  using ScreenOffsetY = CameraController::ScreenOffsetY;

  Bound<Button> screenShotButton{this, "screenShotButton"};
  std::string ssCatKey;

  // Where the camera holds its target in the photo mode, and afterwards.
  void SetScreenOffset(ScreenOffsetY ready, ScreenOffsetY unReady);
  void SetScreenshotButton() { screenShotButton->onClick.Set(this, &CatPopupTitle::OnClickScreenshot); }
  void OnClickScreenshot();
  void RefreshSSUI() { ssUIElements.SetActive(!ssCatKey.empty()); }

 protected:
  void OnStart() override { SetScreenshotButton(); }

 private:
  void ShowBar(bool visible, ScreenOffsetY offset);

  Bound<Widget> canvasGroup{this, ""};
  Bound<SceneObject> ssUIElements{this, "ssUIElements", Need::Optional};
  ScreenOffsetY onReadyScreenOffset = ScreenOffsetY::screenshot;
  ScreenOffsetY onUnReadyScreenOffset = ScreenOffsetY::cat;
};

}  // namespace pt
