#include "foundation/save/SaveText.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"

namespace pt {

void SaveMends::Note(std::string line) {
  Log::Warning("Save mended: " + line);
  lines_.push_back(std::move(line));
}

namespace SaveText {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";
constexpr std::string_view LargestNumber = "1.7976931348623157e308";
constexpr std::string_view NegativeLargest = "-1.7976931348623157e308";

bool IsNumberLetter(char letter) {
  return (letter >= '0' && letter <= '9') || letter == '-' || letter == '+' || letter == '.' ||
         letter == 'e' || letter == 'E';
}

struct Mender {
  std::string_view text;
  std::string out;
  size_t at = 0;
  int controls = 0;
  int broken = 0;
  int notNumbers = 0;
  int tooLarge = 0;

  void InText() {
    while (at < text.size()) {
      const auto letter = static_cast<unsigned char>(text[at]);
      if (letter == '"') return;
      if (letter == '\\') {
        out.append(text.substr(at, 2));
        at += 2;
      } else if (letter < 0x20) {
        // A NUL ends a text in too many places to be kept.
        ++controls;
        if (letter != 0) out += fmt::format("\\u{:04x}", static_cast<int>(letter));
        ++at;
      } else if (letter < 0x80) {
        out += static_cast<char>(letter);
        ++at;
      } else if (const size_t length = Utf8SequenceLength(text.substr(at)); length > 0) {
        out.append(text.substr(at, length));
        at += length;
      } else {
        ++broken;
        out += Replacement;
        ++at;
      }
    }
  }

  bool Word(std::string_view word, std::string_view replacement, int& count) {
    if (!text.substr(at).starts_with(word)) return false;
    out += replacement;
    at += word.size();
    ++count;
    return true;
  }

  void Number() {
    size_t end = at;
    while (end < text.size() && IsNumberLetter(text[end])) ++end;
    const std::string token(text.substr(at, end - at));
    errno = 0;
    const double value = std::strtod(token.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) {
      ++tooLarge;
      out += value < 0 ? "-" : "";
      out += LargestNumber;
    } else {
      out += token;
    }
    at = end;
  }

  void Run() {
    out.reserve(text.size());
    while (at < text.size()) {
      const char letter = text[at];
      if (letter == '"') {
        out += letter;
        ++at;
        InText();
        if (at < text.size()) out += text[at++];
      } else if (Word("NaN", "null", notNumbers) || Word("-Infinity", NegativeLargest, tooLarge) ||
                 Word("Infinity", LargestNumber, tooLarge)) {
      } else if (letter == '-' || (letter >= '0' && letter <= '9')) {
        Number();
      } else {
        out += letter;
        ++at;
      }
    }
  }
};

std::string Describe(const Place& place) {
  std::string path = place.parent ? Describe(*place.parent) : "";
  if (!place.field.empty())
    return path.empty() ? std::string(place.field) : path + "." + std::string(place.field);
  if (!place.key.empty()) return Format("{0}[\"{1}\"]", path, place.key);
  return place.parent ? Format("{0}[{1}]", path, place.index) : path;
}

}  // namespace

std::optional<std::string> Mend(std::string_view text, SaveMends& repairs) {
  Mender mender{.text = text};
  mender.Run();
  if (mender.controls > 0)
    repairs.Note(Format("{0} control letters in texts were taken out", mender.controls));
  if (mender.broken > 0) repairs.Note(Format("{0} broken letters in texts were replaced", mender.broken));
  if (mender.notNumbers > 0)
    repairs.Note(Format("{0} values that are no number were left out", mender.notNumbers));
  if (mender.tooLarge > 0) repairs.Note(Format("{0} numbers beyond all range were clamped", mender.tooLarge));
  if (mender.out == text) return std::nullopt;
  return std::move(mender.out);
}

std::string Place::ToString() const { return Describe(*this); }

void NoteDropped(SaveMends& repairs, const Place& place, std::string_view why) {
  repairs.Note(Format("{0}: {1}, so it was left out", place.ToString(), why));
}

void NoteClamped(SaveMends& repairs, const Place& place, std::string_view given, std::string_view kept) {
  repairs.Note(Format("{0}: {1} is out of range, so it is now {2}", place.ToString(), given, kept));
}

}  // namespace SaveText
}  // namespace pt
