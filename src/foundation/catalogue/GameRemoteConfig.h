/*
 * Gives remote settings named, typed accessors over four getters that take a key. The accessors
 * keep nothing: every call asks the getter again, so a value can change between two reads once a
 * fetch has been activated. InitRemoteConfig registers the defaults, so it belongs ahead of the
 * first read, and LoadRemoteConfig later brings in what the operators published.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/catalogue/GameConstants.h"
#include "platform/base/Action.h"
#include "platform/base/Json.h"

namespace pt {

// The settings that the operators can change without a new version. They are read as GameData::Name().
struct GameRemoteConfig : GameConstants {
  // What each key reads until a published value has been activated.
  static Json::Members DefaultRemoteConfig();
  static void InitRemoteConfig();
  // Fetches and activates the published values; `onLoad` runs only if that succeeds. A call made while
  // another is still fetching is dropped.
  static void LoadRemoteConfig(Action<> onLoad);

  // The getter has to fit the type of the key's value; the accessors below settle that choice in
  // one place for each key.
  static std::string GetRemoteConfigStringValue(std::string_view key);
  static std::int64_t GetRemoteConfigLongValue(std::string_view key);
  static double GetRemoteConfigDoubleValue(std::string_view key);
  static bool GetRemoteConfigBoolValue(std::string_view key);

  // Its default is the running app's own version, so the two are equal until a published value
  // takes over.
  static std::string RemoteConfigIOSReview_version() {
    return GetRemoteConfigStringValue(RemoteConfigKeyIOSReview_version);
  }
  // Versions are text. Compared as plain strings, "1.10.0" would sort before "1.9.0", so an
  // ordering has to be worked out part by part.
  static std::string RemoteConfigGameVersionNew() {
    return GetRemoteConfigStringValue(RemoteConfigKeyGameVersionNew);
  }
  static std::string RemoteConfigForceUpdateGameVersionNew() {
    return GetRemoteConfigStringValue(RemoteConfigKeyForceUpdateGameVersionNew);
  }
  static std::int64_t RemoteConfigDBLogLevel() { return GetRemoteConfigLongValue(RemoteConfigKeyDBLogLevel); }
  static bool RemoteConfigUseNumberFormatAlphabet() {
    return GetRemoteConfigBoolValue(RemoteConfigKeyUseNumberFormatAlphabet);
  }
  static bool RemoteConfigDrawLotsOn() { return GetRemoteConfigBoolValue(RemoteConfigKeyDrawLotsOn); }
  static bool RemoteConfigAlwaysShowSuggestion() {
    return GetRemoteConfigBoolValue(RemoteConfigKeyAlwaysShowSuggestion);
  }
  static bool RemoteConfigLogFirebaseInfo() {
    return GetRemoteConfigBoolValue(RemoteConfigKeyLogFirebaseInfo);
  }
  static bool RemoteConfigLogGold() { return GetRemoteConfigBoolValue(RemoteConfigKeyLogGold); }
  static std::string RemoteConfigDevDBVersion() {
    return GetRemoteConfigStringValue(RemoteConfigKeyDevDBVersion);
  }
  // This switch and Attendance7 default to true, so they stay on until a published value turns
  // them off.
  static bool RemoteConfigSngOn() { return GetRemoteConfigBoolValue(RemoteConfigKeySngOn); }
  static bool RemoteConfigAttendance7() { return GetRemoteConfigBoolValue(RemoteConfigKeyAttendance7); }
  static bool RemoteConfigUseGPGLogin() { return GetRemoteConfigBoolValue(RemoteConfigKeyUseGPGLogin); }
  // Not enough by itself to raise the last island to 5: GameData::LastIslandIndex also needs the
  // catalogue's island5Open.
  static bool RemoteConfigIsland5Open() { return GetRemoteConfigBoolValue(RemoteConfigKeyIsland5Open); }
  static bool RemoteConfiguserChatOn() { return GetRemoteConfigBoolValue(RemoteConfigKeyUserChatOn); }
  static std::int64_t RemoteConfigCountForHouseAd() {
    return GetRemoteConfigLongValue(RemoteConfigKeyCountForHouseAd);
  }
  static double RemoteConfigAdNoFillCountResetMinute() {
    return GetRemoteConfigDoubleValue(RemoteConfigKeyAdNoFillCountResetMinute);
  }
  static std::string RemoteConfigDevUid() { return GetRemoteConfigStringValue(RemoteConfigKeyDevUid); }
  // A separate value from the catalogue's useShopCostumeRotation; reading one does not consult the
  // other.
  static bool RemoteConfigUseCostumeRotation() {
    return GetRemoteConfigBoolValue(RemoteConfigKeyUseCostumeRotation);
  }
  static std::string RemoteConfigCostumeRotationSet1() {
    return GetRemoteConfigStringValue(RemoteConfigKeyCostumeRotationSet1);
  }
  static std::string RemoteConfigCostumeRotationSet2() {
    return GetRemoteConfigStringValue(RemoteConfigKeyCostumeRotationSet2);
  }
  static std::string RemoteConfigCostumeRotationSet3() {
    return GetRemoteConfigStringValue(RemoteConfigKeyCostumeRotationSet3);
  }
  static bool RemoteConfigSaveCloudOnQuit() {
    return GetRemoteConfigBoolValue(RemoteConfigKeySaveCloudOnQuit);
  }
  // Minutes with a fraction: 2.5 means 150 seconds, and the default of 5.0 means 300.
  static double RemoteConfigAutoSaveIntervalMinute() {
    return GetRemoteConfigDoubleValue(RemoteConfigKeyAutoSaveIntervalMinute);
  }
  // The result is 64 bits wide, so storing it in an int narrows it.
  static std::int64_t RemoteConfigMaxContributeRankCount() {
    return GetRemoteConfigLongValue(RemoteConfigKeyMaxContributeRankCount);
  }
  static bool RemoteConfigUseSeasonAutomation() {
    return GetRemoteConfigBoolValue(RemoteConfigKeyUseSeasonAutomation);
  }
  static bool RemoteConfigShowATTAtStart() { return GetRemoteConfigBoolValue(RemoteConfigKeyShowATTAtStart); }
  static bool RemoteConfigShowOnlyHouseAds() {
    return GetRemoteConfigBoolValue(RemoteConfigKeyShowOnlyHouseAds);
  }
  static std::string RemoteConfigInHouseAd() { return GetRemoteConfigStringValue(RemoteConfigKeyInHouseAd); }
};

}  // namespace pt
