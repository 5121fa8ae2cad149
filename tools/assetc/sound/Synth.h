// The four sources that every sound is made of: tones, plucked strings, filtered noise and a small throat.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "mesh/Math.h"

namespace pt {

inline constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

/// Evenly spaced values, smoothly joined.
struct Contour {
  std::vector<float> points{1};

  float At(float u) const;
};

struct Wobble {
  float depth = 0;
  float rate = 6;  ///< In hertz.
};

/// What all sources share. Times are in seconds.
struct Note {
  Contour pitch;  ///< In hertz, over the note's length.
  Contour level;
  float length = 1;
  float attack = 0.003f;
  float decay = 0;  ///< The time it takes to fall to about a third; 0 sustains.
  float release = 0.03f;
  Wobble vibrato;  ///< Its depth is in semitones.
  Wobble tremolo;  ///< Its depth is from 0 to 1.
};

struct Throat {
  std::string vowels = "a";  ///< Passed through in order: any of m, i, e, a, o, u.
  float size = 1;            ///< A bigger cat has lower formants.
  float breath = 0.08f;
};

/// `harmonics` are the levels of the first, second, ... multiple of the pitch.
Samples MakeTone(const Note& note, const std::vector<float>& harmonics);
Samples MakePluck(const Note& note, float brightness, Dice& dice);
/// Noise in a band round the pitch; a higher `sharpness` narrows the band.
Samples MakeNoise(const Note& note, float sharpness, Dice& dice);
Samples MakeVoice(const Note& note, const Throat& throat, Dice& dice);

}  // namespace pt
