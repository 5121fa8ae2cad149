#pragma once

// Plays the music, the effects and the island's ambient loop. Every request obeys the player's two switches,
// and is silent before Initialize or without the manager, so the operations are static and always safe to
// call.

#include <map>
#include <string>

#include "foundation/singletons/PersistentSingleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ObjectPool.h"
#include "ui/sound/SoundClips.h"

namespace pt {

class Button;

class SoundManager : public PersistentSingleton<SoundManager> {
 public:
  static constexpr std::string_view Template = "ui/SoundManager";

  float MusicVolume = 0.3f;
  float SfxVolume = 1;

  RECORD_FIELDS(MusicVolume, SfxVolume)

  void Initialize();

  static bool IsSfxOn();
  static bool IsBgmOn();
  static AudioClipRef GetSfxClip(SfxClip clip);
  static AudioClipRef GetBGMClip(BGMClip track);
  static AudioClipRef GetCatSoundClip(const std::string& name);

  // Effects.
  static void PlaySfx(SfxClip clip) { Play2D(GetSfxClip(clip), 1); }
  static void Play2D(const AudioClipRef& clip, float volume);
  static void PlaySfx3D(SfxClip clip, Vec3 position) { Play3D(GetSfxClip(clip), position, 0); }
  // The pitch strays by up to `pitchRange` either way.
  static void Play3D(const AudioClipRef& clip, Vec3 position, float pitchRange);
  static Ref<AudioSource> PlaySound(const AudioClipRef& clip, Vec3 position, bool shouldDestroyAfterPlay);
  static void StopSfx();

  // Effects that come in bursts. They share one limiter, which drops what comes within the interval.
  static void PlayContinuousSfx2D(SfxClip clip, float interval);
  static void PlayContinuousSfx3D(SfxClip clip, Vec3 position, float interval);
  static void PlayLevelupSound();
  static void PlayGiveChuruSound();
  static void PlayRubSound();
  void InitTime() { lastPlayedSFXTime = 0; }

  // Music.
  static void PlayBGM(BGMClip track, SoundStartMode mode);
  static void PlayMusic(BGMClip track);
  // Goes back to the main tune afterwards. Returns the track's length.
  static float PlayBGMOneTime(BGMClip track, SoundStartMode mode);
  // The name of the track on now, such as "BGM_main"; empty while none plays.
  static std::string PlayingMusic();
  static void StopBGM();
  static void StopBGMWithFade(float fadeTime);
  static void SetBGMVolume(SoundVolume level);

  // The ambient loop.
  static void PlayLoopingSFx2D(SfxClip clip, float volume, SoundStartMode mode);
  static void StopLoopingSfx();
  // The island's music and waves together.
  static void EnableMainGameSound(bool enabled);

 protected:
  void OnCreate() override;

 private:
  static bool TakeLimitedTurn(float interval);
  static void PlayClick(Button& button);

  Bound<AudioSource> bgmSource{this, "bgmSource"};
  Bound<AudioSource> sfxSource{this, "sfxSource"};
  Bound<AudioSource> loopSfxSource{this, "loopSfxSource"};
  Bound<SceneObject> OneShotTemplate{this, "OneShotTemplate"};
  ObjectPool emitters;
  std::map<SfxClip, AudioClipRef> sfxClipsDic;
  std::map<BGMClip, AudioClipRef> BGMClipDic;
  std::map<std::string, AudioClipRef> catSoundDic;
  double lastPlayedSFXTime = 0;
  bool Initialized = false;
};

}  // namespace pt
