/*
 * Answers mouse questions from the list of touches, with button 0 as the first finger and button 1
 * as the second. The three button queries differ only in the phase they look for.
 */
#include "world/input/InputX.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pt {
namespace {

TouchPhase PhaseOfButton(int button, const char* query) {
  if (button == 0 || button == 1) return InputX::GetTouch(button).phase;
  // Any other button is logged and has no phase, so each query answers false.
  Log::Error(Format("Touch does not support {0}: {1}", query, button));
  return TouchPhase::None;
}

}  // namespace

// The bounds test lets callers ask for a finger without counting first.
Touch InputX::GetTouch(int index) { return index >= 0 && index < touchCount() ? touches()[index] : Touch{}; }

bool InputX::GetMouseButtonDown(int button) {
  return PhaseOfButton(button, "GetMouseButtonDown") == TouchPhase::Began;
}

bool InputX::GetMouseButtonUp(int button) {
  return PhaseOfButton(button, "GetMouseButtonUp") == TouchPhase::Ended;
}

bool InputX::GetMouseButton(int button) {
  const TouchPhase phase = PhaseOfButton(button, "GetMouseButton");
  return phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

Vec2 InputX::mousePosition() {
  // With no touch there is no first finger to read, so the device's own pointer answers.
  return touches().empty() ? Input::MousePosition() : touches().front().position;
}

}  // namespace pt
