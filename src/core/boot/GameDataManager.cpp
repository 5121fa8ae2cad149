/*
 * Loads the catalogue and the strings, then asks for the remote settings without waiting for them.
 * Init runs its steps once. LoadRemoteConfig can be called again, and hands ApplyRemoteConfig over
 * as the callback that passes fetched values on to the database log, the consent popups and the
 * chat.
 */
#include "core/boot/GameDataManager.h"

#include "foundation/catalogue/GameData.h"
#include "online/consent/ConsentManager.h"
#include "online/database/DBManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "platform/services/RemoteConfig.h"
#include "social_screens/chat/UserChatManager.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

void ListRemoteConfig() {
  if (GameData::Instance().debugRemoteConfig) {
    std::string listing;
    for (const std::string& key : RemoteConfig::Keys())
      listing += Format("[Remote Config] {0}: {1}\n", key, RemoteConfig::GetString(key));
    Log::Info(listing);
  }
  Log::Info("[RC1] " + GameData::RemoteConfigDevDBVersion());
  Log::Info("[RC2] " + GameData::RemoteConfigIOSReview_version());
}

// The tokens are secrets, so their entries hold the label alone.
void LogInstallation() {
  const std::string idLine = "Installations-Id: " + Device::InstallationId();
  Log::Info(idLine);
  DBManager::LogEvent(idLine);
  DBManager::LogEvent("Installations-token: ");
  DBManager::LogEvent("Messaging-token: ");
}

// Runs as the callback of the fetch, so it may come after Init has returned.
void ApplyRemoteConfig() {
  ListRemoteConfig();
  DBManager::SetLogLevelFromRemote(GameData::RemoteConfigDBLogLevel());
  if (GameData::RemoteConfigLogFirebaseInfo()) LogInstallation();
  if (GameData::RemoteConfigShowATTAtStart()) {
    ConsentManager::ShowATTInternalPopup();
    ConsentManager::CheckAndShowGoogleCMP();
  }
  UserChatManager::FollowSwitch();
}

}  // namespace

void GameDataManager::Init() {
  if (initialized) return;
  GameData::Instance().Initialize();
  Locale::Init();
  LoadRemoteConfig();
  // Says that the catalogue and the strings are up, not that the remote settings have arrived.
  initialized = true;
  if (Runtime::IsDebugBuild())
    Log::Info(Format("GameDataManager.Init() done! time: {0}", Time::UnscaledSinceStart()));
}

void GameDataManager::LoadRemoteConfig() {
  // Without a fetch the settings at hand are only listed. None of the steps in ApplyRemoteConfig
  // happen, so the log level and the chat stay as they are.
  if (!GameData::Instance().useRemoteConfig || !Device::IsNetworkReachable()) return ListRemoteConfig();
  GameData::LoadRemoteConfig(&ApplyRemoteConfig);
}

}  // namespace pt
