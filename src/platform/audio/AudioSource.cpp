/*
 * Keeps a list of playbacks, each with its own position and perhaps a voice. Begin adds one,
 * OnLateUpdate advances and steers them and removes those that have run out, and Stop drops them
 * all. The voice is null when the device gives none; the playback then runs its course just the
 * same.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioDevice.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);

void AudioSource::OnBuilt() {
  if (!clipPath.empty()) clip = AudioClip::Load(clipPath);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // Only the main playback is replaced; one-shots carry on.
  std::erase_if(playbacks, [](const Playback& playback) { return !playback.isOneShot; });
  Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& shot, float volumeScale) { Begin(shot, volumeScale, true); }

Tween AudioSource::FadeTo(float endVolume, float seconds) {
  return Tween::To(
      this, [this] { return volume; }, [this](float value) { volume = value; }, endVolume, seconds);
}

void AudioSource::Begin(const AudioClipRef& sound, float volumeScale, bool isOneShot) {
  // An inactive source adds nothing, so isPlaying() doesn't change.
  if (!sound || !isActiveAndEnabled()) return;
  playbacks.push_back({sound, AudioDevice::Instance().NewVoice(sound), volumeScale, 0, isOneShot});
  Steer(playbacks.back());
}

void AudioSource::OnLateUpdate() {
  for (Playback& playback : playbacks) {
    // Position counts seconds of the clip, not of the game: at pitch 1.5 a clip of 3 seconds is
    // over after 2.
    playback.position += Time::Delta() * pitch;
    Steer(playback);
  }
  std::erase_if(playbacks, [this](const Playback& playback) {
    // The position of a looping playback keeps rising past the clip's length, so switching `loop`
    // off ends it at the next update if it has already played through once.
    if ((loop && !playback.isOneShot) || playback.position < playback.clip->length) return false;
    // Dropping the last reference to the voice here would cut off a tail that the device hasn't
    // played yet.
    AudioDevice::Instance().LetRingOut(playback.voice);
    return true;
  });
}

void AudioSource::Steer(const Playback& playback) const {
  if (!playback.voice) return;
  VoiceSettings settings{volume * playback.volumeScale, pitch, loop && !playback.isOneShot};
  if (spatial) settings.place = {transform().position(), minDistance, maxDistance};
  playback.voice->Steer(settings);
}

void AudioListener::OnLateUpdate() {
  AudioDevice::Instance().Listen(transform().position(), transform().rotation());
}

}  // namespace pt
