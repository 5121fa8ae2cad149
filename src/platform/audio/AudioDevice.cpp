/*
 * Plays clips through OpenAL. NewVoice pairs a fresh source with a buffer from BufferFor, which
 * decodes short clips at once and leaves long ones to a job. A voice starts at the first Steer
 * that finds its buffer filled, so its owner has to keep steering it. Without a context, NewVoice
 * gives null and Listen does nothing.
 */
#include "platform/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <sndfile.hh>

#include "platform/base/Log.h"
#include "platform/scene/Jobs.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

// Longer clips are decoded off the game thread.
constexpr float ShortClipSeconds = 6;

ProcessState<AudioDevice> audioDevice;

struct Samples {
  std::vector<short> values;
  int channels = 0;
  int rate = 0;
};

Samples Decode(const std::filesystem::path& file) {
  SndfileHandle sound(file.string());
  // Upload knows only mono and stereo. Empty samples leave the buffer's id at 0, and a voice on it
  // stays silent.
  if (sound.error() || sound.channels() > 2) return {};
  // Makes floating-point files that exceed full scale clip rather than wrap around when converted
  // to 16 bits.
  sound.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
  Samples samples{std::vector<short>(sound.frames() * sound.channels()), sound.channels(),
                  sound.samplerate()};
  // The read may deliver less than the header announced; the unused tail is cut off.
  samples.values.resize(sound.read(samples.values.data(), std::ssize(samples.values)));
  return samples;
}

void Upload(const Samples& samples, SoundBuffer& buffer) {
  if (samples.values.empty()) return;
  alGenBuffers(1, &buffer.id);
  alBufferData(buffer.id, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               samples.values.data(), static_cast<int>(samples.values.size() * sizeof(short)), samples.rate);
}

// OpenAL's space is right-handed.
Vec3 Mirrored(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }

}  // namespace

SoundBuffer::~SoundBuffer() {
  if (id) alDeleteBuffers(1, &id);
}

// The source has to go before the `buffer` member is released, since OpenAL refuses to delete a
// buffer that is still attached to a source.
Voice::~Voice() { alDeleteSources(1, &source); }

void Voice::Steer(const VoiceSettings& settings) {
  const Vec3 position = settings.place ? Mirrored(settings.place->position) : Vec3(0);
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop);
  // Without a place, the source sits at the listener's own position and sounds the same wherever
  // the listener goes.
  alSourcei(source, AL_SOURCE_RELATIVE, !settings.place);
  alSourcefv(source, AL_POSITION, &position.x);
  if (settings.place) {
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.place->minDistance);
    alSourcef(source, AL_MAX_DISTANCE, settings.place->maxDistance);
  }
  // `started` keeps later calls from playing the sound again after it has ended.
  if (started || !buffer->id) return;
  started = true;
  alSourcei(source, AL_BUFFER, static_cast<int>(buffer->id));
  alSourcePlay(source);
}

bool Voice::isSounding() const {
  int state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // A voice that hasn't started counts as not sounding, so NewVoice also sweeps it out of
  // `ringingOut`.
  return state == AL_PLAYING;
}

AudioDevice& AudioDevice::Instance() { return *audioDevice; }

AudioDevice::AudioDevice() {
  if (!Runtime::options().window || Runtime::options().simulated) return;
  device = alcOpenDevice(nullptr);
  context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context) {
    Log::Info("There is no sound device; the game runs silently.");
    return;
  }
  alcMakeContextCurrent(context);
  // Gain falls in a straight line between the two distances: with 10 and 50, a source 30 away is
  // heard at half its gain.
  alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
  // Subscribed only once a context exists, so SetPaused can rely on an open device.
  Runtime::OnPause().Add(this, &AudioDevice::SetPaused);
}

AudioDevice::~AudioDevice() {
  // Voices and buffers delete their OpenAL objects, which needs the context, so they are dropped
  // before it is destroyed.
  ringingOut.clear();
  shortClips.clear();
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
}

std::shared_ptr<Voice> AudioDevice::NewVoice(const AudioClipRef& clip) {
  if (!context) return nullptr;
  // Finished voices give their sources back before a new one is requested.
  std::erase_if(ringingOut, [](const auto& voice) { return !voice->isSounding(); });
  unsigned source = 0;
  alGenSources(1, &source);
  // The id stays 0 when OpenAL has no source to give.
  return source ? std::make_shared<Voice>(source, BufferFor(clip)) : nullptr;
}

void AudioDevice::LetRingOut(std::shared_ptr<Voice> voice) {
  if (voice) ringingOut.push_back(std::move(voice));
}

std::shared_ptr<SoundBuffer> AudioDevice::BufferFor(const AudioClipRef& clip) {
  if (const auto known = shortClips.find(clip); known != shortClips.end()) return known->second;
  auto buffer = std::make_shared<SoundBuffer>();
  if (clip->length <= ShortClipSeconds) {
    Upload(Decode(clip->file), *buffer);
    // A buffer that couldn't be filled is kept as well, so a broken file isn't decoded for each
    // playback.
    return shortClips[clip] = buffer;
  }
  Jobs::Run([file = clip->file] { return Decode(file); },
            [wanted = std::weak_ptr(buffer)](const Samples& samples) {
              if (const auto target = wanted.lock()) Upload(samples, *target);
            });
  return buffer;
}

void AudioDevice::Listen(Vec3 position, Quat rotation) {
  if (!context) return;
  const Vec3 place = Mirrored(position);
  // OpenAL expects forward and then up as six floats in a row.
  const Vec3 orientation[] = {Mirrored(rotation * WorldForward), Mirrored(rotation * WorldUp)};
  alListenerfv(AL_POSITION, &place.x);
  alListenerfv(AL_ORIENTATION, &orientation[0].x);
}

void AudioDevice::SetPaused(bool paused) {
  paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

}  // namespace pt
