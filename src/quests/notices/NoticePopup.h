#pragma once

// The operators' notice: their text in one window, or their banner picture in the other, with a way to
// hear no more of it today.

#include "platform/ui/Image.h"
#include "ui/popups/DialogPopup.h"

namespace pt {

class NoticePopup : public DialogPopup {
 public:
  void ShowText();
  // Forced, it reads the notice again and fetches the picture afresh.
  void ShowImage(bool forceRefresh);
  void SetNoticeImage(const Picture& picture, float screenWidthRatio);
  void ShowEmptyImage();
  void OnImageNoticeClick();
  void Close() override;

 protected:
  void OnCreate() override;

 private:
  void ShowWindow(bool image);
  void ShowDownloadedImage();
  void DoNotShowToday(const char* key);

  Bound<Button> doNotShowTodayButton{this, "doNotShowTodayButton"};
  Bound<Button> imageCloseButton{this, "imageCloseButton"};
  Bound<Button> doNotShowTodayImageButton{this, "doNotShowTodayImageButton"};
  Bound<Button> imageButton{this, "imageButton"};
  Bound<Image> bannerImage{this, "bannerImage"};
  Bound<SceneObject> loadingImage{this, "loadingImage"};
  Bound<SceneObject> textWindowRect{this, "textWindowRect"};
  Bound<SceneObject> imageWindowRect{this, "imageWindowRect"};
};

}  // namespace pt
