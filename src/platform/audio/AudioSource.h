#pragma once

// Plays clips from its object. Playback is timed by the game's clock, so it behaves the same without a sound
// device. Disabling the source silences it.

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace pt {

class Voice;

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  // For files: the resource path that `clip` is loaded from.
  std::string clipPath;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  // A spatial source is heard from its direction, and fades to nothing between the two distances.
  bool spatial = false;
  float minDistance = 10;
  float maxDistance = 50;

  RECORD_FIELDS(clipPath, volume, pitch, loop, playOnEnable, spatial, minDistance, maxDistance)

  // Starts `clip` from its beginning.
  void Play();
  // Plays over whatever else the source is playing. A missing clip is silent.
  void PlayOneShot(const AudioClipRef& shot, float volumeScale = 1);
  // Ends the one-shots too.
  void Stop() { playbacks.clear(); }
  bool isPlaying() const { return !playbacks.empty(); }

  Tween FadeTo(float endVolume, float seconds);

 protected:
  void OnBuilt() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateUpdate() override;

 private:
  struct Playback {
    AudioClipRef clip;
    std::shared_ptr<Voice> voice;
    float volumeScale = 1;
    float position = 0;
    bool isOneShot = false;
  };

  void Begin(const AudioClipRef& sound, float volumeScale, bool isOneShot);
  void Steer(const Playback& playback) const;

  std::vector<Playback> playbacks;
};

// Where spatial sources are heard from.
class AudioListener : public Component {
 protected:
  void OnLateUpdate() override;
};

}  // namespace pt
