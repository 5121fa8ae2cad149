/*
 * Opens the confirm popup that sells a sand glass for gems, and sets its currency and price when
 * it is shown.
 */
#include "quests/season/BuySandGlassPopup.h"

#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/season/SeasonEventManager.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(BuySandGlassPopup);

Ref<BuySandGlassPopup> PopupManager::OpenBuySandGlassPopup(std::string_view title, std::string_view message,
                                                           const Action<>& onConfirm) {
  // Returns null when the data is not the player's own, so callers must check the result.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<BuySandGlassPopup>("quests/BuySandGlassPopup");
  popup->AddConfirmCallback(onConfirm);
  popup->Show(title, message);
  return popup;
}

void BuySandGlassPopup::OnShow() {
  SetCurrencyType(CurrencyType::Gem);
  SetPrice(SeasonEventManager::SandGlassGemPrice);
  // Without enough gems the button is locked, so onConfirm cannot be reached by pressing it.
  confirmButton->SetInteractable(PlayData::HaveGem(SeasonEventManager::SandGlassGemPrice));
}

}  // namespace pt
