// The handlers that a show is put together from.

#include <map>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/events/CatEventMoveManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"
#include "ui/sound/SoundManager.h"
#include "world/camera/CameraController.h"
#include "world/decorations/InteractionDecoItem.h"
#include "world/environment/EnvironmentManager.h"

namespace pt {
namespace {

constexpr float TuneVolume = 0.5f;
constexpr float UntilAnimationEnds = -1;

}  // namespace

// Runs the named handlers in the order of the list. An unknown name is logged and skipped, and the
// rest still run. A new handler needs an entry in this table before a show can list it.
void InteractionDecoItem::RunEvents(const std::vector<std::string>& handlers) {
  using Self = InteractionDecoItem;
  static const std::map<std::string_view, void (Self::*)()> byName{
      {"ShowWaitIcon", &Self::StartEvent_ShowWaitIcon},
      {"HideWaitIcon", &Self::EndEvent_HideWaitIcon},
      {"CallCat", &Self::StartEvent_CallCat},
      {"TakeAllSeats", &Self::StartEvent_TakeAllSeats},
      {"ReturnAllSeats", &Self::EndEvent_ReturnAllSeats},
      {"PlayBGMOneTime", &Self::StartEvent_PlayBGMOneTime},
      {"PlayBGM", &Self::StartEvent_PlayBGM},
      {"StopBGM", &Self::EndEvent_StopBGM},
      {"PlayAudio", &Self::StartEvent_PlayAudio},
      {"StopAudio", &Self::EndEvent_StopAudio},
      {"ChangeSkyBox", &Self::StartEvent_ChangeSkyBox},
      {"RevertSkyBox", &Self::EndEvent_RevertSkyBox},
      {"PlayEffectParticle", &Self::StartEvent_PlayEffectParticle},
      {"StopEffectParticle", &Self::EndEvent_StopEffectParticle},
      {"RoseOpen", &Self::StartEvent_RoseOpen},
      {"RoseClose", &Self::EndEvent_RoseClose},
  };
  for (const std::string& handler : handlers) {
    if (byName.contains(handler)) {
      (this->*byName.at(handler))();
    } else {
      Log::Error(actionDecoName + " lists an unknown event: " + handler);
    }
  }
}

void InteractionDecoItem::StartEvent_ShowWaitIcon() { waitIcon->SetActive(true); }
void InteractionDecoItem::EndEvent_HideWaitIcon() { waitIcon->SetActive(false); }

void InteractionDecoItem::StartEvent_CallCat() {
  if (!CanTakeSeat()) return Log::Error("StartEvent_CallCat: !CanTakeSeat()");
  // A music video show gives the cat a fixed length; any other passes the negative mark in its
  // place.
  const float time = IsMusicVideoGame() ? musicVideoGameAnimationClipDuration : UntilAnimationEnds;
  for (const Ref<Cat>& cat :
       CatManager::Instance()->GetNearestIdleCatsForInteractionDecoItem(*enterTransform, 1)) {
    cat->ai->MoveToInteractionDeco(this, time);
  }
}

void InteractionDecoItem::StartEvent_TakeAllSeats() {
  if (eventPoints.empty() || ActivityAnim == CatAnimState::actionDummy) return;
  // The cats are kept so that EndEvent_ReturnAllSeats can release them when the show ends.
  eventCats = CatEventMoveManager::CallEventCatForSSDeco(this, eventPoints, ActivityAnim, playTime);
}

void InteractionDecoItem::EndEvent_ReturnAllSeats() {
  // A switch can stay on for hours, so most of its audience has long since moved on.
  for (const Ref<Cat>& cat : std::exchange(eventCats, {})) {
    if (cat && cat->ai->attendedDeco.get() == this) cat->ai->UsingDecoModified(true);
  }
  for (const Ref<SceneObject>& seat : eventPoints) seat->SetActive(true);
}

// Without a tune nothing starts. Otherwise the sound starts at once or waits in pendingSound for
// the animation, so callers put everything that belongs to the start into the action.
void InteractionDecoItem::StartSound(Action<> start) {
  if (bgm == BGMClip::None) return;
  playBGMImmediately ? start() : StartRoutine(pendingSound, AfterAnimationStarts(std::move(start)));
}

// The action is taken by value because it has to live through the wait: a reference to the
// parameter of StartSound would be dangling by then.
Routine InteractionDecoItem::AfterAnimationStarts(Action<> action) {
  co_await Until([this] { return isAnimationStarted; });
  action();
}

void InteractionDecoItem::StartEvent_PlayBGMOneTime() {
  StartSound({this, [this] { SoundManager::PlayBGMOneTime(bgm, SoundStartMode::Immediately); }});
}

void InteractionDecoItem::StartEvent_PlayBGM() {
  StartSound({this, [this] { SoundManager::PlayBGM(bgm, SoundStartMode::Immediately); }});
}

void InteractionDecoItem::EndEvent_StopBGM() {
  // Ending goes back to the main tune instead of to silence. A show without a tune never replaced
  // it, so it isn't started over.
  if (bgm != BGMClip::None) SoundManager::PlayBGM(BGMClip::BGM_main, SoundStartMode::Immediately);
}

void InteractionDecoItem::StartEvent_PlayAudio() {
  StartSound({this, [this] {
                // Checked inside the action, so after a wait it is the setting at the actual start
                // that counts. The tune plays from a source on the decoration itself, which
                // repeated shows reuse.
                if (!SoundManager::IsBgmOn()) return;
                audioSource = object().GetOrAddComponent<AudioSource>();
                audioSource->clip = SoundManager::GetBGMClip(bgm);
                audioSource->volume = TuneVolume;
                audioSource->Play();
                if (!playBGMImmediately) SoundManager::SetBGMVolume(SoundVolume::Low);
              }});
}

void InteractionDecoItem::EndEvent_StopAudio() {
  // There is no source if the music was off, the show had no tune, or the first wait hasn't ended.
  if (audioSource) audioSource->Stop();
}

void InteractionDecoItem::StartEvent_ChangeSkyBox() {
  if (!skyBoxTemplate.empty()) EnvironmentManager::Instance()->ApplySkyBox(skyBoxTemplate);
}

void InteractionDecoItem::EndEvent_RevertSkyBox() { EnvironmentManager::Instance()->RevertSkyBox(); }

void InteractionDecoItem::StartEvent_PlayEffectParticle() {
  if (effectParticle.empty()) return;
  // Removes an effect still running, since the new one takes over the only reference to it. The
  // effect hangs under the camera, so its pose is relative to the view and moves along with it.
  EndEvent_StopEffectParticle();
  const Ref<SceneObject> camera = &CameraController::Instance()->normalCam->object();
  effectParticleInstance = Templates::Instantiate(effectParticle, camera, [this](SceneObject& weather) {
    weather.SetLocalPose(effectParticleLocalPosition, FromEuler(effectParticleLocalRotation),
                         effectParticleLocalScale);
  });
}

void InteractionDecoItem::EndEvent_StopEffectParticle() {
  // The reference is cleared as the effect is destroyed, so stopping twice, or before any start,
  // does nothing.
  if (effectParticleInstance) std::exchange(effectParticleInstance, nullptr)->Destroy();
}

void InteractionDecoItem::StartEvent_RoseOpen() { actionDecoAnimator->SetTrigger("open"); }
void InteractionDecoItem::EndEvent_RoseClose() { actionDecoAnimator->SetTrigger("close"); }

}  // namespace pt
