/*
 * Builds the popup, writes the additional gold from the save into it and passes both button
 * actions on to the inherited Offer.
 */
#include "shop/offline/GetAdditionalOfflineRewardPopup.h"

#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(GetAdditionalOfflineRewardPopup);

Ref<GetAdditionalOfflineRewardPopup> PopupManager::OpenGetAdditionalOfflineRewardPopup(
    std::string_view title, std::string_view message, const Action<>& onConfirm, const Action<>& onWatchAd) {
  // Away from the player's own island there is no popup: callers get null, and neither action is
  // passed on.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<GetAdditionalOfflineRewardPopup>("rewards/GetAdditionalOfflineRewardPopup");
  popup->SetIncomeText(Numbers::NumberFormat(PlayData::MyData().AdditionalRewardGold()));
  popup->Offer(title, message, onConfirm, onWatchAd);
  return popup;
}

void GetAdditionalOfflineRewardPopup::SetIncomeText(std::string_view text) {
  // Switched on together with the text, so the amount shows even where the layout starts with it
  // hidden.
  incomeText.SetActive(true);
  incomeText->SetText(text);
}

}  // namespace pt
