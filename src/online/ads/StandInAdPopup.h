#pragma once

// What a desktop shows where a phone would play a video ad: a short countdown, after which it closes by
// itself and pays. Closing it earlier forfeits the reward, as it would with a real ad.

#include "platform/ui/Image.h"
#include "ui/popups/Popup.h"

namespace pt {

class StandInAdPopup : public Popup {
 public:
  static constexpr float AdSeconds = 5;

  // `onEnd` learns whether the countdown ran out.
  static void Open(Action<bool> onEnd);

 protected:
  void OnShow() override { StartRoutine(Play()); }

 private:
  Routine Play();

  Bound<Text> timerText{this, "timerText"};
  Bound<Image> timerBar{this, "timerBar"};
  Bound<SceneObject> sleeper{this, "sleeper"};
  bool watched = false;
};

}  // namespace pt
