/*
 * Puts the button in its starting state, ready and not completed, and sets its optional caption.
 */
#include "shop/rewards/RandomBoxBuyButton.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(RandomBoxBuyButton);

void RandomBoxBuyButton::OnBuilt() {
  SetReady(true);
  SetCompleted(false);
}

void RandomBoxBuyButton::SetButtonText(std::string_view text) {
  if (buttonText) buttonText->SetText(text);
}

}  // namespace pt
