/*
 * Turns written tunes, keys and chords into beats, key numbers and hertz, and answers malformed
 * text with a ValueError. ReadPhrase only splits and times the words, so its names are still text
 * for ReadKey or ChordKey. Those two take the letter off with TakeLetter and then read what is
 * left.
 */
#include "sound/Notation.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "recipe/Value.h"

namespace pt {
namespace {

constexpr int Octave = 12;

template <class Number>
Number ReadNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text, so "4x" and an empty text both fail.
  if (error != std::errc() || end != text.data() + text.size())
    throw ValueError("'" + std::string(text) + "' is not a number");
  return number;
}

/// Takes a letter and its sharp or flat off the front of `name`, and gives its semitones above C.
int TakeLetter(std::string_view& name) {
  // The place of a letter in this string is its semitone: G is at 7.
  const size_t letter =
      name.empty() ? std::string_view::npos : std::string_view("C_D_EF_G_A_B").find(name[0]);
  if (letter == std::string_view::npos) throw ValueError("'" + std::string(name) + "' is not a note");
  name.remove_prefix(1);
  const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
  if (accidental != 0) name.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

}  // namespace

Phrase ReadPhrase(const std::string& text, float step, float beatsInBar) {
  Phrase phrase;
  std::istringstream words(text);
  int bar = 0;
  for (std::string word; words >> word;) {
    if (word == "|") {
      // The bar line is checked against the whole phrase so far: in bars of 4, the second one must
      // stand at beat 8. A last bar without a closing line goes unchecked.
      if (std::abs(phrase.length - static_cast<float>(++bar) * beatsInBar) > 0.01f)
        throw ValueError("bar " + std::to_string(bar) + " is too long or too short");
      continue;
    }
    const size_t colon = word.find(':');
    Syllable syllable;
    syllable.start = phrase.length;
    // With a step of 0.5, "C4" lasts half a beat and "C4:3" one and a half.
    syllable.length = step * (colon == std::string::npos ? 1 : ReadNumber<float>(word.substr(colon + 1)));
    if (syllable.length <= 0) throw ValueError("'" + word + "' has no length");
    phrase.length += syllable.length;
    std::istringstream names(word.substr(0, colon));
    for (std::string name; std::getline(names, name, '+');)
      if (name != ".") syllable.names.push_back(name);
    // A rest has moved the length on but is not stored, so a stored syllable has at least one
    // name. PlayChords relies on that.
    if (!syllable.names.empty()) phrase.syllables.push_back(std::move(syllable));
  }
  return phrase;
}

int ReadKey(const std::string& name) {
  if (name == "x") return ReadKey("C4");
  std::string_view rest = name;
  const int letter = TakeLetter(rest);
  // "C4" gives 0 + 12 * 5 = 60, and "Bb3" gives 10 + 12 * 4 = 58.
  return letter + Octave * (ReadNumber<int>(rest) + 1);
}

float PitchOf(float key) { return 440 * std::exp2((key - 69) / Octave); }

int ChordKey(const std::string& chord, int degree, int octave) {
  static const std::map<std::string_view, std::vector<int>> Kinds{
      {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"dim", {0, 3, 6}},      {"sus", {0, 5, 7}},
      {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
  };
  std::string_view kind = chord;
  int root = TakeLetter(kind);
  const auto found = Kinds.find(kind);
  if (found == Kinds.end() || degree < 0) throw ValueError("'" + chord + "' has no such note");
  // Roots from G up lie below C, so that the chords of a progression stay close together.
  if (root >= 7) root -= Octave;
  const auto count = static_cast<int>(found->second.size());
  // Degrees past the last note start again an octave higher. For "Am" in octave 4 the root is 9 -
  // 12 = -3, so degree 0 is key 57 and degree 3 is key 69.
  return root + found->second[static_cast<size_t>(degree % count)] + Octave * (octave + 1 + degree / count);
}

}  // namespace pt
