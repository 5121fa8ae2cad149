/*
 * Starts the online services and creates the managers under one container that is kept across
 * scenes. Each scene's copy runs OnCreate, which picks the short list for the loading scene or the
 * full list for the game scene. The container is static and shared by all copies, while the flags
 * for the social manager and the online services belong to one copy.
 */
#include "core/boot/ManagerInitializer.h"

#include "core/admin/Admin.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/boot/GameDataManager.h"
#include "core/graphics/GraphicSettingManager.h"
#include "core/network/NetworkManager.h"
#include "core/network/NetworkTimeSynchronizer.h"
#include "online/ads/AdManager.h"
#include "online/auth/AuthenticationManager.h"
#include "online/database/DBManager.h"
#include "online/game_services/GameServiceManager.h"
#include "online/remote_config/LocalRemoteConfigData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/OnlineServices.h"
#include "quests/notifications/NotificationManager2.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "social_screens/chat/UserChatManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/TouchFeedback.h"

namespace pt {

REGISTER_COMPONENT(ManagerInitializer);

void ManagerInitializer::OnCreate() {
  // The newest copy takes over, so Instance() follows the scene.
  instance = this;
  Input::SetMultiTouchEnabled(true);
  InitOnlineServices();
  LocalRemoteConfigData::Instance().ConvertToDic();
  isLoadingScene ? InitFromLoadingScene() : InitFromGameScene();
}

// Nothing waits for the answer. A failure is not retried by this copy; the next load of "main" tries again.
void ManagerInitializer::InitOnlineServices() {
  if (isOnlineServicesInitialized) return;
  OnlineServices::Initialize(Environment(),
                             {this, [this](const std::string& error) {
                                // An empty error text means success. Only then is the flag set.
                                if (!error.empty()) return Log::Error(error);
                                Log::Warning(Format("Online services started in {0}", Environment()));
                                isOnlineServicesInitialized = true;
                              }});
}

const char* ManagerInitializer::Environment() {
  return Runtime::IsDebugBuild() ? "development" : "production";
}

void ManagerInitializer::InitFromLoadingScene() {
  // The container doubles as the mark that this part is done. Coming from the loading scene, the
  // game scene's call ends here.
  if (managerContainer) return;
  managerContainer = SceneObject::Create("ManagerContainer");
  managerContainer->KeepAcrossScenes();
  GameDataManager::CreateWithoutTemplate(managerContainer);
  DBManager::CreateWithoutTemplate(managerContainer);
  GameServiceManager::CreateWithoutTemplate(managerContainer);
  AuthenticationManager::CreateWithoutTemplate(managerContainer);
  AnalyticsManager::CreateWithoutTemplate(managerContainer);
  TouchFeedback::CreateWithTemplate(TouchFeedback::Template, managerContainer);
}

void ManagerInitializer::InitFromGameScene() {
  // Comes first because it makes the container that the managers below are attached to. It does
  // the work itself when the game starts straight in the game scene.
  InitFromLoadingScene();
  GraphicSettingManager::CreateWithoutTemplate(managerContainer);
  SoundManager::CreateWithTemplate(SoundManager::Template, managerContainer);
  NetworkTimeSynchronizer::CreateWithoutTemplate(managerContainer);
  AdManager::CreateWithoutTemplate(managerContainer);
  NetworkManager::CreateWithoutTemplate(managerContainer);
  NotificationManager2::CreateWithoutTemplate(managerContainer);
  // Needs the instance made on the line above.
  NotificationManager2::Instance()->Init();
  CreateUserChatManager();
  Admin::CreateWithoutTemplate(managerContainer);
}

void ManagerInitializer::CreateSNGManager() {
  if (!SNGManager::SngOn()) return;
  SNGManager::CreateWithoutTemplate(managerContainer);
  // Pictures outlive the social side: they stay when it is switched off.
  ThumbnailManager::CreateWithoutTemplate(managerContainer);
  // Stays false when SngOn() is false, so a later call can still create the manager.
  hasSocialManager = true;
}

void ManagerInitializer::DestroySNGManager() {
  // The exchange clears the flag as it reads it, so a second call does nothing. A copy that hasn't
  // run CreateSNGManager destroys nothing either, even if the manager is still there from an
  // earlier scene.
  if (std::exchange(hasSocialManager, false)) SNGManager::Instance()->Destroy();
}

void ManagerInitializer::CreateUserChatManager() {
  if (UserChatManager::UserChatOn()) UserChatManager::CreateWithoutTemplate(managerContainer);
}

}  // namespace pt
