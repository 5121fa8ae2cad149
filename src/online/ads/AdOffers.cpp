/*
 * Settles an offer by a watched ad or by a ticket, and picks the one passing offer to make. Watch
 * wraps the caller's reward in a pair of callbacks for the ad manager, while the ticket path takes
 * the ticket and tells the quests itself. CurrentPassingOffer keeps no state and works out its
 * answer afresh at each call.
 */
#include "online/ads/AdOffers.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "online/ads/AdManager.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"
#include "world/airplane/AirplaneManager.h"
#include "world/marina/MarinaManager.h"

namespace pt::AdOffers {

void Watch(const std::string& adType, const Action<>& onWatched) {
  // Captures copies, because the ad may end after this call has returned and its arguments are
  // gone.
  const auto onSuccess = [adType, onWatched] {
    PopupManager::Instance()->HideWaitingPopup();
    AnalyticsManager::LogEvent("ad_success", {{"adType", adType}}, true);
    AnalyticsManager::LogEvent("ad_success_" + adType, true);
    onWatched();
  };
  const auto onError = [](const std::string& error) {
    PopupManager::Instance()->HideWaitingPopup();
    PopupManager::Instance()->AlertError(error);
  };
  AdManager::Instance()->ShowRewardedAd(Unowned{onSuccess}, onError);
}

void SpendTicket(std::string_view reason) {
  PlayData::AddAdTicket(-1, reason);
  QuestManager::Instance()->onShowRewardedAd();
}

void LogWatchedWithTicket() { AnalyticsManager::LogEvent("watch_ad_have_ticket", true); }

PassingOffer CurrentPassingOffer() {
  if (!SNGManager::IsMyData() || !PlayData::HasMyData()) return PassingOffer::none;
  // The order of the tests is the priority: with gold waiting and a plane in flight the answer is
  // offlineGold, but without a network the gold is passed over and the plane is offered.
  if (PlayData::MyData().AdditionalRewardGold() > 0 && NetworkManager::IsNetworkAvailable())
    return PassingOffer::offlineGold;
  if (const Ref<AirplaneManager> airplane = AirplaneManager::Find(); airplane && airplane->isMoving)
    return PassingOffer::airplane;
  return MarinaManager::IsMarinaAdAvailable() ? PassingOffer::marinaSkip : PassingOffer::none;
}

}  // namespace pt::AdOffers
