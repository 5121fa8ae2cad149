/*
 * Fills the screen shown while travelling between islands and drives the load of the main scene
 * behind it. OnCreate sets the texts, the icon and an empty bar; OnStart then runs one routine
 * that starts a held load and, once a frame, shows its progress and looks again for the owner's
 * picture. When the load reaches the held mark, the routine lets the scene open.
 */
#include "social_screens/visit/SNGLoadingSceneManager.h"

#include "core/GameManager.h"
#include "core/loading/LogoManager.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scenes.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "ui/localization/Locale.h"

namespace pt {

REGISTER_COMPONENT(SNGLoadingSceneManager);

std::string SNGLoadingSceneManager::ProgressText(float progress) {
  if (progress >= Scenes::HeldProgress) return "100%";
  return Format("{0:0}%", progress * 100);
}

// The sentence and the picture are there from the scene's first drawn frame.
void SNGLoadingSceneManager::OnCreate() {
  SetThumbnail(true);
  if (SNGManager::IsMyData()) {
    descText->SetText(Locale::Get("ui.loading.sngTransferHome"));
    // A negative x scale mirrors the icon, so it faces the other way on the trip home.
    airplaneIcon->transform().SetLocalScale({-1, 1, 1});
  } else {
    const std::optional<FriendInfo> owner = SNGManager::visitFriendInfo();
    descText->SetText(Locale::Get("ui.loading.sngTransfer", owner ? owner->Nickname() : std::string()));
    airplaneIcon->transform().SetLocalScale({1, 1, 1});
  }
  progressText->SetText(ProgressText(0));
  progressBar->SetFillAmount(0);
  LogoManager::needToHideLogo() = true;
}

void SNGLoadingSceneManager::OnStart() { StartRoutine(LoadMainScene()); }

// The request passes no callbacks, so the picture arrives through the cache: LoadMainScene calls
// this each frame until it is found, and thumbnailInited then ends the search.
void SNGLoadingSceneManager::SetThumbnail(bool first) {
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  if (thumbnailInited || !pictures) return;
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  const std::string uid =
      SNGManager::IsMyData() ? (auth ? auth->UserId() : std::string()) : SNGManager::FriendUid();
  if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(uid)) {
    thumbnailImage->SetSprite(cached->tex);
    thumbnailImage->object().SetActive(true);
    thumbnailInited = true;
    return;
  }
  if (first) pictures->GetThumbnail(uid, false, {}, {});
}

Routine SNGLoadingSceneManager::LoadMainScene() {
  co_await NextFrame();
  Scenes::LoadHeld(GameManager::SceneName);
  for (;;) {
    // An error over the picture is only logged, so the loop still reaches AllowActivation and the
    // trip goes on.
    try {
      SetThumbnail(false);
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
    const float progress = Scenes::progress();
    progressText->SetText(ProgressText(progress));
    // A held load waits at HeldProgress, short of 1, so the bar is filled there to agree with the
    // 100% text.
    progressBar->SetFillAmount(progress >= Scenes::HeldProgress ? 1 : progress);
    if (progress >= Scenes::HeldProgress) Scenes::AllowActivation();
    co_await NextFrame();
  }
}

}  // namespace pt
