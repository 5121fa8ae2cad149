/*
 * Fills a list of keys and texts from the game's defaults, and indexes that list by key on
 * request. InitConfig changes the list only, so the map follows it once ConvertToDic has run.
 */
#include "online/remote_config/LocalRemoteConfigData.h"

#include "foundation/catalogue/GameRemoteConfig.h"
#include "platform/base/Log.h"
#include "platform/services/RealtimeNode.h"
#include "platform/storage/Settings.h"

namespace pt {

bool LocalRemoteConfigData::Load() {
  InitConfig();
  return true;
}

void LocalRemoteConfigData::ConvertToDic() {
  // An empty list leaves the map as it was instead of clearing it.
  if (localRemoteConfigInfos.empty()) return;
  localRemoteConfigDic.Clear();
  for (const LocalRemoteConfigInfo& info : localRemoteConfigInfos) {
    if (localRemoteConfigDic.Contains(info.key)) {
      // The first entry of a repeated key stays; later ones are only logged.
      Log::Error("same localRemoteConfig exists: " + info.key);
    } else {
      localRemoteConfigDic.Add(info.key, info);
    }
  }
}

void LocalRemoteConfigData::InitConfig() {
  // Without this, a second call would add every key again.
  ClearConfig();
  for (const auto& [key, value] : GameRemoteConfig::DefaultRemoteConfig()) {
    // This key is listed as true whatever its default says.
    const bool isRotation = key == GameRemoteConfig::RemoteConfigKeyUseCostumeRotation;
    localRemoteConfigInfos.push_back({key, RealtimeNode::TextOf(isRotation ? Json(true) : value)});
  }
  // The list's addresses carry download tokens, so it is a setting and not part of the program.
  localRemoteConfigInfos.push_back(
      {GameRemoteConfig::RemoteConfigKeyInHouseAd, Settings::Get("in_house_ads", "[]")});
}

}  // namespace pt
