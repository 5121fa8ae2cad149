#include "online/ads/AdOffers.h"

#include "core/analytics/AnalyticsManager.h"
#include "foundation/player/PlayData.h"
#include "online/ads/AdManager.h"
#include "quests/QuestManager.h"
#include "ui/popups/PopupManager.h"

namespace pt::AdOffers {

void Watch(const std::string& adType, const Action<>& onWatched) {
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

}  // namespace pt::AdOffers
