/*
 * Chooses an ad network once and forwards calls to it. Init creates and initializes the platform
 * object, OnUpdate ticks it so that its stored callbacks get run, and OnDestroy releases the held
 * ad. Until Init has run, a showing is answered with an error and the other forwarded calls do
 * nothing.
 */
#include "online/ads/AdManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "foundation/preferences/PrefsKeys.h"
#include "online/ads/AdGoogle.h"
#include "online/ads/AdYandex.h"
#include "online/ads/StandInAdPopup.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/StandInAds.h"
#include "platform/storage/Preferences.h"
#include "ui/hud/MainUI.h"

namespace pt {

REGISTER_COMPONENT(AdManager);

// Defined here because the header only declares AdMediationPlatform, and the unique_ptr needs the
// full type to delete it.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

// Either the language chosen in the game or that of the device is enough.
bool AdManager::IsRussian() {
  return Preferences::GetInt(PrefsKeys::LANGUAGE) == static_cast<int>(SystemLanguage::Russian) ||
         Device::Language() == SystemLanguage::Russian;
}

void AdManager::Init() {
  // Both OnStart and CreateAndLoadAd may call this, so only the first call may pick a platform. A
  // later change of language therefore doesn't switch networks.
  if (adPlatform) return;
  if (IsRussian()) {
    adPlatform = std::make_unique<AdYandex>();
    if (Runtime::IsDebugBuild()) Log::Info("---AdYandex Initialize---");
  } else {
    adPlatform = std::make_unique<AdGoogle>();
    if (Runtime::IsDebugBuild()) Log::Info("Initialize: google");
  }
  // Set before Initialize, so the card opener is in place when the network starts.
  StandInAds::Instance().showCard = StandInAdPopup::Open;
  adPlatform->Initialize();
}

void AdManager::OnStart() {
  if (InitializeOnStart) Init();
}

void AdManager::OnUpdate() {
  if (adPlatform) adPlatform->Tick();
}

void AdManager::OnDestroy() {
  if (adPlatform) adPlatform->Destroy();
}

void AdManager::CreateAndLoadAd() {
  // The start sequence may ask before this manager's own start hook has run.
  if (InitializeOnStart) Init();
  if (adPlatform) adPlatform->LoadAd();
}

void AdManager::ShowRewardedAd(Action<> onSuccessWatchRewardVideo, Action<const std::string&> onError) {
  // Callers cover the screen until they get an answer.
  if (!adPlatform) return onError("ad_not_ready");
  // Requests turned away above aren't counted as attempts.
  AnalyticsManager::LogEvent("ad_attempts", true);
  if (const auto hud = MainUI::Find()) hud->StopUpgrade();
  adPlatform->ShowRewardedAd(std::move(onSuccessWatchRewardVideo), std::move(onError));
}

void AdManager::CloseWaitingPopup() { AdMediationPlatform::CloseWaitingPopup(); }

void AdManager::HandleUserEarnedRewardByHouseAd() {
  if (adPlatform) adPlatform->HandleUserEarnedRewardByHouseAd();
}

void AdManager::TestAdNoFill() {
  if (adPlatform) adPlatform->AddNoFillCount();
}

}  // namespace pt
