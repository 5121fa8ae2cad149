#pragma once

// A cat's voice and its nearby sound effects. It sits on the skin, beside the animator, whose clips cue the
// voice.

#include <string>

#include "foundation/catalogue/CatRows.h"
#include "platform/audio/AudioSource.h"
#include "ui/sound/SoundClips.h"

namespace pt {

class CatSound : public Component {
 public:
  void Init(Ref<AudioSource> voiceSource, Ref<AudioSource> localSource, CatSoundType soundType);

  void PlayCatSound(const std::string& sfxName);
  void PlayLocalSound(SfxClip clip);

 private:
  Ref<AudioSource> audioSource_cat;
  Ref<AudioSource> audioSource_local;
  CatSoundType catSoundType = CatSoundType::normal;
};

}  // namespace pt
