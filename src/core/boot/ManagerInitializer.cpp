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
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "social_screens/chat/UserChatManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/TouchFeedback.h"

namespace pt {

REGISTER_COMPONENT(ManagerInitializer);

void ManagerInitializer::OnCreate() {
  instance = this;
  // TODO(platform): switch the extended multi-touch input on, and start the engine's online-services runtime
  // with the environment "development" in debug builds and "production" otherwise, once per copy and without
  // waiting; nothing in the game depends on its answer.
  LocalRemoteConfigData::Instance().ConvertToDic();
  isLoadingScene ? InitFromLoadingScene() : InitFromGameScene();
}

void ManagerInitializer::InitFromLoadingScene() {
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
  InitFromLoadingScene();
  GraphicSettingManager::CreateWithoutTemplate(managerContainer);
  SoundManager::CreateWithTemplate(SoundManager::Template, managerContainer);
  NetworkTimeSynchronizer::CreateWithoutTemplate(managerContainer);
  AdManager::CreateWithoutTemplate(managerContainer);
  NetworkManager::CreateWithoutTemplate(managerContainer);
  // TODO(quests/notifications): NotificationManager2, and its Init at every load.
  CreateUserChatManager();
  Admin::CreateWithoutTemplate(managerContainer);
}

void ManagerInitializer::CreateSNGManager() {
  if (!SNGManager::SngOn()) return;
  SNGManager::CreateWithoutTemplate(managerContainer);
  // TODO(social): ThumbnailManager.
  hasSocialManager = true;
}

void ManagerInitializer::DestroySNGManager() {
  if (std::exchange(hasSocialManager, false)) SNGManager::Instance()->Destroy();
}

void ManagerInitializer::CreateUserChatManager() {
  if (UserChatManager::UserChatOn()) UserChatManager::CreateWithoutTemplate(managerContainer);
}

}  // namespace pt
