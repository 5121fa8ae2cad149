/*
 * Builds and opens the dialog that offers an ad's reward. PopupManager's opener creates it only
 * while the player's own data is loaded, Offer sets the texts and callbacks before Show, and
 * OnShow fits the buttons to the ticket count.
 */
#include "online/ads/AdConfirmPopup.h"

#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(AdConfirmPopup);

void PopupManager::OpenAdConfirmPopup(std::string_view title, std::string_view message,
                                      const Action<>& onConfirm, const Action<>& onWatchAd) {
  if (SNGManager::IsMyData())
    Create<AdConfirmPopup>("online/AdConfirmPopup")->Offer(title, message, onConfirm, onWatchAd);
}

void AdConfirmPopup::OnShow() {
  const auto tickets = PlayData::FindInvenItem("adTicket");
  // A missing item or a negative value counts as 0 tickets.
  const int count = tickets ? std::max(tickets->value, 0) : 0;
  adTicketCount->SetText(ToText(count));
  // With no ticket only the confirm button is left, so onSuccess must cope with a count of 0, as
  // ResourceSearchManager::OnSkipAdConfirm does.
  watchAdButton.SetActive(count > 0);
  SetConfirmButtonText(Locale::Get(count > 0 ? "ui.useAdTicket" : "ui.btn.yes"));
  if (count == 0) return;
  SetCurrencyType(CurrencyType::Ad);
  SetPrice(1);
}

void AdConfirmPopup::Offer(std::string_view title, std::string_view message, const Action<>& onSuccess,
                           const Action<>& onWatchAd) {
  SetTitle(title);
  SetMessage(message);
  AddConfirmCallback(onSuccess);
  AddWatchAdButtonCallback(onWatchAd);
  Show();
}

void AdConfirmPopup::AddWatchAdButtonCallback(const Action<>& onWatchAd) {
  watchAdButton->onClick.Set(this, [this, onWatchAd] {
    // A second tap while the popup closes must not start another ad.
    if (isClosing()) return;
    onWatchAd();
    Close();
  });
}

}  // namespace pt
