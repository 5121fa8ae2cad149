#pragma once

// Watches the frame rate during plain play and, once the player has agreed, moves the graphics level to suit
// it.

#include "platform/base/Ref.h"

namespace pt {

class ConfirmPopup;

class AutoQuality {
 public:
  static constexpr float WindowSeconds = 300;

  // Call it once a frame, with the frame's real length.
  void UpdateAutoQualitySetting(float frameSeconds);
  // One level up or down, in the save and on the screen.
  static void ChangeGraphicSetting(int addStep);

 private:
  bool IsPlainPlay() const;
  void Judge(float framesPerSecond);

  double accumulatedTime = 0;
  int frameCount = 0;
  Ref<ConfirmPopup> autoQualityPopup;
};

}  // namespace pt
