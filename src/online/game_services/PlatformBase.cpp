/*
 * Holds the sign-in guard, the popups and the step that turns loaded bytes into the player's save,
 * along with a file-backed way to save and load. LoadCloudData fills loadedData and then calls
 * back; LoadFromCloud later uses those bytes, so it has to come second.
 */
#include "online/game_services/PlatformBase.h"

#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "online/cloud_save/SaveReplacement.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/services/GameService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

std::filesystem::path PlatformBase::savefilePath() { return DataFolder::Path("savefile.json"); }

void PlatformBase::Alert(const std::string& message, const Action<>& onClose) {
  PopupManager::Instance()->Alert(Locale::Get("ui.settings.cloud"), message, onClose);
}

void PlatformBase::SignInToGameService(OnAuthenticated callback, Action<const std::string&> logFailure) {
  // Sets the flag and tests its old value in one step; a second caller leaves here and its
  // callback never runs.
  if (std::exchange(isOnAuthenticating, true)) return;
  GameService::SignIn({this, [this, callback, logFailure](bool success, const std::string& error) {
                         // Cleared before the callback, so that the callback itself may start
                         // another sign-in.
                         isOnAuthenticating = false;
                         if (!success) logFailure(error);
                         if (success && Runtime::IsDebugBuild()) Log::Info("Login successful!");
                         callback(success, error);
                       }});
}

void PlatformBase::SignOut() { Preferences::SetString("signedIn", ""); }

void PlatformBase::CheckSave() {
  // The popup is not handed the bytes; they stay in loadedData for GetBytes and LoadFromCloud.
  LoadCloudData([] { PopupManager::Instance()->OpenSaveBackupPopup(true); });
}

void PlatformBase::Save() {
  const bool written = Files::Write(savefilePath(), PlayData::ToBytes());
  if (written) Log::Warning("saved: " + savefilePath().string());
  OnSave(written);
}

void PlatformBase::OnSave(bool success) {
  Alert(Locale::Get(success ? "platform.popup.msg.saved" : "platform.popup.msg.save_failed"));
}

void PlatformBase::LoadCloudData(OnLoad onLoad) {
  try {
    if (auto bytes = Files::Read(savefilePath())) {
      loadedData = std::move(*bytes);
    } else {
      Log::Warning("No cloud savefile");
    }
  } catch (const std::exception& error) {
    // Leaves before onDataLoaded is replaced, so after a read error the player sees the message
    // and the new callback does not run.
    return Alert(error.what());
  }
  onDataLoaded = std::move(onLoad);
  onDataLoaded(loadedData);
}

void PlatformBase::LoadFromCloud() {
  if (loadedData.empty()) Log::Error("No data saved to the cloud yet...");
  // The empty test comes first, so nothing is parsed or replaced without data. Either failure ends
  // in the same popup.
  if (loadedData.empty() || !ReplaceOwnSave(AuthenticationManager::ParseCloudSave(BytesToText(loadedData)))) {
    return Alert(Locale::Get("platform.popup.msg.load_failed"));
  }
  // Written to disk before the popup, since closing that popup restarts the game on the replaced
  // save.
  PlayData::SaveToDisk();
  Alert(Locale::Get("platform.popup.msg.loaded"), RestartOnReplacedSave);
}

}  // namespace pt
