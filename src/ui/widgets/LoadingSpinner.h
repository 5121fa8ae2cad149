#pragma once

// Turns its object in steps, like the hand of a clock.

#include "platform/scene/Component.h"

namespace pt {

class LoadingSpinner : public Component {
 public:
  int FrameCount = 12;
  float SpinDuration = 0.8f;

  RECORD_FIELDS(FrameCount, SpinDuration)

  void Show(bool visible = true) { SetActive(visible); }

 protected:
  void OnUpdate() override;

 private:
  float _dt = 0;
};

}  // namespace pt
