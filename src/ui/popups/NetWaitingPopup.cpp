#include "ui/popups/NetWaitingPopup.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(NetWaitingPopup);

void NetWaitingPopup::Show() {
  onSpinnerTimeOut = SpinnerTimeOut;
  backImage->SetAlpha(0);
  spinner.SetActive(false);
  SetActive(true);
}

void NetWaitingPopup::OnUpdate() {
  if (onSpinnerTimeOut <= 0 || (onSpinnerTimeOut -= Time::UnscaledDelta()) > 0) return;
  backImage->SetAlpha(0.5F);
  spinner.SetActive(true);
}

}  // namespace pt
