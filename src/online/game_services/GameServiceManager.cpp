/*
 * Picks one game service for the device and forwards sign-in, cloud saves, leaderboards and
 * achievements to it. Both ways to sign in go through RunPlatformSignIn, which calls Init first.
 * While there is no platform, the other calls do nothing, or answer with false or empty bytes.
 */
#include "online/game_services/GameServiceManager.h"

#include "foundation/player/PlayData.h"
#include "online/game_services/GameCenterPlatform.h"
#include "online/game_services/GooglePlayPlatform.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "social/SNGManager.h"

namespace pt {

REGISTER_COMPONENT(GameServiceManager);

void GameServiceManager::Init() {
  // The flag goes up even when the device gets no platform, so a repeated call neither chooses
  // again nor replaces a platform in use.
  if (std::exchange(initialized, true)) return;
  switch (Device::Platform()) {
    case DevicePlatform::Editor: platform = std::make_unique<PlatformBase>(); break;
    case DevicePlatform::Android: platform = std::make_unique<GooglePlayPlatform>(); break;
    case DevicePlatform::IPhone: platform = std::make_unique<GameCenterPlatform>(); break;
    case DevicePlatform::Other: break;
  }
}

bool GameServiceManager::IsAuthenticated() {
  return Instance() && Instance()->platform && Instance()->platform->IsAuthenticated();
}

void GameServiceManager::AuthenticateByFirebase(PlatformBase::OnAuthenticated callback) {
  if (Runtime::IsDebugBuild()) Log::Info("Try AuthenticateByFirebase .. ");
  RunPlatformSignIn(std::move(callback));
}

void GameServiceManager::Authenticate(PlatformBase::OnAuthenticated callback) {
  if (Runtime::IsDebugBuild()) Log::Info("Try Authenticate .. ");
  // PlayData learns the result before the caller does. AuthenticateByFirebase leaves this step
  // out.
  RunPlatformSignIn({this, [callback](bool success, const std::string& error) {
                       PlayData::OnSignIn(success);
                       callback(success, error);
                     }});
}

void GameServiceManager::RunPlatformSignIn(PlatformBase::OnAuthenticated callback) {
  Init();
  // Added before the sign-in starts, so that the failure for a missing platform is logged as well.
  callback.Add([](bool success, const std::string& error) {
    if (!success || Runtime::IsDebugBuild())
      Log::Info(Format("Authenticate result: {0}, error: {1}", success, error));
  });
  platform ? platform->Authenticate(callback) : callback(false, "This platform has no game service");
}

void GameServiceManager::SignOut() {
  if (platform) platform->SignOut();
}

void GameServiceManager::SaveToCloud() {
  // Saving and loading both require IsMyData, so neither runs while it is false.
  if (platform && SNGManager::IsMyData()) platform->Save();
}

void GameServiceManager::LoadFromCloud() {
  if (platform && SNGManager::IsMyData()) platform->LoadFromCloud();
}

Bytes GameServiceManager::GetBytes() const { return platform ? platform->GetBytes() : Bytes(); }

void GameServiceManager::ShowLeaderboard() {
  if (platform) platform->ShowLeaderboard();
}

void GameServiceManager::ShowAchievements() {
  if (platform) platform->ShowAchievements();
}

}  // namespace pt
