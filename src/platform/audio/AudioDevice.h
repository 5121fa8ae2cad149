#pragma once

// The sound output, on OpenAL. It stays closed without a window, on the simulated clock and on a machine with
// no sound device; the game then runs silently. For the engine only.

#include <AL/alc.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace pt {

struct VoiceSettings {
  struct Place {
    Vec3 position;
    float minDistance = 0;
    float maxDistance = 0;
  };

  float gain = 1;
  float pitch = 1;
  bool loop = false;
  std::optional<Place> place;
};

// A clip's samples on the device; 0 until they have been decoded.
struct SoundBuffer {
  unsigned id = 0;
  ~SoundBuffer();
};

// One sound being heard. It starts when it is first steered with its samples ready, and ends with this
// object.
class Voice {
 public:
  Voice(unsigned source, std::shared_ptr<SoundBuffer> buffer) : source(source), buffer(std::move(buffer)) {}
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Steer(const VoiceSettings& settings);
  bool isSounding() const;

 private:
  unsigned source;
  std::shared_ptr<SoundBuffer> buffer;
  bool started = false;
};

class AudioDevice : public Object {
 public:
  static AudioDevice& Instance();
  AudioDevice();
  ~AudioDevice() override;

  // Null when the device is closed or has no voice left.
  std::shared_ptr<Voice> NewVoice(const AudioClipRef& clip);
  // The device runs a little behind the game's clock; this keeps a voice until it has really ended.
  void LetRingOut(std::shared_ptr<Voice> voice);
  void Listen(Vec3 position, Quat rotation);

 private:
  std::shared_ptr<SoundBuffer> BufferFor(const AudioClipRef& clip);
  void SetPaused(bool paused);

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // Short clips stay decoded; music only while it plays.
  std::map<AudioClipRef, std::shared_ptr<SoundBuffer>> shortClips;
  std::vector<std::shared_ptr<Voice>> ringingOut;
};

}  // namespace pt
