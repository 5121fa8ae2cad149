#pragma once

// The beach of the catch game, far out at sea: the sandbank, the cat in its paw glove, the flying treats and
// junk, and their effects. The main camera looks at it from the mini-game's place; the stage sets itself
// before the camera so that it is seen from a little above, and fits the picture to the window.
//
// Places on the stage are in its own measure: the cat sits at the origin facing the camera, y is up and +z
// runs away from the camera towards the horizon.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace pt {

class AudioSource;
class Cat;
class CatData;
class ParticleSystem;
class SceneObject;

class CatchStage {
 public:
  // One thing that flies: it holds every look of its kind and shows one at a time.
  struct Flyer {
    Ref<SceneObject> object;
    std::vector<Ref<SceneObject>> looks;
  };

  CatchStage() = default;
  CatchStage(const CatchStage&) = delete;
  CatchStage& operator=(const CatchStage&) = delete;
  ~CatchStage();

  // Builds the beach with a cat of this kind, wearing these parts; an empty kind leaves the sand bare.
  void Build(const std::string& catKind, const std::vector<std::string>& costumes);
  // Every frame: stands before the main camera and fits its picture.
  void Follow();
  void Tear();

  // The main camera sees the stage through a flat lens while it plays.
  static void UseFlatLens(bool on);

  Flyer MakeFlyer(bool good);
  void ShowLook(Flyer& flyer, int look) const;
  static int LookCount(bool good);
  void Place(const Flyer& flyer, Vec3 at, Quat turn) const;

  // Where a flight ends: just in front of the cat's mouth.
  Vec3 Mouth() const;
  // The glove's middle; the mouth when there is no glove.
  Vec3 Paw() const;
  // In screen pixels from the bottom left.
  Vec2 ToScreen(Vec3 local) const;

  // The cat's states, played at once.
  void Play(const std::string& state, float fade = 0.05f);
  // The cat holds still for a moment, as a swing lands.
  void HitStop(float seconds);
  void PauseAnim();
  void ResumeAnim();
  // The whole beach jolts, as junk hits the cat.
  void Shake(float seconds);
  void Tick(float dt);
  void PlayHitFx(Vec3 at);
  void PlayCatHitFx(Vec3 at);
  // Hearts from the mouth as a treat goes down.
  void PlayEatFx(Vec3 at);
  void ShowDizzy(bool shown);
  void PlayCatSound();

  Ref<Cat> cat;

 private:
  void SetCatCostume(const std::vector<std::string>& costumes);
  void InitFx();
  void InitCatSound();
  Ref<ParticleSystem> MakeEffect(const std::string& path, Ref<SceneObject> parent);
  Vec3 ToLocal(Vec3 world) const;

  Ref<SceneObject> root;
  Ref<SceneObject> glove;
  Ref<SceneObject> head;
  Ref<ParticleSystem> hitFx;
  Ref<ParticleSystem> catHitFx;
  Ref<ParticleSystem> eatFx;
  Ref<ParticleSystem> dizzyFx;
  Ref<AudioSource> catAudio;
  std::vector<std::string> catSounds;
  float holdTimer = 0;
  float shakeTimer = 0;
  float shakeSeconds = 0;
};

}  // namespace pt
