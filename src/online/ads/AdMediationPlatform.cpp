/*
 * Holds what the ad network adapters share: the choice between a network ad, the house ad and the
 * in-house video, the count of watched ads, and the answer to the caller. ShowRewardedAd stores
 * the callbacks, event handlers raise slots, and Tick later runs the raised work. Callers
 * therefore get no answer to a shown ad unless Tick keeps being called. After an ad closes or
 * fails to show, Reload fetches the next one.
 */
#include "online/ads/AdMediationPlatform.h"

#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/preferences/PrefsKeys.h"
#include "online/consent/ConsentManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Jobs.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"
#include "quests/QuestManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

constexpr float CheckIntervalSecond = 1;
constexpr int MilestoneAdCount = 5;
constexpr char WatchedTodayParameter[] = "AD_WACHED_TODAY";

// Returns the new count, so that callers can act on an exact value such as the first or the fifth.
int Increment(std::string_view key) {
  const int count = Preferences::GetInt(key) + 1;
  Preferences::SetInt(key, count);
  return count;
}

}  // namespace

bool AdMediationPlatform::IsDebug() { return GameData::Instance().debugAd; }

void AdMediationPlatform::DebugWarning(const std::string& line) {
  if (IsDebug()) Log::Warning(line);
}

void AdMediationPlatform::StartNetwork(RewardedAdNetwork::Kind kind, const std::string& appId,
                                       const std::string& adUnitId) {
  if (!ConsentManager::CanRequestAds()) Log::Error("ConsentManager.CanRequestAds is false!");
  network = RewardedAdNetwork::Start(kind);
  DebugWarning(Format("----------\nApp id: {0}\nRewarded unit: {1}\n----------", appId, adUnitId));
  // Sends a made-up trail, so debug runs log an ad success that no player earned.
  if (IsDebug()) logger.Test();
}

void AdMediationPlatform::Tick() {
  if (!network) return;
  TryResetAdNoFillCount();
  ReloadOnReconnect();
  // All are taken out first, so that whatever their work raises waits for the next frame.
  std::vector<Action<>> due;
  // The order matters when several slots are raised in one frame. The caller hears of success or
  // failure first, and earnings are reported before close or adFailedToShow reloads the ad.
  // exchange also empties the slot, so its work runs once.
  for (Slot* slot : {&success, &failure, &adPaid, &close, &earnedReward, &adOpening, &adFailedToShow}) {
    if (slot->raised) due.push_back(std::exchange(*slot, {}).action);
  }
  for (const Action<>& work : due) Guard("an ad callback", work);
}

void AdMediationPlatform::ShowRewardedAd(Action<> onSuccess, Action<const std::string&> onError) {
  // Only the action is stored here; HandleUserEarnedReward raises it later. Resetting failure
  // drops an answer to the previous request that Tick hasn't delivered yet.
  success.action = std::move(onSuccess);
  onFail = std::move(onError);
  failure = {};

  // The flag is used up by this one request, even if the popup doesn't open. When the remote
  // setting forces house ads, the right side isn't evaluated and the flag stays set.
  if (GameData::RemoteConfigShowOnlyHouseAds() || std::exchange(showHouseAd, false)) {
    if (!OpenHouseAd()) Fail(AD_NOT_READY);
    return;
  }
  rewardedAd ? ShowHeldAd() : HandleNoAd();
}

// The state is tested before LoadAd, which in AdGoogle changes it to Loading. While a load is
// already under way the request fails at once, without the in-house video.
void AdMediationPlatform::HandleNoAd() {
  Log::Error("Rewarded ad is not filled yet.");
  // After a failed load, or once an ad has been shown, the game's own video may stand in.
  if (rewardedAdLoadState != AdLoadState::Empty || !OpenInHouseAd()) Fail(AD_NO_FILL);
  LoadAd();
  AnalyticsManager::LogEvent("ad_fail_no_fill", true);
  DebugWarning(Format("Rewarded ad is not ready yet. status: {0}", AD_NO_FILL));
}

bool AdMediationPlatform::OpenInHouseAd() {
  return MainUI::OpenInHouseAd({this, &AdMediationPlatform::HandleInHouseAdWatched},
                               {this, [this] { Fail(AD_NO_FILL); }});
}

// Takes the same path as a network ad, so the caller is rewarded and the ad is counted. The empty
// AdReward only shows up in the debug line.
void AdMediationPlatform::HandleInHouseAdWatched() { HandleUserEarnedReward({}); }

bool AdMediationPlatform::OpenHouseAd() {
  return static_cast<bool>(PopupManager::Instance()->OpenHouseAdPopup());
}

// Moves the callback out of onFail, so that one request hands it over at most once, and leaves the
// call itself to Tick.
void AdMediationPlatform::Fail(const char* error) {
  failure.Raise(Unowned{[onFail = std::exchange(onFail, {}), error] { onFail(error); }});
}

void AdMediationPlatform::FailAsNotReady() {
  DebugWarning(Format("Rewarded ad is not ready yet. status: {0}", AD_NOT_READY));
  AnalyticsManager::LogEvent(Format("i_ad_error_{0}", AD_NOT_READY),
                             {{WatchedTodayParameter, Preferences::GetInt(PrefsKeys::AD_WACHED_TODAY)}},
                             true);
  logger.LogAd(AdLogger::AdStatus::NotReady);
  Fail(AD_NOT_READY);
}

void AdMediationPlatform::Reload() {
  // LoadAd in AdGoogle returns early for Loading and Loaded, so without this the spent ad would
  // never be replaced.
  rewardedAdLoadState = AdLoadState::Empty;
  LoadAd();
}

// rewardedAd keeps pointing at the released ad, so a non-null pointer doesn't mean that an ad can
// be shown.
void AdMediationPlatform::Destroy() {
  if (rewardedAd) rewardedAd->Destroy();
}

void AdMediationPlatform::HandleRewardedAdOpening() {
  adOpening.Raise([] { DebugWarning("***HandleRewardedAdOpening event received"); });
}

// Runs for a watched ad and for one closed early alike, so it neither raises success nor reports a
// failure.
void AdMediationPlatform::HandleRewardedAdClosed() {
  close.Raise({this, [this] {
                 DebugWarning("***HandleRewardedAdClosed event received");
                 CloseWaitingPopup();
                 Reload();
               }});
}

void AdMediationPlatform::HandleFailureToShow(Action<> report) {
  // Reload is appended, so the report comes first. The failure slot stands before adFailedToShow
  // in Tick, so the caller has its answer before the next load starts.
  report.Add(this, &AdMediationPlatform::Reload);
  adFailedToShow.Raise(std::move(report));
  Fail(AD_NOT_READY);
}

// Raising success releases the action that ShowRewardedAd stored. The counting has a slot of its
// own, which Tick runs after the caller's reward.
void AdMediationPlatform::HandleUserEarnedReward(const AdReward& reward) {
  success.raised = true;
  earnedReward.Raise({this, [this, reward] {
                        DebugWarning(Format("***HandleUserEarnedReward event received for {0} {1}",
                                            reward.amount, reward.type));
                        CountWatchedAd();
                        Jobs::Post(LogRewardedAdSuccess);
                        logger.LogAd(AdLogger::AdStatus::Success);
                      }});
}

// The whole step is posted as a job, and a Tick after it delivers the success. The first house ad
// ever counted is logged under a name of its own.
void AdMediationPlatform::HandleUserEarnedRewardByHouseAd() {
  Jobs::Post(Action<>(this, [this] {
    success.raised = true;
    CountWatchedAd();
    AnalyticsManager::LogEvent(Increment(PrefsKeys::HOUSE_AD_SHOW_COUNT) == 1 ? "house_ad_first" : "house_ad",
                               true);
  }));
}

void AdMediationPlatform::CountWatchedAd() {
  if (const auto quests = QuestManager::Find()) quests->onShowRewardedAd();
  PlayData::AddAdWatchedCount(1, "default");
}

void AdMediationPlatform::LogRewardedAdSuccess() {
  const int today = Increment(PrefsKeys::AD_WACHED_TODAY);
  AnalyticsManager::LogEvent("i_ad", {{WatchedTodayParameter, today}}, true);
  AnalyticsManager::LogEvent("i_ad_" + Device::AppVersion(), {{WatchedTodayParameter, today}});
  // Equality makes this fire when the total reaches 5 and not again at 6 or later.
  if (Increment(PrefsKeys::AD_WACHED_TOTAL) == MilestoneAdCount)
    AnalyticsManager::LogEvent("m_ad_success_x5", true);
  if (Runtime::IsDebugBuild()) Log::Warning(Format("!!!!ad_watched: {0}", today));
}

void AdMediationPlatform::CloseWaitingPopup() {
  Jobs::Post([] {
    if (const auto popups = PopupManager::Find()) popups->HideWaitingPopup();
  });
}

// Counts misses in the preferences until they reach the remote limit, then starts again from 0 and
// makes the next request a house ad. With a limit of 3, the third miss sets showHouseAd. The first
// miss of a run starts the clock that TryResetAdNoFillCount reads. A limit of 0 is never met,
// since the count is at least 1 here.
void AdMediationPlatform::AddNoFillCount() {
  const int count = Increment(PrefsKeys::AD_NOFILL_COUNT);
  if (Runtime::IsDebugBuild()) Log::Warning(Format("AddNoFillCount: {0}", count));
  if (count == 1) adNoFillTimeStamp = Clock::Now();
  if (count != GameData::RemoteConfigCountForHouseAd()) return;
  Preferences::SetInt(PrefsKeys::AD_NOFILL_COUNT, 0);
  showHouseAd = true;
  if (Runtime::IsDebugBuild()) Log::Warning(Format("showHouseAd: {0}", showHouseAd));
}

// The networks never retry a failed load by themselves, so without this the first request after the line
// comes back would find no ad.
void AdMediationPlatform::ReloadOnReconnect() {
  const bool reachable = Device::IsNetworkReachable();
  // exchange stands first so that wasReachable is updated on every call. A load starts only on the
  // change from unreachable to reachable, and only if the last one had failed.
  if (!std::exchange(wasReachable, reachable) && reachable && loadFailed) LoadAd();
}

// Forgets the misses once the first of them is older than the remote limit in minutes, so that
// only misses close together lead to a house ad. The timer keeps this to about one check a second.
void AdMediationPlatform::TryResetAdNoFillCount() {
  timer += Time::Delta();
  if (timer <= CheckIntervalSecond) return;
  timer = 0;
  if ((Clock::Now() - adNoFillTimeStamp).TotalMinutes() > GameData::RemoteConfigAdNoFillCountResetMinute()) {
    Preferences::SetInt(PrefsKeys::AD_NOFILL_COUNT, 0);
  }
}

}  // namespace pt
