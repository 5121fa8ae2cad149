/*
 * Passes the sign-in to SignInToGameService, and hands the results of saves and loads on to OnSave
 * and onDataLoaded.
 */
#include "online/game_services/GameCenterPlatform.h"

#include "platform/base/Log.h"

namespace pt {

void GameCenterPlatform::Authenticate(OnAuthenticated callback) {
  SignInToGameService(std::move(callback),
                      [](const std::string& error) { Log::Warning("Failed to sign in: " + error); });
}

void GameCenterPlatform::OnSaved(bool success, const std::string& errorString) {
  if (!success) Log::Info("Save failed: " + errorString);
  OnSave(success);
}

void GameCenterPlatform::OnLoaded(const std::string& gameData, const std::string& errorString) {
  if (!errorString.empty()) return Alert(errorString);
  // Empty data leaves loadedData as it was, but onDataLoaded still runs with it.
  if (!gameData.empty()) loadedData = ToBytes(gameData);
  onDataLoaded(ToBytes(gameData));
}

}  // namespace pt
