#pragma once

// Fades in a blurred snapshot of the game behind a window. The snapshot is tiny, which is what makes the blur
// cheap, and it does not follow later changes.

#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"

namespace pt {

NAMED_ENUM(CaptureMode, Everything, World);

class CaptureAndBlurUI : public Component {
 public:
  CaptureMode ScreenShotMode = CaptureMode::World;
  float duration = 0.3f;
  int radius = 2;
  int iterations = 2;
  float resolutionScale = 0.06f;

  RECORD_FIELDS(ScreenShotMode, duration, radius, iterations, resolutionScale)

  void StartCaptureAndBlur();
  Picture GetCaptureImage() const;

 private:
  Bound<Image> blurImage{this, "blurImage", Need::Optional};
};

}  // namespace pt
