// A stereo mix that grows as sounds are added to it, and the steps that finish it.
#pragma once

#include "sound/Synth.h"

namespace pt {

class Track {
 public:
  /// `pan` goes from -1 (left) to 1 (right).
  void Add(const Samples& samples, double seconds, float gain, float pan);
  Samples Mono() const;

  void AddReverb(float amount, float roomSeconds);
  /// Ends the track at `seconds` and lays whatever rings on over its start, so that it repeats with no seam.
  void Loop(double seconds);
  /// Ends the track at `seconds`, with a short fade.
  void Cut(double seconds);
  /// Brings the loudest third of a second to this level, or as near as the peaks allow.
  void Normalize(float decibels);

  std::string EncodeFlac(bool stereo) const;

 private:
  std::vector<Vec2> frames;
};

}  // namespace pt
