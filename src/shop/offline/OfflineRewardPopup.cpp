/*
 * Shows how long the player was away and the gold earned in that time, and offers to double it by
 * ticket or by ad. OnShow fills the popup and queues what should follow on closing: a refresh of
 * the notices and perhaps a timed offer. The gold itself is handled by OfflineRewardManager, which
 * both doubling paths call. They differ in order: the ticket path closes first, while the ad path
 * closes as part of the watched callback.
 */
#include "shop/offline/OfflineRewardPopup.h"

#include "core/offline/OfflineRewardManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SuggestionShopData.h"
#include "online/ads/AdOffers.h"
#include "platform/base/Clock.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/notices/NoticeManager.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/ProgressGauge.h"

namespace pt {

REGISTER_COMPONENT(OfflineRewardPopup);

Ref<OfflineRewardPopup> PopupManager::OpenOfflineRewardPopup(const Action<>& onClose) {
  if (!SNGManager::IsMyData()) return nullptr;
  // A popup still open from an earlier return is closed, so two never stack up.
  if (const Ref<OfflineRewardPopup> older = CurrentOfflineRewardPopup) older->Close();
  const auto popup = Create<OfflineRewardPopup>("rewards/OfflineRewardPopup");
  popup->Show();
  Track(CurrentOfflineRewardPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
  popup->onClose.Add(onClose);
  return popup;
}

void OfflineRewardPopup::OnShow() {
  const Ref<OfflineRewardManager> offline = OfflineRewardManager::Instance();
  const double minutes = offline->OfflineMinutes();
  SetTitle(Locale::Get("ui.popup.offlinereward.title"));
  // With no minutes away the gold window stays hidden, its buttons get no handlers and the
  // ordinary close button is left as it is.
  goldWindow.SetActive(minutes > 0);
  if (minutes > 0) ShowGold(minutes, offline->RewardGold());
  ShowTimeAway(minutes);
  // Find may give null, hence the check. Notices are left alone until the whole tutorial is done.
  const Ref<NoticeManager> notices = NoticeManager::Find();
  if (notices && PlayData::IsTutorialCompleteAll())
    onClose.Add(notices.get(), &NoticeManager::RefreshNoticeData);
  OfferRunningSuggestionOnClose();
}

void OfflineRewardPopup::OfferRunningSuggestionOnClose() {
  const DateTime now = Clock::UtcNow();
  for (const auto& offer : PlayData::MyData().SuggestionShopData()) {
    if (!offer || offer->endDate() <= now) continue;
    if (ShopManager::IsIAPSuggestionValid(offer.get()) ||
        ShopManager::IsTransferSuggestionValid(offer.get())) {
      // Copied, because the callback runs at closing time and should not depend on the save's list
      // still holding this offer.
      const std::string id = offer->id;
      onClose.Add(this, [id] {
        // Not over a reward that is being collected, nor over the quests: the offer waits in the shop.
        const Ref<PopupManager> popups = PopupManager::Instance();
        if (!popups->IsRewardPopupOpen() && !popups->IsQuestPopupOpen())
          popups->OpenIAPSuggestionPopupPopup(id, true);
      });
    }
    // Only the first running offer is considered. If the shop no longer sells it, nothing is
    // queued, even when a later offer would qualify.
    return;
  }
}

void OfflineRewardPopup::ShowGold(double minutes, double gold) {
  // With gold to collect, the player leaves through the gold buttons instead of the plain close
  // button.
  closeButton.SetActive(false);
  goldMessageText->SetText(Locale::Get("ui.popup.offlinereward.message2", Format("{0:0}", minutes),
                                       GameData::OfflineRewardMaxHours()));
  incomeText->SetText(Numbers::NumberFormat(gold));
  // For 500 gold this reads as 1,000 in value: the total after doubling, not the extra part.
  doubleIncomeText->SetText(Numbers::NumberFormat(2 * gold));

  // Read once on showing. The ad handler keeps this value, so it reports whether a ticket was on
  // offer when the player chose.
  const bool hasTicket = PlayData::HaveAdTicket(1);
  useTicketButton.SetActive(hasTicket);
  getGoldAndCloseButton->onClick.Add(this, &OfflineRewardPopup::Close);
  useTicketButton->onClick.Add(this, &OfflineRewardPopup::DoubleByTicket);
  getDoubleRewardButton->onClick.Add(this, [this, hasTicket] { DoubleByAd(hasTicket); });
}

void OfflineRewardPopup::ShowTimeAway(double minutes) {
  timeProgress->UpdateProgress(minutes, GameData::RewardFullTimeMinutes());
  // Placed after the gauge is updated, since it reads the new progress: at 0.5 on a gauge 300 wide
  // the arrow stands at 150.
  timeArrow->SetAnchoredPosition(
      {timeProgress->GetComponent<Widget>()->size().x * timeProgress->Progress(), 0});
}

void OfflineRewardPopup::DoubleByTicket() {
  MainUI::PreventTouchUntil();
  // A press that arrives while the popup is already closing is dropped, so the reward is not asked
  // for twice.
  if (isClosing()) return;
  // Closing may open the gift screen, which belongs under the reward.
  Close();
  OfflineRewardManager::Instance()->GetAdditionalOfflineRewardByTicket(true);
}

void OfflineRewardPopup::DoubleByAd(bool hadTicket) {
  MainUI::PreventTouchUntil();
  if (isClosing()) return;
  Action<> onWatched;
  // Logs the players who watched an ad although they had a ticket. It is added ahead of Close, and
  // the popup stays open until the ad reports back.
  if (hadTicket) onWatched.Add(&AdOffers::LogWatchedWithTicket);
  onWatched.Add(this, &OfflineRewardPopup::Close);
  OfflineRewardManager::Instance()->GetAdditionalOfflineRewardByAd(true, onWatched);
}

}  // namespace pt
