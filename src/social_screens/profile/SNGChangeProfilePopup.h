#pragma once

// Before and after: the player's profile picture now, and the one just made in the screenshot mode, with
// the choice to take it.

#include "platform/ui/Image.h"
#include "ui/popups/Popup.h"

namespace pt {

class ScreenshotUI;
struct Picture;

class SNGChangeProfilePopup : public Popup {
 public:
  Ref<ScreenshotUI> screenshot;

  void SetChangeThumbnail(const Picture& tex);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowBefore();

  Bound<Image> beforeThumbnail{this, "beforeThumbnail"};
  Bound<Image> afterThumbnail{this, "afterThumbnail"};
  Bound<Button> okButton{this, "okButton"};
  Bound<Button> cancelButton{this, "cancelButton"};
  float pictureLook = 0;
};

}  // namespace pt
