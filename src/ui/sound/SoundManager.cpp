/*
 * Loads the clips into maps and plays them through three sources, one each for music, flat effects
 * and the ambient loop, while positioned effects get a pooled emitter or a temporary object.
 * Initialize has to fill the maps first; until then the effect lookups give null. The two switches
 * are read when a sound starts, so one that already plays goes on until it ends or is stopped.
 * MusicVolume is the level that each music start and fade aims for.
 */
#include "ui/sound/SoundManager.h"

#include <array>

#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "ui/sound/SoundComponents.h"

namespace pt {
namespace {

constexpr std::array upgradeSoundList{SfxClip::facilityUpgrade01, SfxClip::facilityUpgrade02,
                                      SfxClip::facilityUpgrade03};
constexpr std::array giveChuruSoundList{SfxClip::giveChuru01, SfxClip::giveChuru02, SfxClip::giveChuru03};
constexpr std::array rubSoundList{SfxClip::event_handRub_loop00, SfxClip::event_handRub_loop01,
                                  SfxClip::event_handRub_loop02};

constexpr float QuickRepeatSeconds = 0.05f;
constexpr float RubRepeatSeconds = 1;
constexpr float MusicSwapFadeSeconds = 1;
constexpr float MusicFadeUpSeconds = 2;
constexpr float LoopFadeUpSeconds = 3;
constexpr float LowMusicVolume = 0.2f;

}  // namespace

REGISTER_COMPONENT(SoundManager);

// The time since scene load starts over with each scene. A stamp of 300 kept from the old scene
// would make the limiter refuse everything until the new one had run for more than 300 seconds, so
// InitTime clears it.
void SoundManager::OnCreate() {
  emitters = ObjectPool(OneShotTemplate, &object());
  // The limiter runs on the scene's clock.
  Scenes::OnLoaded().Add(this, &SoundManager::InitTime);
  Button::onAnyClick().Add(this, &SoundManager::PlayClick);
}

void SoundManager::Initialize() {
  // The flag goes up before loading begins, so a second call returns at once.
  if (std::exchange(Initialized, true)) return;
  for (const SfxClip clip : EnumValues<SfxClip>())
    sfxClipsDic[clip] = AudioClip::Load("Sound/Sfx/" + EnumName(clip));
  for (const BGMClip track : EnumValues<BGMClip>())
    BGMClipDic[track] = AudioClip::Load("Sound/BGM/" + EnumName(track));
  // These clips have no enum and are keyed by their own names; of two with the same name the later
  // one stays.
  for (const AudioClipRef& clip : AudioClip::LoadAll("Sound/CatSound/")) catSoundDic[clip->name] = clip;
  if (Runtime::IsDebugBuild()) Log::Warning("SoundManager is initialized.");
}

// HasMyData is asked before MyData, so a request made before the player's data exists counts as
// switched off.
bool SoundManager::IsSfxOn() { return Instance() && PlayData::HasMyData() && PlayData::MyData().SfxOn(); }
bool SoundManager::IsBgmOn() { return Instance() && PlayData::HasMyData() && PlayData::MyData().BgmOn(); }

AudioClipRef SoundManager::GetSfxClip(SfxClip clip) {
  if (!Instance() || !Instance()->Initialized) return nullptr;
  const auto& clips = Instance()->sfxClipsDic;
  // Looks before it reads, so an unknown clip is logged and leaves no empty entry behind, as
  // operator[] would.
  if (clips.contains(clip)) return clips.at(clip);
  Log::Error(Format("sfxClipsDic not have '{0}'", clip));
  return nullptr;
}

AudioClipRef SoundManager::GetBGMClip(BGMClip track) { return Instance()->BGMClipDic[track]; }

AudioClipRef SoundManager::GetCatSoundClip(const std::string& name) {
  if (!Instance() || !Instance()->Initialized) return nullptr;
  const auto& clips = Instance()->catSoundDic;
  if (clips.contains(name)) return clips.at(name);
  Log::Error("catSoundDic not have '" + name + "'");
  return nullptr;
}

// A PlayClickFx on the button wins over the button's name, so a CloseButton that has one plays its
// clickClip instead of the closing sound.
void SoundManager::PlayClick(Button& button) {
  if (const Ref<PlayClickFx> fx = button.GetComponent<PlayClickFx>()) return fx->PlaySfx();
  if (button.name() == "CloseButton") return PlaySfx(SfxClip::fx_UI_btn_Close);
  PlaySfx(button.name() == "cancelButton" ? SfxClip::Click_calcel : SfxClip::Click_OK);
}

void SoundManager::Play2D(const AudioClipRef& clip, float volume) {
  if (IsSfxOn()) Instance()->sfxSource->PlayOneShot(clip, volume);
}

void SoundManager::Play3D(const AudioClipRef& clip, Vec3 position, float pitchRange) {
  if (!IsSfxOn() || !clip) return;
  const Ref<SceneObject> emitter = Instance()->emitters.Spawn(position);
  const Ref<AudioSource> source = emitter->RequireComponent<AudioSource>();
  source->clip = clip;
  source->pitch = 1 + Random::Visual().Range(-pitchRange, pitchRange);
  source->Play();
  // Pitch also changes the speed, so the emitter is held for the real playing time: a 2.2 second
  // clip at pitch 1.1 lasts 2 seconds.
  source->After(clip->length / source->pitch, [emitter] { ObjectPool::Despawn(emitter); });
}

// Gives null when effects are off or the clip is missing, so callers must check. Without
// shouldDestroyAfterPlay the temporary object stays in the scene until the caller destroys it.
Ref<AudioSource> SoundManager::PlaySound(const AudioClipRef& clip, Vec3 position,
                                         bool shouldDestroyAfterPlay) {
  if (!IsSfxOn() || !clip) return nullptr;
  const Ref<AudioSource> source = SceneObject::Create("TempAudio")->AddComponent<AudioSource>();
  source->transform().SetPosition(position);
  source->clip = clip;
  source->volume = Instance()->SfxVolume;
  source->Play();
  if (shouldDestroyAfterPlay) source->object().Destroy(clip->length);
  return source;
}

void SoundManager::StopSfx() {
  if (Instance()) Instance()->sfxSource->Stop();
}

bool SoundManager::TakeLimitedTurn(float interval) {
  if (!Instance() || Time::SinceSceneLoad() - Instance()->lastPlayedSFXTime <= interval) return false;
  Instance()->lastPlayedSFXTime = Time::SinceSceneLoad();
  return true;
}

void SoundManager::PlayContinuousSfx2D(SfxClip clip, float interval) {
  if (TakeLimitedTurn(interval)) PlaySfx(clip);
}

void SoundManager::PlayContinuousSfx3D(SfxClip clip, Vec3 position, float interval) {
  if (TakeLimitedTurn(interval)) PlaySfx3D(clip, position);
}

void SoundManager::PlayLevelupSound() {
  PlayContinuousSfx2D(Random::Visual().Pick(upgradeSoundList), QuickRepeatSeconds);
}
void SoundManager::PlayGiveChuruSound() {
  PlayContinuousSfx2D(Random::Visual().Pick(giveChuruSoundList), QuickRepeatSeconds);
}
void SoundManager::PlayRubSound() {
  PlayContinuousSfx2D(Random::Visual().Pick(rubSoundList), RubRepeatSeconds);
}

void SoundManager::PlayBGM(BGMClip track, SoundStartMode mode) {
  const Ref<SoundManager> self = Instance();
  if (!self) return;
  AudioSource& music = *self->bgmSource;
  if (mode == SoundStartMode::FadeDownAndUp_Start) {
    // The track changes in the completion callback, when the old one is silent; swapping earlier
    // would cut it off audibly. If the same track is asked for, it dips and returns without
    // restarting.
    music.FadeTo(0, MusicSwapFadeSeconds).OnComplete({self.get(), [self, track] {
                                                        PlayMusic(track);
                                                        self->bgmSource->FadeTo(self->MusicVolume,
                                                                                MusicSwapFadeSeconds);
                                                      }});
    return;
  }
  // Set before PlayMusic, so that a new track doesn't begin at the volume the last one left.
  music.volume = mode == SoundStartMode::Immediately ? self->MusicVolume : 0;
  if (mode == SoundStartMode::FadeUp_Start) music.FadeTo(self->MusicVolume, MusicFadeUpSeconds);
  PlayMusic(track);
}

void SoundManager::PlayMusic(BGMClip track) {
  if (!IsBgmOn()) return;
  AudioSource& music = *Instance()->bgmSource;
  // Asking for the track that is already set leaves it running from where it is, rather than
  // starting it over.
  if (music.clip && music.clip->name == EnumName(track)) return;
  music.clip = Instance()->BGMClipDic[track];
  music.Play();
}

float SoundManager::PlayBGMOneTime(BGMClip track, SoundStartMode mode) {
  if (!Instance()) return 0;
  const AudioClipRef clip = Instance()->BGMClipDic[track];
  // A missing clip counts as length 0, so the main tune is asked for without a wait.
  const float length = clip ? clip->length : 0;
  PlayBGM(track, mode);
  Instance()->After(length, [] { PlayBGM(BGMClip::BGM_main, SoundStartMode::FadeDownAndUp_Start); });
  return length;
}

std::string SoundManager::PlayingMusic() {
  if (!Instance()) return "";
  const AudioSource& music = *Instance()->bgmSource;
  return music.clip && music.isPlaying() ? music.clip->name : "";
}

void SoundManager::StopBGM() {
  if (!Instance()) return;
  Instance()->bgmSource->Stop();
  // PlayMusic skips a track whose clip is still set, so without this the same track could not be
  // started again after a stop.
  Instance()->bgmSource->clip = nullptr;
}

void SoundManager::StopBGMWithFade(float fadeTime) {
  // The clip stays set until the fade ends, so PlayingMusic can still name the track meanwhile.
  if (Instance()) Instance()->bgmSource->FadeTo(0, fadeTime).OnComplete(&StopBGM);
}

void SoundManager::SetBGMVolume(SoundVolume level) {
  if (!Instance()) return;
  // Kept as well as applied, because later fades read it: after Low, a FadeUp_Start climbs to 0.2.
  Instance()->MusicVolume = level == SoundVolume::Off ? 0 : (level == SoundVolume::Low ? LowMusicVolume : 1);
  Instance()->bgmSource->volume = Instance()->MusicVolume;
}

void SoundManager::PlayLoopingSFx2D(SfxClip clip, float volume, SoundStartMode mode) {
  if (!IsSfxOn()) return;
  AudioSource& ambience = *Instance()->loopSfxSource;
  // Either fading mode starts the loop silent and raises it over three seconds; a loop already on
  // is replaced without fading down.
  ambience.volume = mode == SoundStartMode::Immediately ? volume : 0;
  if (mode != SoundStartMode::Immediately) ambience.FadeTo(volume, LoopFadeUpSeconds);
  ambience.clip = GetSfxClip(clip);
  ambience.Play();
}

void SoundManager::StopLoopingSfx() {
  if (Instance()) Instance()->loopSfxSource->Stop();
}

void SoundManager::EnableMainGameSound(bool enabled) {
  if (enabled) {
    PlayBGM(BGMClip::BGM_main, SoundStartMode::Immediately);
    PlayLoopingSFx2D(SfxClip::waveEmbient, 1, SoundStartMode::Immediately);
  } else {
    StopBGM();
    StopLoopingSfx();
  }
}

}  // namespace pt
