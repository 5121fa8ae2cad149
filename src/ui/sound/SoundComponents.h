#pragma once

// The small components through which layouts and models make sounds.

#include <vector>

#include "platform/audio/AudioSource.h"
#include "ui/sound/SoundClips.h"

namespace pt {

// Gives a button another click than the usual one, and a pop.
class PlayClickFx : public Component {
 public:
  SfxClip clickClip = SfxClip::Click_OK;
  bool showAnimation = true;
  float enlargeScale = 1.2f;
  float duration = 0.1f;

  RECORD_FIELDS(clickClip, showAnimation, enlargeScale, duration)

  void PlaySfx();
};

class PlaySfx : public Component {
 public:
  SfxClip clip = SfxClip::Click_OK;

  RECORD_FIELDS(clip)

  void Play() const;
};

// Plays each effect its delay after the start.
class SequentialSoundPlayer : public Component {
 public:
  std::vector<SfxClip> soundFX;
  std::vector<float> delayTime;

  RECORD_FIELDS(soundFX, delayTime)

 protected:
  void OnStart() override;
};

// A sound of the scenery, such as the waterfall, that follows the effects switch.
class LocalAudioSource : public Component {
 public:
  Bound<AudioSource> audioSource{this, ""};

  void PlaySound(bool on) { on ? audioSource->Play() : audioSource->Stop(); }

 protected:
  void OnStart() override;
};

}  // namespace pt
