#pragma once

// Covers the screen while the game waits for the server. A short wait shows nothing; a long one dims the
// screen and shows a spinner.

#include "platform/ui/Image.h"

namespace pt {

class NetWaitingPopup : public Component {
 public:
  static constexpr float SpinnerTimeOut = 3;

  void Show();
  void Hide() { SetActive(false); }
  void Reset();
  void SetBackImagAlpha(float alpha) { backImage->SetAlpha(alpha); }

 protected:
  void OnUpdate() override;

 private:
  Bound<Image> backImage{this, "backImage"};
  Bound<SceneObject> spinner{this, "spinner"};
  float onSpinnerTimeOut = SpinnerTimeOut;
};

}  // namespace pt
