#pragma once

// Fades in a blurred snapshot of the game behind a window. The snapshot is tiny, which is what makes the blur
// cheap, and it does not follow later changes.

#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"

namespace pt {

// What goes into the snapshot: the world and the screens over it as the player last saw them, the world
// alone, or the screens alone. The screen that opens and takes the snapshot is not in it.
NAMED_ENUM(CaptureMode, Everything, World, Screens);

class CaptureAndBlurUI : public Component {
 public:
  CaptureMode ScreenShotMode = CaptureMode::Everything;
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
