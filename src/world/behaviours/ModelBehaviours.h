#pragma once

#include "platform/base/Action.h"
#include "platform/base/Record.h"
#include "platform/scene/Component.h"

// The small components that a model's template carries, and that its clips call by event.
namespace pt {

class Animator;
class ParticleSystem;

// Removes a mesh that only helps to lay out the scene.
class HidemeshOnGame : public Component {
 protected:
  void OnStart() override { object().Destroy(); }
};

// Starts the animator's state part of the way through, so that copies of one model move out of step.
class AniRandomStarter : public Component {
 public:
  float skip_min = 0;
  float skip_max = 1;
  RECORD_FIELDS(skip_min, skip_max)

 protected:
  void OnStart() override;
};

// Beside an Animator: passes on the event "FishDrop", when the catch falls off the line. A cat hangs under no
// seat and so has no bucket listening; its catch goes to the bucket that it sits beside.
class AnimationEventRelay : public Component {
 public:
  Action<> onPlay;

  void FishDrop();

 protected:
  void OnCreate() override;
};

// The bucket that a fish leaps into whenever the relay under the same parent reports a catch.
class EffectFishingBucket : public Component {
 public:
  void Play();
  void PlayWaterFx();

 protected:
  void OnStart() override;

 private:
  Bound<Animator> fish{this, "fish", Need::Optional};
  Bound<ParticleSystem> waterFx{this, "waterFx"};
};

// On the bucket's fish: splashes at the event "OnFishSuccess".
class EffectFish : public Component {
 public:
  void OnFishSuccess();

 protected:
  void OnCreate() override;
};

// Gives the swing's rider a squeal at the event "MakeCatSound".
class EffectSpinningSwing : public Component {
 public:
  void MakeCatSound();

 protected:
  void OnCreate() override;
};

}  // namespace pt
