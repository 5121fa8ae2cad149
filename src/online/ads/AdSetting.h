#pragma once

// The identifiers of the operator's ad accounts, which are settings. The stand-in networks take any.

#include <string>

#include "platform/storage/Settings.h"

namespace pt::AdSetting {

inline std::string AndroidAppId() { return Settings::Get("first_ad_app_id", "stand-in"); }
inline std::string AndroidRewardedAdUnitId() { return Settings::Get("first_ad_unit_id", "first-rewarded"); }
inline std::string YandexAndroidAppId() { return Settings::Get("second_ad_app_id", "stand-in"); }
inline std::string YandexAndroidRewardedAdUnitId() {
  return Settings::Get("second_ad_unit_id", "second-rewarded");
}

}  // namespace pt::AdSetting
