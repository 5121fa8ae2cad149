/*
 * Takes one rewarded ad at a time through request, hold, show and drop. A load's outcome arrives
 * in HandleAdLoaded, which stores the ad; ShowHeldAd then ties the ad's events to handlers that
 * trace them and pass them to the base class. Initialize must come first, since RequestRewardedAd
 * uses the network without testing for it.
 */
#include "online/ads/AdYandex.h"

#include "online/ads/AdSetting.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace pt {

namespace {

std::string AdUnitId() {
  return Runtime::IsDebugBuild() ? "demo-rewarded" : AdSetting::YandexAndroidRewardedAdUnitId();
}

}  // namespace

void AdYandex::Initialize() {
  // A second call would otherwise start the network again and drop the ad already held.
  if (network) return;
  StartNetwork(RewardedAdNetwork::Kind::Second, AdSetting::YandexAndroidAppId(), AdUnitId());
  RequestRewardedAd();
}

void AdYandex::LoadAd() {
  Log::Error("RewardedAd is not ready yet");
  RequestRewardedAd();
  Log::Error("Rewarded Ad is requested");
}

void AdYandex::RequestRewardedAd() {
  network->SetAgeRestricted(true);
  // The old ad goes before the new request, so rewardedAd stays null until HandleAdLoaded receives
  // one.
  DropAd();
  network->Load(AdUnitId(), {this, &AdYandex::HandleAdLoaded});
}

void AdYandex::DropAd() {
  Destroy();
  rewardedAd.reset();
}

void AdYandex::HandleAdLoaded(const std::shared_ptr<RewardedAd>& ad, const std::string& error) {
  // Noted ahead of the early return, so that a failed load is recorded as well.
  NoteLoad(ad != nullptr);
  if (!ad) return Log::Error("HandleAdFailedToLoad event received with message: " + error);
  Log::Error("HandleAdLoaded event received");
  rewardedAd = ad;
}

// Needs a held ad. The handlers are set before Show, so that no event of the showing is missed.
void AdYandex::ShowHeldAd() {
  rewardedAd->onClicked = [] { Log::Error("HandleAdClicked event received"); };
  rewardedAd->onOpened.Set(this, &AdYandex::HandleAdShown);
  rewardedAd->onFailedToShow.Set(this, &AdYandex::HandleAdFailedToShow);
  rewardedAd->onImpression = [](const std::string& data) {
    Log::Error("HandleImpression event received with data: " + data);
  };
  rewardedAd->onClosed.Set(this, &AdYandex::HandleAdDismissed);
  rewardedAd->onRewarded.Set(this, &AdYandex::HandleRewarded);
  rewardedAd->Show();
}

void AdYandex::HandleAdShown() {
  Log::Error("HandleAdShown event received");
  HandleRewardedAdOpening();
}

void AdYandex::HandleAdFailedToShow(const std::string& message) {
  const auto trace = [message] {
    Log::Error("HandleAdFailedToShow event received with message: " + message);
  };
  // Traced at once here, and a second time when the base class runs the report.
  trace();
  HandleFailureToShow({this, trace});
}

void AdYandex::HandleAdDismissed() {
  Log::Error("HandleAdDismissed event received");
  // Dropped first, so the base class finds no held ad when it handles the closing.
  DropAd();
  HandleRewardedAdClosed();
}

void AdYandex::HandleRewarded(const AdReward& reward) {
  Log::Error(Format("HandleRewarded event received: amout = {0}, type = {1}", reward.amount, reward.type));
  HandleUserEarnedReward(reward);
  adPaid.Raise([] { DebugWarning("***HandleRewardedAdPaidEvent event received"); });
}

}  // namespace pt
