/*
 * Turns a scheduled period into a Halloween look that the player can switch. Receive hands the
 * period to the living object, or makes one when the period is running; OnUpdate then compares the
 * period with eventOn and starts or ends the event when they differ. The bells call SetEffect,
 * which swaps sky and music together, and ending the event undoes a look that is still on before
 * the object destroys itself.
 */
#include "quests/events/HalloweenEventManager.h"

#include "core/boot/ManagerInitializer.h"
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "ui/sound/SoundManager.h"
#include "world/environment/EnvironmentManager.h"

namespace pt {
namespace {

constexpr float PollSeconds = 1;

}  // namespace

REGISTER_COMPONENT(HalloweenEventManager);

// The object belongs to the scene it is made in, and goes when that scene is loaded again.
void ManagerInitializer::CreateHalloweenEventManager(std::shared_ptr<PTEventInfo> info) {
  const Ref<SceneObject> object = Templates::Instantiate(HalloweenEventManager::Template);
  object->SetActive(true);
  object->GetComponent<HalloweenEventManager>()->SetEventData(std::move(info));
}

void HalloweenEventManager::Receive(std::shared_ptr<PTEventInfo> info) {
  if (instance) return instance->SetEventData(std::move(info));
  if (PTEventInfo::IsOnEvent(info.get())) ManagerInitializer::CreateHalloweenEventManager(std::move(info));
}

void HalloweenEventManager::OnCreate() {
  instance = this;
  // The bells stay hidden until a poll finds the period running and calls StartHalloween.
  baseObj.SetActive(false);
}

void HalloweenEventManager::OnStart() {
  bellOnBtn->onClick.Set(this, [this] { SetEffect(true); });
  bellOffBtn->onClick.Set(this, [this] { SetEffect(false); });
}

void HalloweenEventManager::OnUpdate() {
  // IsOnEvent answers false offline, so without this check a lost connection would end the event
  // and destroy the object.
  if (!PlayData::IsTutorialCompleteAll() || !NetworkManager::IsNetworkAvailable()) return;
  if (!cooldownChecker.CheckTime(PollSeconds, Time::UnscaledDelta())) return;
  const bool isOn = PTEventInfo::IsOnEvent(eventData.get());
  if (isOn && !eventOn)
    StartHalloween();
  else if (!isOn && eventOn)
    EndHalloween();
}

void HalloweenEventManager::OnDestroy() {
  // A newer object may already have put itself here in its OnCreate; clearing blindly would lose
  // it.
  if (instance.get() == this) instance = nullptr;
}

void HalloweenEventManager::StartHalloween() {
  eventOn = true;
  ShowBells();
  baseObj.SetActive(true);
}

void HalloweenEventManager::EndHalloween() {
  eventOn = false;
  // Sky and music live outside this object and would outlast it. With the look off, the main tune
  // is not started again.
  if (effectOn) SetEffect(false);
  baseObj.SetActive(false);
  object().Destroy();
}

void HalloweenEventManager::SetEffect(bool on) {
  effectOn = on;
  const Ref<EnvironmentManager> environment = EnvironmentManager::Instance();
  if (on) {
    // The callbacks capture the environment and not this object, which EndHalloween destroys right
    // after switching the look off.
    environment->ApplySkyBox(halloweenSkyTemplate,
                             {environment.get(), [environment] { environment->SetHalloweenSky(true); }});
    SoundManager::PlayBGMOneTime(BGMClip::BGM_21halloween, SoundStartMode::Immediately);
  } else {
    environment->RevertSkyBox({environment.get(), [environment] { environment->SetHalloweenSky(false); }});
    SoundManager::PlayBGM(BGMClip::BGM_main, SoundStartMode::Immediately);
  }
  ShowBells();
}

void HalloweenEventManager::ShowBells() {
  bellOnBtn.SetActive(!effectOn);
  bellOffBtn.SetActive(effectOn);
}

void HalloweenEventManager::Show() {
  // Back from a photo, the bells take taps again.
  canvasGroup->SetTouchable(true);
  canvasGroup->FadeTo(1, FadeInOutTime);
}

void HalloweenEventManager::Hide() {
  // Touch goes first, so that the bells take no taps while they are still fading.
  canvasGroup->SetTouchable(false);
  canvasGroup->FadeTo(0, FadeInOutTime);
}

}  // namespace pt
