// Reads the texts in which tunes and chords are written. docs/art/sound.md describes them.
#pragma once

#include <string>
#include <vector>

namespace pt {

/// One word of a phrase, timed in beats from the phrase's start.
struct Syllable {
  std::vector<std::string> names;  ///< Several sound together.
  float start = 0;
  float length = 0;
};

struct Phrase {
  std::vector<Syllable> syllables;  ///< Without the rests.
  float length = 0;
};

/// Throws a ValueError when a bar line doesn't fall on a multiple of `beatsInBar`.
Phrase ReadPhrase(const std::string& text, float step, float beatsInBar);

// A key counts semitones, with middle C ("C4") at 60.
int ReadKey(const std::string& name);
float PitchOf(float key);
/// The key of a chord's `degree`-th note, counting up from its root (0) through the octaves.
int ChordKey(const std::string& chord, int degree, int octave);

}  // namespace pt
