/*
 * Plays a cat's voice when its animation cues it, and other effects through a second source. Init
 * has to come first: it hands over both sources and ties PlayCatSound to the animator's event. A
 * play call does nothing while its source is missing or sound effects are off.
 */
#include "cats/talk/CatSound.h"

#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "ui/sound/SoundManager.h"

namespace pt {
namespace {

// A purr that changed its pitch on every round would sound like a different cat.
constexpr std::string_view SteadyPurr = "cat_rub00_onGoing_loop";
constexpr std::string_view Greeting = "cat_interaction_ready";
constexpr int GreetingCount = 3;
constexpr float PitchRange = 0.1f;

}  // namespace

void CatSound::Init(Ref<AudioSource> voiceSource, Ref<AudioSource> localSource, CatSoundType soundType) {
  audioSource_cat = voiceSource;
  audioSource_local = localSource;
  catSoundType = soundType;
  object().RequireComponent<Animator>()->Event("PlayCatSound").Set(this, &CatSound::PlayCatSound);
}

void CatSound::PlayCatSound(const std::string& sfxName) {
  if (!audioSource_cat || !SoundManager::IsSfxOn()) return;
  RandomStream& dice = Random::Visual();
  // The pitch lands between 0.9 and 1.1. The steady purr keeps whatever pitch the source had last.
  if (sfxName != SteadyPurr) audioSource_cat->pitch = dice.Range(1 - PitchRange, 1 + PitchRange);
  // A greeting gets a take number: a draw of 2 gives "cat_interaction_ready02", and the sound type
  // follows after a "#".
  const std::string voice =
      sfxName == Greeting ? Format("{0}0{1}", sfxName, dice.Range(0, GreetingCount)) : sfxName;
  audioSource_cat->PlayOneShot(SoundManager::GetCatSoundClip(Format("{0}#{1}", voice, catSoundType)));
}

void CatSound::PlayLocalSound(SfxClip clip) {
  if (audioSource_local && SoundManager::IsSfxOn())
    audioSource_local->PlayOneShot(SoundManager::GetSfxClip(clip));
}

}  // namespace pt
