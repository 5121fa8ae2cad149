// What the main scene checks as it runs, and what it does as the player leaves and comes back.

#include "core/GameManager.h"
#include "online/database/DBManager.h"

#include <limits>

#include "core/analytics/AnalyticsManager.h"
#include "core/boot/GameDataManager.h"
#include "core/boot/ManagerInitializer.h"
#include "core/network/NetworkManager.h"
#include "core/network/NetworkTimeSynchronizer.h"
#include "core/offline/OfflineRewardManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/preferences/PrefsKeys.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Assets.h"
#include "platform/base/Clock.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/drops/WorldDrop.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr float CheckSeconds = 5;
constexpr double StaleMinutesInPlay = 10;
constexpr double StaleMinutesOnReturn = 1;
constexpr float RefreshDelayOnReturn = 1;
constexpr int ReturnsPerUpdateOffer = 5;
constexpr int DailyMiniGamePlays = 2;
constexpr int DailyMiniGameAdPlays = 1;
constexpr int LoggedEarningSeconds = 10;

void StampBackendRead() {
  Preferences::SetString(PrefsKeys::LAST_ONLINE_DATE_DB, Clock::UtcNow().ToString());
}

// A read that the backend refused, as during an outage, is as old as a stale one: the next check, once the
// backend answers again, reads the events again rather than leaving them away until the regular read.
void UnstampBackendRead() {
  const DateTime stale = Clock::UtcNow() - TimeSpan::FromMinutes(StaleMinutesInPlay);
  Preferences::SetString(PrefsKeys::LAST_ONLINE_DATE_DB, stale.ToString());
}

// Nothing before the first read. A read in the future was stamped before the device's clock was set back, and
// is as old as can be: otherwise nothing would be read again until the clock caught up.
std::optional<double> MinutesSinceBackendRead() {
  const auto stamp = DateTime::TryParse(Preferences::GetString(PrefsKeys::LAST_ONLINE_DATE_DB));
  if (!stamp) return std::nullopt;
  const double minutes = (Clock::UtcNow() - *stamp).TotalMinutes();
  return minutes < 0 ? std::numeric_limits<double>::infinity() : minutes;
}

void ResetDailyCounters() {
  SaveData& save = PlayData::MyData();
  save.SetMarinaAdWatchCount(0);
  save.SetMiniGamePlayCount(DailyMiniGamePlays);
  save.SetMiniGameAdPlayCount(DailyMiniGameAdPlays);
  for (const char* key :
       {PrefsKeys::AD_WACHED_TODAY, PrefsKeys::AD_NOFILL_COUNT, PrefsKeys::HOUSE_AD_SHOW_COUNT})
    Preferences::SetInt(key, 0);
}

bool IsAtHomeAfterTutorial() { return SNGManager::IsMyData() && PlayData::IsTutorialCompleteAll(); }

}  // namespace

void GameManager::OnUpdate() {
  TellOfDamagedFiles();
  if (!PlayData::HasData()) return;
  if (NetworkTimeSynchronizer::Synced() && NetworkManager::IsNetworkAvailable())
    CheckAttendanceAndResources();
  autoQuality.UpdateAutoQualitySetting(Time::UnscaledDelta());
  FollowSocialSwitch();
}

// A missing or damaged game file is logged where it is met, and the game plays on where it can. Only a
// reinstall mends it, so the player hears of it once in a run.
void GameManager::TellOfDamagedFiles() {
  const auto popups = PopupManager::Find();
  if (popups && Assets::TakeDamageNotice())
    popups->Alert(Locale::Get("ui.popup.damagedfiles.title"), Locale::Get("ui.popup.damagedfiles.msg"));
}

void GameManager::CheckAttendanceAndResources() {
  if (!attendanceCheck.CheckTime(CheckSeconds, Time::UnscaledDelta())) return;
  CheckDB();
  if (PlayData::CheckAttendance()) ResetDailyCounters();
  ui()->RefreshFriendButton();
}

void GameManager::CheckDB() {
  const std::optional<double> minutes = MinutesSinceBackendRead();
  if (!minutes) return StampBackendRead();
  if (*minutes > StaleMinutesInPlay) RefreshDBInfo();
}

void GameManager::RefreshDBInfo(const Action<>& onSuccess) {
  if (GameData::Instance().debugDB) Log::Info("**************************RefreshDBInfo");
  GameData::Instance().InitDBOpenDatas();
  DBManager::Instance()->GetConfigs(onSuccess, &UnstampBackendRead);
  DBManager::Instance()->GetNoticeTextInfo();
  DBManager::Instance()->GetNoticeImageInfo();
  StampBackendRead();
}

void GameManager::FollowSocialSwitch() {
  SNGManager::SngOn() = GameData::RemoteConfigSngOn();
  const Ref<ManagerInitializer> boot = ManagerInitializer::Instance();
  if (SNGManager::SngOn() == boot->IsSNGManagerCreated()) return;
  if (!SNGManager::SngOn()) return SNGManager::Instance()->ComebackHome();
  boot->CreateSNGManager();
  ui()->RefreshFriendButton();
}

void GameManager::RegisterPauseHandlers() {
  onApplicationPause.Set(this, &GameManager::CollectDrops);
  onApplicationPause.Add(this, &GameManager::OpenOfflineRewardPopupIf);
  onApplicationPause.Add(&UpdateSaveData);
  onApplicationPause.Add(this, &GameManager::UpdateDBInfo);
  onApplicationPause.Add(&CheckUpdate);
  onApplicationPause.Add(&StopMiniUpgradeButton);
}

void GameManager::RunPauseHandlers(bool focus) {
  if (!PlayData::HasData()) return;
  // The handlers come late, and offline they never do. Leaving keeps the player's progress all the same.
  const bool handled =
      onApplicationPause && Guard("a background handler", [&] { onApplicationPause(focus); });
  if (!handled && !focus) PlayData::SaveToDisk();
}

void GameManager::OnPause(bool paused) { RunPauseHandlers(!paused); }

void GameManager::OnApplicationQuit() {
  if (PlayData::HasData()) Guard("collecting the drops", [this] { CollectDrops(false); });
  isApplicationQuitting = true;
  RunPauseHandlers(false);
}

// What still lies on the island is granted now, and shown as a gift when the player is back.
void GameManager::CollectDrops(bool focus) {
  if (!IsAtHomeAfterTutorial()) return;
  if (isApplicationQuitting) return Log::Warning("CollectDrops isApplicationQuitting");
  if (!focus) WorldDrop::CollectAll();
}

void GameManager::OpenOfflineRewardPopupIf(bool focus) {
  if (!IsAtHomeAfterTutorial() || isApplicationQuitting) return;
  if (!focus) return PlayData::MyData().SetLastOnlineDate(NetworkManager::GetCurrentTime().ToString());
  if (NetworkTimeSynchronizer::Synced()) return OfflineRewardManager::Instance()->OfflineManagerCheckOn();
  NetworkTimeSynchronizer::listeners().onSyncedOfflineRewardByGameManager.Set(this, [] {
    NetworkTimeSynchronizer::listeners().onSyncedOfflineRewardByGameManager.Clear();
    OfflineRewardManager::Instance()->OfflineManagerCheckOn();
  });
}

void GameManager::UpdateSaveData(bool focus) { focus ? CheckCloudDataChanged() : PlayData::SaveToDisk(); }

void GameManager::CheckCloudDataChanged() {
  // On a friend's island a downloaded save could be neither marked as taken nor sent back.
  if (SNGManager::IsMyData()) AuthenticationManager::Instance()->CheckCloudDataChanged();
}

void GameManager::UpdateDBInfo(bool focus) {
  if (!focus || !NetworkManager::IsNetworkAvailable()) return;
  const std::optional<double> minutes = MinutesSinceBackendRead();
  if (!minutes || (*minutes <= StaleMinutesOnReturn && !Runtime::IsDebugBuild())) return;
  After(RefreshDelayOnReturn, [] {
    RefreshDBInfo(&OnRefreshDBInfoComplete);
    GameDataManager::LoadRemoteConfig();
  });
}

void GameManager::OnRefreshDBInfoComplete() {
  if (const Ref<ShopManager> shop = ShopManager::Find()) shop->TryResetRateUpCatGachaCeiling();
}

void GameManager::CheckUpdate(bool focus) {
  if (!focus) return;
  if (PlayData::IsForceUpdateRequired()) return OpenForceUpdatePopup();
  if (!PlayData::IsUpdateAvailable()) return;
  const int returns = Preferences::GetInt(PrefsKeys::UPDATE_CHECK_COUNT) + 1;
  const bool isDue = returns >= ReturnsPerUpdateOffer;
  Preferences::SetInt(PrefsKeys::UPDATE_CHECK_COUNT, isDue ? 0 : returns);
  if (isDue) OpenUpdatePopup();
}

void GameManager::StopMiniUpgradeButton(bool focus) {
  if (!focus) ui()->StopUpgrade();
}

void GameManager::LogEventGoldEarning(bool focus) {
  if (focus) return;
  const double earning = FacilityManager::GetElapseTimeGoldEarning(LoggedEarningSeconds);
  AnalyticsManager::LogEvent("gold_earning_10s", {{"value", earning}}, true);
}

}  // namespace pt
