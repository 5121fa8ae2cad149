/*
 * Turns a press or drag into a value: the finger's place along the track becomes a share of the
 * range, which SetValue stores, shows on the item and reports if it differs.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/items/NodeItem.h"

namespace pt {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compares the values after rounding and clamping, so a drag within one whole step, say from 2.1
  // to 2.4, reports nothing.
  if (value_ != before) onChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // Rounding comes first so that the range has the last word: in whole numbers from 0 to 2.5, 2.7
  // rounds to 3 and ends as 2.5.
  value_ = std::clamp(whole ? std::round(value) : value, lowest, highest);
  item().SetValue(InverseLerp(lowest, highest, value_));
}

void Slider::SetRange(float minValue, float maxValue, bool wholeNumbers) {
  lowest = minValue;
  // std::clamp needs its bounds in order, so a maximum below the minimum collapses the range to
  // the minimum.
  highest = std::max(minValue, maxValue);
  whole = wholeNumbers;
  SetValue(value_);
}

void Slider::OnAttach() {
  Selectable::OnAttach();
  value_ = static_cast<float>(item().value());
  pointer().onDown.Add(this, &Slider::SlideTo);
  pointer().onDrag.Add(this, &Slider::SlideTo);
  pointer().onUp.Add(this, [this] {
    if (IsAvailable()) onRelease();
  });
}

void Slider::SlideTo(const PointerEvent& event) {
  if (!IsAvailable()) return;
  const Rect track = widget().ScreenRect();
  const float knobRadius = track.height / 2;
  // The ends are drawn in by half the track's height: on a track 200 wide and 20 high, the range
  // spans 10 to 190 from its left edge.
  const float along = InverseLerp(track.x + knobRadius, track.x + track.width - knobRadius, event.position.x);
  SetValue(Lerp(lowest, highest, along));
}

}  // namespace pt
