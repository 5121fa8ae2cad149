/*
 * Each Show restarts a countdown in unscaled time, and when it runs out the dimming and the
 * spinner come on together.
 */
#include "ui/popups/NetWaitingPopup.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

constexpr float DimmedAlpha = 0.5f;

}  // namespace

REGISTER_COMPONENT(NetWaitingPopup);

void NetWaitingPopup::OnUpdate() {
  // Zero or less means the spinner is already up; only Reset starts a new count.
  if (onSpinnerTimeOut <= 0) return;
  onSpinnerTimeOut -= Time::UnscaledDelta();
  if (onSpinnerTimeOut > 0) return;
  SetBackImagAlpha(DimmedAlpha);
  spinner.SetActive(true);
}

void NetWaitingPopup::Show() {
  Reset();
  SetActive(true);
}

void NetWaitingPopup::Reset() {
  onSpinnerTimeOut = SpinnerTimeOut;
  SetBackImagAlpha(0);
  spinner.SetActive(false);
}

}  // namespace pt
