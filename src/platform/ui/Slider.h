#pragma once

// A knob that slides between two values.

#include "platform/ui/Selectable.h"

namespace pt {

class Slider : public Selectable {
 public:
  Action<float> onChanged;
  // When the finger lifts.
  Action<> onRelease;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float minValue() const { return lowest; }
  float maxValue() const { return highest; }
  // From 0 to 1 until this is called.
  void SetRange(float minValue, float maxValue, bool wholeNumbers = false);

 protected:
  void OnAttach() override;

 private:
  void SlideTo(const PointerEvent& event);

  float value_ = 0;
  float lowest = 0;
  float highest = 1;
  bool whole = false;
};

}  // namespace pt
