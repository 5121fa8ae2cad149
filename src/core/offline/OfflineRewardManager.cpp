/*
 * Turns a fresh reading of the server's time into gold for the time the player was away.
 * RefreshTime hears the reading through NetworkManager's event and drops it unless the check is
 * on, the player's own data is loaded and the tutorial is complete. What remains is measured
 * against the save's last-online mark, and an absence of more than three minutes goes to Pay,
 * which credits the gold and stores the same sum in the save as a second take. A ticket or a
 * watched ad later spends that sum through TakeAgain, which sets it to zero.
 */
#include "core/offline/OfflineRewardManager.h"

#include "cats/hairballs/HairBallManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/preferences/PrefsHelper.h"
#include "foundation/preferences/PrefsKeys.h"
#include "online/ads/AdOffers.h"
#include "online/database/DBManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr double ShortestPaidMinutes = 3;
constexpr int LoggedEarningSeconds = 10;

// The efficiency shortens the time, not the gold: 60 minutes away count as 60 * 60 * 0.75 = 2700
// seconds of earning, cut to whole seconds.
double EarningOf(double minutesAway) {
  return FacilityManager::GetElapseTimeGoldEarningWithoutBonus(
      TruncateToInt(minutesAway * 60 * OfflineRewardManager::OffRewardEffeciency));
}

void ShowPendingGifts() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  const auto& gifts = PlayData::MyData().SkippedCatVisitRewards();
  if (!gifts.empty() && !popups->IsOfflineGiftPopupOpen()) popups->OpenOfflineGiftPopup(gifts);
}

void LogGoldOnceADay() {
  if (!GameData::RemoteConfigLogGold() || PrefsHelper::Is(PrefsKeys::LOGGED_GOLD, true)) return;
  PrefsHelper::Set(PrefsKeys::LOGGED_GOLD, true);
  DBManager::LogEvent("curGold: " + Numbers::NumberFormat(PlayData::Golds().Value()));
  DBManager::LogEvent(
      "goldEarning10Sec: " +
      Numbers::NumberFormat(FacilityManager::GetElapseTimeGoldEarningWithoutBonus(LoggedEarningSeconds)));
}

}  // namespace

REGISTER_COMPONENT(OfflineRewardManager);

void OfflineRewardManager::OnStart() {
  NetworkManager::onTimeRefreshed().Add(this, &OfflineRewardManager::RefreshTime);
}

void OfflineRewardManager::OnUpdate() {
  // The exchange is reached only once the check is on, so a single silent sync goes out, on the
  // first update after that.
  if (checkOn && !std::exchange(refreshOnce, true)) NetworkManager::Instance()->SyncActionSilently();
}

void OfflineRewardManager::RefreshTime() {
  // A reading stopped by one of these conditions leaves the mark alone, so the next one that
  // passes still measures the whole stretch.
  if (!checkOn || !PlayData::HasMyData() || !PlayData::IsTutorialCompleteAll()) return;
  if (!PlayData::flags().isLocalSaveRestricted && SNGManager::IsMyData()) OpenOfflineRewardPopup();
}

void OfflineRewardManager::OpenOfflineRewardPopup() {
  SaveData& save = PlayData::MyData();
  const std::int64_t now = NetworkManager::GetCurrentTime().Ticks();
  const std::int64_t mark = save.LastOnlineDateTick();
  const TimeSpan away(mark <= 0 ? 0 : now - mark);
  // Time away counts from the latest moment seen, so the mark never moves back with a clock set back: the
  // hours between would be paid again. A new save's mark is the end of time, and has never been seen.
  if (now > mark || mark == DateTime::MaxTicks) save.SetLastOnlineDateTick(now);

  // Reached after a clock set back, and by a new save, whose mark at the end of time lies far
  // ahead of now: nothing is paid or shown.
  if (away < TimeSpan::Zero()) {
    Log::Warning(Format("<color=red>timespans is not valid: {0}</color>", away));
  } else if (away.TotalMinutes() > ShortestPaidMinutes || (debugShow && Runtime::IsDebugBuild())) {
    Pay(away);
  } else if (!PopupManager::Instance()->IsOfflineRewardPopupOpen()) {
    // An open reward screen already holds ShowPendingGifts as its callback from Pay, so the gifts
    // are left to it.
    ShowPendingGifts();
  }
  PlayData::AutoSave();
}

void OfflineRewardManager::Pay(TimeSpan away) {
  offlineMinutes = away.TotalMinutes();
  // RewardGold reads offlineMinutes, so the member must be set first.
  const double gold = RewardGold();
  // The new mark, the gold and the second take reach the device in one write, before any screen can fail.
  PlayData::AddGold(gold, "offGold");
  PlayData::MyData().SetAdditionalRewardGold(gold);
  PlayData::SaveToDisk();
  LogGoldOnceADay();

  if (gold > 0) {
    PopupManager::Instance()->OpenOfflineRewardPopup(&ShowPendingGifts);
  } else {
    ShowPendingGifts();
  }
  // The reward screen reads the minutes as it opens, so they are cleared only now. The hairball
  // below takes the absence itself, without the cap.
  offlineMinutes = 0;
  HairBallManager::Instance()->MakeOfflineHairBall(static_cast<float>(away.TotalMinutes()));
}

double OfflineRewardManager::OfflineMinutes() const {
  return std::min<double>(offlineMinutes, GameData::RewardFullTimeMinutes());
}

double OfflineRewardManager::RewardGold() const {
  if (SNGManager::IsMyData()) return EarningOf(OfflineMinutes());
  // The saved gold stands for a full absence and is paid in proportion: with a full time of 7200
  // seconds, 1800 seconds away give a quarter of it. The efficiency is not applied here.
  return SNGManager::away().savedFacilityEarningGold * TruncateToInt(OfflineMinutes() * 60) /
         GameData::RewardFullTimeSeconds();
}

void OfflineRewardManager::TryGetAdditionalOfflineGold() {
  if (!SNGManager::IsMyData() || PlayData::MyData().AdditionalRewardGold() <= 0) return;
  PopupManager::Instance()->OpenGetAdditionalOfflineRewardPopup(
      Locale::Get("ui.popup.offlinereward.title"), Locale::Get("ui.additionalOfflineReward.desc"),
      {this, &OfflineRewardManager::TryGetAdditionalOfflineReward},
      {this, [this] { GetAdditionalOfflineRewardByAd(false, &AdOffers::LogWatchedWithTicket); }});
}

void OfflineRewardManager::TryGetAdditionalOfflineReward() {
  PlayData::HaveAdTicket(1) ? GetAdditionalOfflineRewardByTicket(false)
                            : GetAdditionalOfflineRewardByAd(false);
}

// The caller must know that a ticket is held, as TryGetAdditionalOfflineReward checks before it
// comes here.
void OfflineRewardManager::GetAdditionalOfflineRewardByTicket(bool showDouble) {
  AdOffers::SpendTicket("addoffgold");
  TakeAgain(showDouble);
}

void OfflineRewardManager::GetAdditionalOfflineRewardByAd(bool showDouble,
                                                          const Action<>& onWatchAdWithTicket) {
  if (!NetworkManager::IsNetworkAvailable())
    return PopupManager::Instance()->AlertError("required_connection");
  Action<> onWatched = onWatchAdWithTicket;
  onWatched.Add(this, [showDouble] { TakeAgain(showDouble); });
  AdOffers::Watch("offlinereward", onWatched);
}

void OfflineRewardManager::TakeAgain(bool showDouble) {
  // Read before it is zeroed below. The flag changes only the figure on the screen: with 500
  // stored, 500 are credited and the screen shows 1000 or 500.
  const double gold = PlayData::MyData().AdditionalRewardGold();
  PlayData::AddGold(gold, "offGold2x");
  PlayData::MyData().SetAdditionalRewardGold(0);
  // The ad was watched: its gold, its count and the spent second take reach the device together, now.
  PlayData::SaveToDisk();
  PopupManager::Instance()->ShowRewards(showDouble ? 2 * gold : gold);
}

void OfflineRewardManager::AddAdditionalOfflineGold(double minutes) {
  const double gold = EarningOf(minutes);
  PlayData::AddGold(gold, "offGold2x");
  PopupManager::Instance()->ShowRewards(gold);
}

void OfflineRewardManager::ClearRewards() { PlayData::MyData().SkippedCatVisitRewards().clear(); }

}  // namespace pt
