#pragma once

// A video on the screen: the clip's pictures go to the Image on the same object.
//
// With a window the clip is decoded for real, in wall-clock time. Without one nothing is decoded: the clip's
// time runs on the game's clock from the length in its header, so that a run without a window goes the same
// way every time and still comes to the end of the clip.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Action.h"
#include "platform/base/Bytes.h"
#include "platform/scene/Component.h"

namespace pt {

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // Prepares the clip in the file; `onPrepared` follows in a later frame, or `onError` for a file that is
  // not a clip this player can show.
  void Open(const std::filesystem::path& file);
  void Play();
  // Keeps the last picture on the screen.
  void Stop();

  bool isPlaying() const;
  // In seconds; 0 until the clip is prepared.
  float duration() const;

  Action<> onPrepared;
  // The first picture of a play is on the screen.
  Action<> onStarted;
  Action<> onEnded;
  Action<const std::string&> onError;

  struct Decoder;

 protected:
  // A clip waits while the game is in the background.
  void OnPause(bool paused) override;
  void OnUpdate() override;

 private:
  std::unique_ptr<Decoder> decoder;
  bool resumeOnReturn = false;
};

// The length in seconds of the clip in an MP4 file, from its movie header. None for anything else.
std::optional<float> Mp4Duration(ByteView file);

}  // namespace pt
