#pragma once

// A cat's voice and its nearby sound effects. It sits on the skin, beside the animator.
// TODO(cats/talk): playing them, and the clips' PlayCatSound events.

#include "foundation/catalogue/CatRows.h"
#include "platform/audio/AudioSource.h"
#include "ui/sound/SoundClips.h"

namespace pt {

class CatSound : public Component {
 public:
  void Init(Ref<AudioSource> voiceSource, Ref<AudioSource> localSource, CatSoundType soundType) {}
  void PlayLocalSound(SfxClip clip) {}
};

}  // namespace pt
