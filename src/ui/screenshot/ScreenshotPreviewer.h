#pragma once

// Shows the photo in a frame that slides and tilts in.

#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"

namespace pt {

class CaptureAndBlurUI;

class ScreenshotPreviewer : public Component {
 public:
  // The whole photo, which every crop starts from.
  Picture originalTexture;

  void ShowPreviewCapture(const Picture& photo);
  void HidePreviewCapture();
  void ChangeTexture(const Picture& picture);

 private:
  Bound<Widget> preview{this, ""};
  Bound<CaptureAndBlurUI> blurUI{this, ""};
  Bound<Widget> frame{this, "frame"};
  Bound<Image> capturedImage{this, "capturedImage"};
};

}  // namespace pt
