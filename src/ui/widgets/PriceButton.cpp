/*
 * Shows a value of 0 as the localized word for free, without the icon; other values appear as
 * numbers.
 */
#include "ui/widgets/PriceButton.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/Locale.h"

namespace pt {

REGISTER_COMPONENT(PriceButton);

void PriceButton::UpdatePrice(const PriceData& data) {
  SetText(data.value != 0 ? std::to_string(data.value) : Locale::Get("ui.btn.free"));
  ShowIcon(data.value > 0);
}

}  // namespace pt
