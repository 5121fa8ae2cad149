#pragma once

// A decoration with a show, which the player starts with a button over it: once, or until it is switched off.
// Its template lists the handlers that start the show and those that end it.

#include "ui/sound/SoundClips.h"
#include "world/decorations/ActionDecoItem.h"

namespace pt {

class AudioSource;
class Button;
class Cat;
class CatAnimator;
class Widget;

NAMED_ENUM(InteractionType, Action, OneTime, Switch);

class InteractionDecoItem : public ActionDecoItem {
 public:
  InteractionType interactionType = InteractionType::Action;
  // The handlers below, named without their StartEvent_ and EndEvent_.
  std::vector<std::string> startEvent;
  std::vector<std::string> endEvent;
  // In seconds: the length of a one-time show from when its cat sits down, and how long it waits for the cat.
  float playTime = 30;
  float timeOut = 30;
  float musicVideoGameAnimationClipDuration = 7.467f;
  BGMClip bgm = BGMClip::None;
  // Otherwise the sound waits for the cat.
  bool playBGMImmediately = false;
  std::string skyBoxTemplate;
  // Weather, which hangs from the camera so that it is seen all over the island.
  std::string effectParticle;
  Vec3 effectParticleLocalPosition{1.3f, 14.7f, 52.3f};
  Vec3 effectParticleLocalRotation{-2.6f, -87.2f, 43.4f};
  Vec3 effectParticleLocalScale{1};

  RECORD_FIELDS(ActivityAnim, interactionType, startEvent, endEvent, playTime, timeOut,
                musicVideoGameAnimationClipDuration, bgm, playBGMImmediately, skyBoxTemplate, effectParticle,
                effectParticleLocalPosition, effectParticleLocalRotation, effectParticleLocalScale)

  // The animators below the root's, which follow it.
  std::vector<Ref<Animator>> subAnimators;

  // Shows the button that fits the state of the show, if any does.
  void ShowUI();
  void HideUI();
  void ShowCanvasGroup();
  void HideCanvasGroup();

  void Play();
  void On();
  void Off();
  // Cuts a one-time show short.
  void Interrupt() { interrupt = true; }
  void StartDecoModify() override;

  // For the cats.
  void StartAnimation() { isAnimationStarted = true; }
  void EndEvent_HideWaitIcon();
  bool IsMusicVideoGame() const;
  void UpdateMusicVideoGameResult();
  // The cat's own routine awaits it, and the decoration may be gone by its end.
  static Routine PlayMusicVideoGameResultAnimation(Ref<InteractionDecoItem> deco, Ref<CatAnimator> animator);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  bool InitDecoCollider();
  void PlayButtonClick();
  void OnButtonClick();
  void OffButtonClick();
  void ActivateInteractionItem();
  void DeactivateInteractionItem();
  bool IsShowRunning();
  Routine TimeShow();
  void EndShow();
  void ResetStatus();

  // The handlers, in InteractionDecoEvents.cpp.
  void RunEvents(const std::vector<std::string>& handlers);
  void StartSound(Action<> start);
  Routine AfterAnimationStarts(Action<> action);
  void StartEvent_ShowWaitIcon();
  void StartEvent_CallCat();
  void StartEvent_TakeAllSeats();
  void EndEvent_ReturnAllSeats();
  void StartEvent_PlayBGMOneTime();
  void StartEvent_PlayBGM();
  void EndEvent_StopBGM();
  void StartEvent_PlayAudio();
  void EndEvent_StopAudio();
  void StartEvent_ChangeSkyBox();
  void EndEvent_RevertSkyBox();
  void StartEvent_PlayEffectParticle();
  void EndEvent_StopEffectParticle();
  void StartEvent_RoseOpen();
  void EndEvent_RoseClose();

  Ref<Widget> canvasGroup;
  Ref<Button> playButton;
  Ref<Button> onButton;
  Ref<Button> offButton;
  Ref<SceneObject> waitIcon;
  Ref<AudioSource> audioSource;
  Ref<SceneObject> effectParticleInstance;
  std::vector<Ref<Cat>> eventCats;
  RoutineHandle showTimer;
  RoutineHandle pendingSound;
  bool interrupt = false;
  bool isAnimationStarted = false;
  bool musicVideoGameResult = false;
  bool musicVideoResultAnimationEnd = false;
};

}  // namespace pt
