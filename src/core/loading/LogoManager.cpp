/*
 * Plays the title sequence over the island, or skips it on request. StartLogoAnimation picks the
 * sprite and starts LogoSequence, which waits for a usable save, cuts to the logo camera and lets
 * the fade, the title's tweens and the blur run side by side for ShowDuration. Only then does it
 * hide both layers and call onInit.
 */
#include "core/loading/LogoManager.h"

#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Device.h"
#include "platform/ui/ScreenCapture.h"
#include "ui/localization/Locale.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraEvent.h"

namespace pt {
namespace {

constexpr float PopSeconds = 0.7f;
constexpr float PopStartScale = 0.6f;
constexpr float LeaveSeconds = 0.5f;
constexpr float LeaveRise = 120;
// The blur is a small copy of the island's picture, which grows as the blur clears.
constexpr float BlurriestScale = 0.06f;
constexpr float SharpestScale = 0.2f;
constexpr float BlurFadeShare = 0.3f;

Sprite LogoFor(SystemLanguage language) {
  const Sprite own = Sprite::FromKey(Format("Logo.{0}", language));
  return own ? own : Sprite::FromKey("Logo.English");
}

bool IsSaveUsable() {
  return PlayData::flags().isDataLoadedSuccesful && !PlayData::flags().isLocalSaveRestricted;
}

}  // namespace

REGISTER_COMPONENT(LogoManager);

bool& LogoManager::needToHideLogo() {
  static ProcessState<bool> flag;
  return *flag;
}

void LogoManager::StartLogoAnimation(Action<> onInit) {
  // Reading the flag also clears it, so one request skips one logo. onInit still runs on this
  // path, but through After rather than inside this call.
  if (std::exchange(needToHideLogo(), false)) {
    HideLogo();
    After(0, onInit);
    return;
  }
  logoImage->SetSprite(LogoFor(Locale::currentLanguage()));
  Log::Warning(Format("{0}", Device::Language()));
  // The island would otherwise show for a frame before the logo does.
  whiteScreen.SetActive(IsSaveUsable());
  StartRoutine(LogoSequence(std::move(onInit)));
}

Routine LogoManager::LogoSequence(Action<> onInit) {
  co_await Until(IsSaveUsable);
  const Ref<CameraEvent> events = CameraController::CamEvent();
  events->SetEventCamBeforeLogoStart();
  CameraController::Instance()->EnterEvent(events->LogoStart(), BlendStyle::Cut);
  FadeScreen(0, FadeDuration);
  back.SetActive(true);
  PlayLogoAni();
  // Linear easing takes the strength evenly from 1 to 0, ending together with the wait below.
  Tween::Over(this, ShowDuration, [this](float done) { BlurIsland(1 - done); }).SetEase(Ease::Linear);
  co_await Seconds(ShowDuration);
  HideLogo();
  HideWhiteSpace();
  onInit();
}

void LogoManager::PlayLogoAni() {
  logo->transform().SetLocalScale(PopStartScale);
  logo->transform().ScaleTo(1, PopSeconds).SetEase(Ease::OutBack);
  // The delay is 2.5 - 0.5 = 2 seconds, so the title finishes leaving just as the sequence hides
  // it.
  logo->FadeTo(0, LeaveSeconds).SetDelay(ShowDuration - LeaveSeconds);
  logo->AnchoredMoveTo({0, LeaveRise}, LeaveSeconds)
      .SetEase(Ease::InQuad)
      .SetDelay(ShowDuration - LeaveSeconds);
}

void LogoManager::BlurIsland(float strength) {
  // Strength 1 captures at a scale of 0.06, 0.5 at 0.13 and 0 at 0.2.
  blurImage->SetPicture(
      ScreenCapture::World(std::lerp(SharpestScale, BlurriestScale, strength)).Blurred(1, 2));
  // Opaque until the strength falls below 0.3, which is the last 0.75 seconds; at 0.15 the alpha
  // is 0.5.
  blurImage->SetAlpha(std::min(strength / BlurFadeShare, 1.0f));
}

}  // namespace pt
