/*
 * Connects the game's remote settings to the RemoteConfig service. InitRemoteConfig registers the
 * defaults, LoadRemoteConfig fetches and activates the published values, and the four typed
 * getters read whichever value is current. One flag keeps fetches from overlapping.
 */
#include "foundation/catalogue/GameRemoteConfig.h"

#include "foundation/catalogue/GameData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "platform/services/RemoteConfig.h"

namespace pt {

namespace {

ProcessState<bool> isFetching;

void Trace(const std::string& line) {
  if (GameData::Instance().debugRemoteConfig)
    Log::Info(Format("[Remote Config] {0} at {1:0.00} s", line, Time::UnscaledSinceStart()));
}

}  // namespace

Json::Members GameRemoteConfig::DefaultRemoteConfig() {
  return {
      {RemoteConfigKeyIOSReview_version, Device::AppVersion()},
      {RemoteConfigKeyGameVersionNew, "1.0.0"},
      {RemoteConfigKeyForceUpdateGameVersionNew, "1.0.0"},
      {RemoteConfigKeyDBLogLevel, 2},
      {RemoteConfigKeyUseNumberFormatAlphabet, false},
      {RemoteConfigKeyDrawLotsOn, false},
      {RemoteConfigKeyAlwaysShowSuggestion, false},
      {RemoteConfigKeyLogFirebaseInfo, false},
      {RemoteConfigKeyLogGold, false},
      {RemoteConfigKeyDevDBVersion, "1.0.0"},
      {RemoteConfigKeySngOn, true},
      {RemoteConfigKeyAttendance7, true},
      {RemoteConfigKeyUseGPGLogin, false},
      {RemoteConfigKeyIsland5Open, false},
      {RemoteConfigKeyUserChatOn, false},
      {RemoteConfigKeyCountForHouseAd, 3},
      {RemoteConfigKeyAdNoFillCountResetMinute, 1.0},
      {RemoteConfigKeyDevUid, ""},
      {RemoteConfigKeyUseCostumeRotation, false},
      {RemoteConfigKeyCostumeRotationSet1, ""},
      {RemoteConfigKeyCostumeRotationSet2, ""},
      {RemoteConfigKeyCostumeRotationSet3, ""},
      {RemoteConfigKeySaveCloudOnQuit, false},
      {RemoteConfigKeyAutoSaveIntervalMinute, 5.0},
      {RemoteConfigKeyMaxContributeRankCount, 100},
      {RemoteConfigKeyUseSeasonAutomation, false},
      {RemoteConfigKeyShowATTAtStart, false},
  };
}

void GameRemoteConfig::InitRemoteConfig() { RemoteConfig::SetDefaults(DefaultRemoteConfig()); }

void GameRemoteConfig::LoadRemoteConfig(Action<> onLoad) {
  // Reads the old flag and sets it in one step: the first caller sees false and goes on, while a
  // second sees true and leaves, and its `onLoad` is never called.
  if (std::exchange(*isFetching, true)) return;
  Trace("fetching");
  RemoteConfig::Fetch(Unowned{[onLoad = std::move(onLoad)](const Outcome& outcome) {
    *isFetching = false;
    // The flag is cleared before the outcome is tested, so a failed fetch does not block the next
    // call.
    Trace(outcome.ok() ? "fetched" : "fetch failed (" + outcome.ToString() + ")");
    if (!outcome.ok()) return;
    // Comes before `onLoad`, so that the callback already reads the new values.
    RemoteConfig::Activate();
    onLoad();
  }});
}

std::string GameRemoteConfig::GetRemoteConfigStringValue(std::string_view key) {
  return RemoteConfig::GetString(key);
}
std::int64_t GameRemoteConfig::GetRemoteConfigLongValue(std::string_view key) {
  return RemoteConfig::GetLong(key);
}
double GameRemoteConfig::GetRemoteConfigDoubleValue(std::string_view key) {
  return RemoteConfig::GetDouble(key);
}
bool GameRemoteConfig::GetRemoteConfigBoolValue(std::string_view key) { return RemoteConfig::GetBool(key); }

}  // namespace pt
