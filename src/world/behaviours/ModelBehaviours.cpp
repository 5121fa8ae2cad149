/*
 * Links events in a model's animation clips to sounds, splashes and further animations, mostly
 * through ListenTo as each component is created. A catch runs from the relay's FishDrop to a
 * bucket's Play, which starts the fish; the fish's own event then leads back through EffectFish to
 * the bucket's water effect.
 */
#include "world/behaviours/ModelBehaviours.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scenes.h"
#include "ui/sound/SoundManager.h"

namespace pt {
namespace {

// A cat swings its catch to its right.
const Vec3 BucketSide{1.4f, 0, 0};
constexpr float BucketReach = 3;

// Without an Animator found by the search up the parents nothing is registered, and the event
// passes unheard.
template <class Listener, class Method>
void ListenTo(const std::string& event, Listener* listener, Method method) {
  if (const auto animator = listener->template GetComponentInParent<Animator>()) {
    animator->Event(event).Add(listener, method);
  }
}

}  // namespace

REGISTER_COMPONENT(HidemeshOnGame);
REGISTER_COMPONENT(AniRandomStarter);
REGISTER_COMPONENT(AnimationEventRelay);
REGISTER_COMPONENT(EffectFishingBucket);
REGISTER_COMPONENT(EffectFish);
REGISTER_COMPONENT(EffectSpinningSwing);

void AniRandomStarter::OnStart() {
  const Ref<Animator> animator = GetComponent<Animator>();
  // With the default range of 0 to 1, copies can start anywhere in the state.
  if (animator) animator->Play(std::string(animator->stateName()), Random::Range(skip_min, skip_max));
}

void AnimationEventRelay::OnCreate() { ListenTo("FishDrop", this, &AnimationEventRelay::FishDrop); }

void AnimationEventRelay::FishDrop() {
  // A bucket that bound itself in OnStart takes the catch, and the search below is skipped.
  if (onPlay) return onPlay();
  const auto away = [this](const Ref<EffectFishingBucket>& bucket) {
    return glm::distance(bucket->transform().position(), transform().TransformPoint(BucketSide));
  };
  const std::vector<Ref<EffectFishingBucket>> buckets = FindAllOfType<EffectFishingBucket>();
  const auto nearest = std::ranges::min_element(buckets, {}, away);
  // The list may be empty, so the end test comes first. Of buckets 2 and 5 units from the point
  // beside the cat, the one at 2 plays; if the nearest is 3 or more away, none does.
  if (nearest != buckets.end() && away(*nearest) < BucketReach) (*nearest)->Play();
}

void EffectFishingBucket::OnStart() {
  // Outside the scene "main" the bucket stays unbound, which leaves a relay there to its search by
  // distance.
  if (Scenes::current() != "main" || !object().parent()) return;
  if (const auto relay = object().parent()->GetComponentInChildren<AnimationEventRelay>()) {
    relay->onPlay.Set(this, &EffectFishingBucket::Play);
  }
}

void EffectFishingBucket::Play() {
  if (!fish) return Log::Warning("<color=red>EffectFishingBucket animator fish is null!</color>");
  fish->SetEnabled(true);
  fish->Play("Fish");
}

void EffectFishingBucket::PlayWaterFx() { waterFx->Play(); }

void EffectFish::OnCreate() { ListenTo("OnFishSuccess", this, &EffectFish::OnFishSuccess); }

void EffectFish::OnFishSuccess() {
  if (const auto bucket = GetComponentInParent<EffectFishingBucket>()) bucket->PlayWaterFx();
}

void EffectSpinningSwing::OnCreate() { ListenTo("MakeCatSound", this, &EffectSpinningSwing::MakeCatSound); }

void EffectSpinningSwing::MakeCatSound() {
  SoundManager::PlaySound(SoundManager::GetCatSoundClip("cat_springRide#normal"), transform().position(),
                          true);
}

}  // namespace pt
