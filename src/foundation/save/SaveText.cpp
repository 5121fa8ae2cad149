/*
 * Repairs a damaged save in two stages and keeps a record of what was changed. Mend works on the
 * raw text before it is parsed, running a Mender over it once from front to back; KeepLastCopies
 * then works on the parsed tree and removes repeated keys. Both report to a SaveMends, which logs
 * each line and also gathers the collections that lost values. Place and the two note functions at
 * the end give the field readers in the header their wording for a repair.
 */
#include "foundation/save/SaveText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"

namespace pt {

// The line is logged before it is moved into the list, as it is empty or unspecified afterwards.
void SaveMends::Note(std::string line) {
  Log::Warning("Save mended: " + line);
  lines_.push_back(std::move(line));
}

void SaveMends::NoteLostCollection(std::string_view field) {
  // A field is listed once, however often it is reported.
  if (std::ranges::find(lostCollections, field) == lostCollections.end()) lostCollections.emplace_back(field);
}

void SaveMends::NoteDroppedEntry(std::string_view field) {
  // The map compares with std::less<>, so a string_view can be looked up without building a
  // string; one is made only for a field's first dropped entry.
  const auto found = droppedEntries.find(field);
  if (found == droppedEntries.end()) {
    droppedEntries.emplace(std::string(field), 1);
  } else {
    ++found->second;
  }
}

std::vector<std::string> SaveMends::Losses() const {
  std::vector<std::string> losses = lostCollections;
  for (const auto& [field, count] : droppedEntries) {
    // With a handful of 5, five dropped entries are still a detail and the sixth makes the field a
    // loss. A field already listed as unreadable is not named twice.
    if (count > HandfulOfEntries && std::ranges::find(losses, field) == losses.end()) losses.push_back(field);
  }
  return losses;
}

namespace SaveText {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";
// Stands in for infinities and for numbers that overflow, so that a reader gets a finite double.
constexpr std::string_view LargestNumber = "1.7976931348623157e308";
constexpr std::string_view NegativeLargest = "-1.7976931348623157e308";
// No value that the game writes is nested half as deep.
constexpr int DeepestKept = 16;

bool IsNumberLetter(char letter) {
  return (letter >= '0' && letter <= '9') || letter == '-' || letter == '+' || letter == '.' ||
         letter == 'e' || letter == 'E';
}

// One pass with a cursor: `at` is the next letter to read and `out` the text so far. Each branch
// has to move `at` forward, or the loops would not end. The counters become one note per kind in
// Mend, however many places were mended.
struct Mender {
  std::string_view text;
  std::string out;
  size_t at = 0;
  int controls = 0;
  int broken = 0;
  int notNumbers = 0;
  int tooLarge = 0;
  int tooDeep = 0;
  int depth = 0;

  // Starts behind the opening quote and stops on the closing one, which Run copies. A text that
  // never closes runs to the end and gets no quote added, so it stays invalid for the JSON reader.
  void InText() {
    while (at < text.size()) {
      const auto letter = static_cast<unsigned char>(text[at]);
      if (letter == '"') return;
      if (letter == '\\' && text.substr(at + 1, 1) == "u") {
        Escape();
      } else if (letter == '\\') {
        // The backslash and the letter behind it are copied as a pair, so an escaped quote does
        // not end the text. A lone backslash at the very end moves `at` past the size, which is
        // why the loops test with `<`.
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
        // Moves on by a single byte, so a sound letter right after the broken byte is still
        // recognised.
        ++at;
      }
    }
  }

  // The code of an escape "\\uXXXX" at `from`, or none.
  std::optional<int> EscapedCode(size_t from) const {
    // The length test comes first, so `from` may lie beyond the end, as it can when Escape looks
    // for a second half.
    if (from + 6 > text.size() || text[from] != '\\' || text[from + 1] != 'u') return std::nullopt;
    int code = 0;
    for (const char digit : text.substr(from + 2, 4)) {
      const int value = (digit >= '0' && digit <= '9')   ? digit - '0'
                        : (digit >= 'a' && digit <= 'f') ? digit - 'a' + 10
                        : (digit >= 'A' && digit <= 'F') ? digit - 'A' + 10
                                                         : -1;
      if (value < 0) return std::nullopt;
      code = code * 16 + value;
    }
    return code;
  }

  // Half of a letter beyond the first plane, without its other half, is no letter at all.
  void Escape() {
    const std::optional<int> code = EscapedCode(at);
    const bool high = code && *code >= 0xD800 && *code <= 0xDBFF;
    const bool low = code && *code >= 0xDC00 && *code <= 0xDFFF;
    const std::optional<int> next = high ? EscapedCode(at + 6) : std::nullopt;
    if (high && next && *next >= 0xDC00 && *next <= 0xDFFF) {
      out.append(text.substr(at, 12));
      at += 12;
    } else if (high || low) {
      ++broken;
      out += "\\ufffd";
      at += 6;
    } else {
      // Copies just the backslash and the u; InText takes the digits as ordinary letters. An
      // escape with wrong digits is left for the JSON reader to refuse.
      out.append(text.substr(at, 2));
      at += 2;
    }
  }

  // A value nested deeper than any that the game writes becomes null, its contents skipped.
  void SkipDeepValue() {
    ++tooDeep;
    // Counts from the value's own opening bracket, on which `at` still stands, and hides the
    // member of the same name. That one stays unchanged, because the value is consumed with its
    // closing bracket.
    int depth = 0;
    while (at < text.size()) {
      const char letter = text[at++];
      if (letter == '"') {
        while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
        // Texts are passed over whole, so that brackets inside them do not count.
        ++at;
      } else if (letter == '[' || letter == '{') {
        ++depth;
      } else if ((letter == ']' || letter == '}') && --depth == 0) {
        break;
      }
    }
    out += "null";
  }

  // Changes nothing when the word is not at the cursor, which lets Run try several words in one
  // condition and leave that branch empty.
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
    // strtod needs a terminated string, which a view into the text is not.
    const std::string token(text.substr(at, end - at));
    // strtod sets errno on failure but does not clear it on success, so an old value would mislead
    // the test below.
    errno = 0;
    const double value = std::strtod(token.c_str(), nullptr);
    // ERANGE is also reported for numbers too close to zero, hence the second test: 1e400 is
    // clamped, 1e-400 stays as written. A malformed token is copied unchanged too.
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
      // Texts are handled first, so words, numbers and brackets inside them are left alone. The
      // words come before numbers because -Infinity also begins with a minus.
      if (letter == '"') {
        out += letter;
        ++at;
        InText();
        if (at < text.size()) out += text[at++];
      } else if (Word("NaN", "null", notNumbers) || Word("-Infinity", NegativeLargest, tooLarge) ||
                 Word("Infinity", LargestNumber, tooLarge)) {
      } else if (letter == '-' || (letter >= '0' && letter <= '9')) {
        // At depth 16 one more opening bracket starts a seventeenth level, and that whole value
        // becomes null.
        Number();
      } else if ((letter == '[' || letter == '{') && depth == DeepestKept) {
        SkipDeepValue();
      } else {
        depth += (letter == '[' || letter == '{') ? 1 : (letter == ']' || letter == '}') ? -1 : 0;
        out += letter;
        ++at;
      }
    }
  }
};

// Builds the path from the outermost place inwards. A field is joined with a dot, a map entry
// shows its key in quotes, and a list entry shows its index; a place with none of these and no
// parent adds nothing.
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
  if (mender.tooDeep > 0)
    repairs.Note(Format("{0} values nested deeper than any save holds were left out", mender.tooDeep));
  if (mender.tooLarge > 0) repairs.Note(Format("{0} numbers beyond all range were clamped", mender.tooLarge));
  // The notes are already taken here; the comparison only spares the caller a copy equal to what
  // it has.
  if (mender.out == text) return std::nullopt;
  return std::move(mender.out);
}

bool KeepLastCopies(Json& tree, SaveMends& repairs) {
  bool any = false;
  // Where a value sits, written out only for a note: nearly every save has no key twice, and naming each of
  // its values on the way would cost more than the rest of the look.
  struct Spot {
    // Points into the caller's stack frame, so a Spot is valid only while the visit that made it
    // is running.
    const Spot* parent = nullptr;
    bool member = false;
    std::string_view key;
    size_t index = 0;

    std::string Path() const {
      if (!parent) return "";
      std::string path = parent->Path();
      if (member) return path.empty() ? std::string(key) : path + "." + std::string(key);
      return Format("{0}[{1}]", path, index);
    }
  };
  // A lambda cannot name itself, so it is handed along as `self` to recurse.
  const auto visit = [&](auto& self, Json& value, const Spot& spot) -> void {
    if (value.isArray()) {
      for (size_t index = 0; index < value.items().size(); ++index)
        self(self, value.items()[index], Spot{.parent = &spot, .index = index});
      return;
    }
    if (!value.isObject()) return;
    Json::Members& members = value.members();
    // Whether each member is the last with its key. Records have few fields, a map may have many.
    std::vector<bool> isLast(members.size(), true);
    bool twice = false;
    if (members.size() <= 16) {
      for (size_t index = 0; index < members.size(); ++index) {
        // Stops at the first later copy, which is enough to know that this one is not the last.
        for (size_t later = index + 1; later < members.size() && isLast[index]; ++later)
          isLast[index] = members[index].first != members[later].first;
        twice |= !isLast[index];
      }
    } else {
      std::unordered_map<std::string_view, size_t> last;
      // Later indexes overwrite earlier ones, so each key ends up with the index of its last copy.
      for (size_t index = 0; index < members.size(); ++index) last[members[index].first] = index;
      for (size_t index = 0; index < members.size(); ++index) {
        isLast[index] = last.at(members[index].first) == index;
        twice |= !isLast[index];
      }
    }
    if (twice) {
      any = true;
      // A part of the save whose last copy is empty, where an earlier one held something, is lost.
      const auto holds = [](const Json& copy) {
        return copy.isArray()    ? !copy.items().empty()
               : copy.isObject() ? !copy.members().empty()
                                 : !copy.isNull();
      };
      const std::string path = spot.Path();
      if (path.empty()) {
        for (size_t index = 0; index < members.size(); ++index) {
          // Only earlier copies that held something matter: a list with entries followed by an
          // empty one under the same key is a loss, two empty ones are not.
          if (isLast[index] || !holds(members[index].second)) continue;
          size_t last = index;
          for (size_t later = index + 1; later < members.size(); ++later)
            last = members[later].first == members[index].first ? later : last;
          if (!holds(members[last].second)) repairs.NoteLostCollection(members[index].first);
        }
      }
      // Survivors keep their order: the keys a, b, a become b, a, with one note for the first a.
      Json::Members kept;
      for (size_t index = 0; index < members.size(); ++index) {
        if (isLast[index]) {
          kept.push_back(std::move(members[index]));
        } else {
          repairs.Note(Format("{0}: the key \"{1}\" was given more than once, so its last copy was taken",
                              path.empty() ? "the save" : path, members[index].first));
        }
      }
      members = std::move(kept);
    }
    // Runs after the removal, so dropped copies are not searched and bring no notes of their own.
    for (auto& [key, member] : members) self(self, member, Spot{.parent = &spot, .member = true, .key = key});
  };
  visit(visit, tree, Spot{});
  return any;
}

std::string Place::ToString() const { return Describe(*this); }

// Climbs to the place without a parent, so the chain has to begin at a field of the save: for
// facilityDatas[2].level the result is facilityDatas. The view lasts only as long as the name that
// the place refers to.
std::string_view Place::TopField() const {
  const Place* top = this;
  while (top->parent) top = top->parent;
  return top->field;
}

void NoteDropped(SaveMends& repairs, const Place& place, std::string_view why) {
  repairs.Note(Format("{0}: {1}, so it was left out", place.ToString(), why));
}

void NoteClamped(SaveMends& repairs, const Place& place, std::string_view given, std::string_view kept) {
  repairs.Note(Format("{0}: {1} is out of range, so it is now {2}", place.ToString(), given, kept));
}

}  // namespace SaveText
}  // namespace pt
