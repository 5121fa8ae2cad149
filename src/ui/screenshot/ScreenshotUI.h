#pragma once

// The photo mode. It clears the screen of everything but the island and a shutter button; after a shot it
// shows the preview with its share buttons, until the player goes back to the camera.

#include <vector>

#include "platform/ui/Button.h"
#include "ui/popups/UIPanel.h"
#include "ui/screenshot/Screenshot.h"

namespace pt {

class ScreenshotPreviewer;

class ScreenshotUI : public UIPanel {
 public:
  static constexpr float FadeInOutTime = 0.5f;

  Bound<Screenshot> screenshot{this, ""};
  Bound<Button> backButton{this, "backButton"};
  Bound<Button> cameraShotButton{this, "cameraShotButton"};
  Bound<Button> otherShareButton{this, "otherShareButton"};
  Action<> onReady;
  Action<> onUnready;
  // A photo is being previewed.
  bool ScreenshotTaken = false;
  // Set by every share and download; the lesson on sharing clears it.
  bool screenshotShared = false;

  bool ScreenshotReady() const { return object().activeSelf(); }
  // Whether a photo may be taken now; if not, the player is told so.
  static bool CheckAvailable();

  void ReadyScreenshot();
  void UnreadyScreenshot(bool immediate);
  void BackToCaptureState(bool immediate);
  void Close() override;

  const Picture& GetTexture() const { return screenshot->capture; }
  void ChangeTexture(const Picture& texture);
  void ShowShareHelpText() { shareHelpText.SetActive(true); }
  void SetUIVisible(bool visible) { canvasGroup->SetAlpha(visible ? 1 : 0); }
  // How far up from the bottom of the screen the mode's own buttons reach, in layout units: the share
  // buttons while a picture is previewed, else the shutter.
  float BottomButtonsReach(bool previewing) const;

 protected:
  void OnCreate() override;

 private:
  static float GetFadeDuration(bool immediate) { return immediate ? 0 : FadeInOutTime; }
  static void ShowWorldInterface(bool visible);
  static void RestoreCamera();

  void HideScreens();
  void RestoreScreens(float seconds);
  void OnClickCamera();
  void OnClickHidden(int index);
  bool TakeHiddenCommand();
  void OnShotTaken();

  Bound<Widget> canvasGroup{this, "canvasGroup"};
  Bound<ScreenshotPreviewer> screenshotPreviewer{this, "screenshotPreviewer"};
  Bound<SceneObject> shareButtonGroup{this, "shareButtonGroup"};
  Bound<SceneObject> shareHelpText{this, "shareHelpText"};
  Bound<Button> cropBtn{this, "cropBtn"};
  Bound<Button> uploadButton{this, "uploadButton"};
  Bound<SceneObject> hiddenButtons{this, "hiddenButtons"};
  // The popups that were open when the mode began.
  std::vector<Ref<Widget>> targetCanvasGroups;
  std::vector<int> commandQueue;
  RoutineHandle shot;
  bool isAllUIHidden = false;
  bool leaving = false;
};

}  // namespace pt
