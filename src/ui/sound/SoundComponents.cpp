/*
 * Hands the sound requests of scene objects to SoundManager, which checks the effects switch;
 * LocalAudioSource owns its source and checks the switch itself, once at its start.
 */
#include "ui/sound/SoundComponents.h"

#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/sound/SoundManager.h"

namespace pt {

REGISTER_COMPONENT(PlayClickFx);
REGISTER_COMPONENT(PlaySfx);
REGISTER_COMPONENT(SequentialSoundPlayer);
REGISTER_COMPONENT(LocalAudioSource);

void PlayClickFx::PlaySfx() {
  SoundManager::PlaySfx(clickClip);
  if (!showAnimation) return;
  // Finishes a pop still under way, so that a quick second press grows from scale 1 and not from
  // halfway.
  Tweens::Complete(this);
  Tween::Sequence(this)
      .Append(transform().ScaleTo(enlargeScale, duration))
      .Append(transform().ScaleTo(1, duration));
}

void PlaySfx::Play() const { SoundManager::PlaySfx(clip); }

void SequentialSoundPlayer::OnStart() {
  // One index reads both lists, so unequal lengths play nothing at all.
  if (soundFX.size() != delayTime.size()) return Log::Error("length of sound and delaytime is not match");
  for (size_t i = 0; i < soundFX.size(); ++i)
    After(delayTime[i], [clip = soundFX[i]] { SoundManager::PlaySfx(clip); });
}

void LocalAudioSource::OnStart() {
  if (SoundManager::IsSfxOn()) PlaySound(true);
}

}  // namespace pt
