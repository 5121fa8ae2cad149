/*
 * Turns a slider's hours into an estimate of the gold earned. Dragging rewrites only the hours
 * label; the estimate is worked out at the start, on a release at a new value, and on cancel. The
 * field hours remembers the value last settled on, so that a release can tell whether anything
 * changed.
 */
#include "devtools/popups/ElapseTimePopup.h"

#include <cmath>

#include "foundation/numbers/Numbers.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr float MinHours = 0.5f;
constexpr float MaxHours = 24;

}  // namespace

REGISTER_COMPONENT(ElapseTimePopup);

void ElapseTimePopup::OnCreate() {
  ConfirmPopup::OnCreate();
  timeSlider->SetRange(MinHours, MaxHours);
  timeSlider->SetValue(DefaultHours);
  hours = DefaultHours;
  timeSlider->onChanged.Add(this, &ElapseTimePopup::OnSliderValueChange);
  timeSlider->onRelease.Add(this, &ElapseTimePopup::OnSliderReleased);
  // The listener was added after the value was set, so the first label is written by hand.
  OnSliderValueChange(DefaultHours);
  minText->SetText(Format("{0:0.#}", timeSlider->minValue()));
  maxText->SetText(Format("{0}", timeSlider->maxValue()));
}

void ElapseTimePopup::CalulateTime() {
  // Whole seconds only: 2.5 hours gives 9000, and 1.2345 hours gives 4444.
  const double seconds = std::trunc(static_cast<double>(timeSlider->value()) * 3600);
  SetMessage("예상 수입: " + Numbers::NumberFormat(FacilityManager::GetElapseTimeGoldEarning(seconds)));
}

// At most one decimal: 4 reads "4시간" and 2.5 reads "2.5시간".
void ElapseTimePopup::OnSliderValueChange(float value) { currentText->SetText(Format("{0:0.#}시간", value)); }

void ElapseTimePopup::OnSliderReleased() {
  Log::Info("OnSliderReleased! ");
  if (timeSlider->value() == hours) return;
  hours = timeSlider->value();
  CalulateTime();
}

// Cancel puts the hours back too, so that a later release at the earlier value is worked out again.
void ElapseTimePopup::OnClickCancelButton() {
  timeSlider->SetValue(DefaultHours);
  hours = DefaultHours;
  CalulateTime();
  MainUI::PreventTouchUntil();
}

void ElapseTimePopup::OnClickConfirmButton() {
  Close();
  MainUI::PreventTouchUntil();
}

}  // namespace pt
