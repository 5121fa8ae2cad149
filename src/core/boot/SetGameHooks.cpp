// Fills in what the shared records ask of the game (GameHooks), once, before anything runs.

#include "cats/CatManager.h"
#include "core/admin/Admin.h"
#include "core/gold_buff/GoldBuffManager.h"
#include "foundation/utility/GameHooks.h"
#include "online/database/DBManager.h"
#include "quests/season/SeasonEventManager.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "ui/localization/ImageData.h"
#include "world/camera/CameraController.h"
#include "world/decorations/DecoManager.h"

namespace pt {

namespace {

[[maybe_unused]] const bool hooked = [] {
  GameHooks::isMyData = &SNGManager::IsMyData;
  GameHooks::totalCatGoldBonus = &CatManager::GetTotalCatGoldBonus;
  GameHooks::goldBuffBonus = &GoldBuffManager::GetGoldBuffBonus;
  GameHooks::decoGoldBonusForCloud = &DecoManager::GoldBonusForCloud;
  GameHooks::icon = &ImageData::Get;
  GameHooks::seasonEventPointIcon = [] {
    return SeasonEventManager::HasOwnLook() ? SeasonEventManager::Instance()->seasonEventPointKey()
                                            : std::string();
  };
  GameHooks::costumeRotationInfo = []() -> const ShopCostumeRotationInfo* {
    const Ref<ShopManager> shop = ShopManager::Find();
    return shop ? &shop->costumeRotationInfo : nullptr;
  };
  GameHooks::isDeveloperView = &Admin::IsOn;
  GameHooks::isDevDatabase = [] { return DBManager::Instance() && DBManager::Instance()->isDevMode; };
  GameHooks::normalCamera = [] { return &CameraController::Instance()->normalCam->transform(); };
  return true;
}();

}  // namespace

}  // namespace pt
