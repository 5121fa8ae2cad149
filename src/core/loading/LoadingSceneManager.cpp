#include "core/loading/LoadingSceneManager.h"

#include "core/GameManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "online/auth/AuthenticationManager.h"
#include "online/game_services/GameServiceManager.h"
#include "platform/animation/AnimatorController.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

constexpr float PatienceOnline = 6;
constexpr float PatienceOffline = 3;

bool AreServicesReady() {
  return AnalyticsManager::IsInitialized() && AuthenticationManager::Instance()->loadDataInitialized;
}

}  // namespace

REGISTER_COMPONENT(LoadingSceneManager);

void LoadingSceneManager::OnStart() {
  Device::SetKeepAwake(true);
  versionText->SetText(Locale::Get("ui.version", GameData::GetVersionInfo()));
  ShowProgress(0);
  StartRoutine(LoadMainScene());
}

// It only saves time: a damaged catalogue or island is the main scene's to tell of, so it must not hold the
// loading here.
void LoadingSceneManager::ReadAhead() {
  // The ground first, which both reading threads can then serve while the game thread waits for it.
  try {
    GameManager::BuildGroundAhead();
  } catch (const std::exception& error) {
    // The island's own start reads the same files again, and tells the player of them.
    Log::Info(std::string("The island is not made ahead: ") + error.what());
  }
  // Every island has cats, and their clips are the largest file that it reads.
  Guard("reading the cats' clips ahead",
        [] { AnimatorController::ReadAhead(GameData::Instance().catAnimatorController); });
}

Routine LoadingSceneManager::LoadMainScene() {
  co_await NextFrame();
  GameServiceManager::Instance()->Init();
  Scenes::LoadHeld(GameManager::SceneName);
  while (Scenes::progress() < Scenes::HeldProgress) {
    ShowProgress(Scenes::progress());
    co_await NextFrame();
  }
  ShowProgress(1);
  float elapsedTime = Time::Delta();
  while (!AreServicesReady() &&
         elapsedTime <= (Device::IsNetworkReachable() ? PatienceOnline : PatienceOffline)) {
    co_await NextFrame();
    elapsedTime += Time::Delta();
  }
  Scenes::AllowActivation();
}

void LoadingSceneManager::ShowProgress(float progress) {
  progressText->SetText(Format("{0:0}%", progress * 100));
  progressBar->SetFillAmount(progress);
}

}  // namespace pt
