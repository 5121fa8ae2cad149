/*
 * Registers a default for each remote key listed here and reads values back by type. The getters
 * add no checks or conversions of their own; they pass the key straight to RemoteConfig.
 */
#include "online/remote_config/GameRemoteConfig.h"

#include "platform/services/Device.h"
#include "platform/services/RemoteConfig.h"

namespace pt {

// TODO(online/remote_config): LoadRemoteConfig, and the defaults of LocalRemoteConfigData.
void GameRemoteConfig::InitRemoteConfig() {
  // The form of each literal matters: 2, 3 and 100 are whole numbers, 1.0 and 5.0 are doubles, and
  // versions are text. Keep the decimal point when changing a minutes value. The first entry is
  // the only one worked out at run time, from the version of the running app.
  RemoteConfig::SetDefaults({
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
  });
}

// The caller picks the getter that fits the key's default, such as this one for the version keys.
std::string GameRemoteConfig::GetRemoteConfigStringValue(std::string_view key) {
  return RemoteConfig::GetString(key);
}
// For whole numbers, such as the house ad count with its default of 3.
std::int64_t GameRemoteConfig::GetRemoteConfigLongValue(std::string_view key) {
  return RemoteConfig::GetLong(key);
}
// For fractions, such as the autosave interval with its default of 5.0 minutes.
double GameRemoteConfig::GetRemoteConfigDoubleValue(std::string_view key) {
  return RemoteConfig::GetDouble(key);
}
bool GameRemoteConfig::GetRemoteConfigBoolValue(std::string_view key) { return RemoteConfig::GetBool(key); }

}  // namespace pt
