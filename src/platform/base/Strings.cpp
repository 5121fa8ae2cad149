/*
 * Handles UTF-8 text by decoding it one character at a time: First reads a character, Scan walks
 * on while a predicate agrees, and the counting, cutting and trimming functions mostly differ in
 * the predicate they pass. Scan returns a byte offset at a character boundary, so cuts made there
 * split no character. Splitting and replacing search raw bytes, and numbers are parsed from
 * trimmed text.
 */
#include "platform/base/Strings.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace pt::Strings {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

struct Character {
  char32_t codePoint;
  size_t bytes;
  int Units16() const { return codePoint > 0xFFFF ? 2 : 1; }
  bool IsSpace() const { return QChar::isSpace(codePoint); }
};

// Needs text that is not empty. A malformed or cut-off sequence gives the replacement character
// with a length of 1, so a scan resumes at the next byte and always advances.
Character First(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {lead, 1};
  const size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4 || text.size() < bytes) return {ReplacementCharacter, 1};
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. E2 82
  // AC starts as 2, becomes 0x82 and ends as 0x20AC.
  char32_t codePoint = lead & (0x7FU >> bytes);
  for (const char byte : text.substr(1, bytes - 1)) {
    if ((byte & 0xC0) != 0x80) return {ReplacementCharacter, 1};
    codePoint = codePoint << 6 | static_cast<char32_t>(byte & 0x3F);
  }
  return {codePoint, bytes};
}

// Visits characters for as long as `accept` agrees, and returns the bytes that it accepted.
template <class Accept>
size_t Scan(std::string_view text, Accept accept) {
  size_t at = 0;
  while (at < text.size()) {
    const Character character = First(text.substr(at));
    if (!accept(character)) break;
    at += character.bytes;
  }
  return at;
}

// Zero or a negative count gives no bytes, and a count beyond the text gives all of it.
size_t BytesOfFirst(std::string_view text, int characters) {
  return Scan(text, [&](Character) { return characters-- > 0; });
}

std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(Scan(text, [](Character c) { return c.IsSpace(); }));
  size_t at = 0;
  size_t end = 0;
  // The end moves only past characters that are not white space, so inner spaces stay: for "a b "
  // it stops at 3.
  Scan(text, [&](Character c) {
    at += c.bytes;
    if (!c.IsSpace()) end = at;
    return true;
  });
  return text.substr(0, end);
}

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and fails,
  // rather than reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leftover text, as in "12x", and overflow give nothing. from_chars also accepts "inf" and "nan"
  // for floating types, hence the finite test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T>
T Parse(std::string_view text) {
  if (const auto value = TryParse<T>(text)) return *value;
  throw std::invalid_argument("\"" + std::string(text) + "\" is not a valid number");
}

}  // namespace

int Length(std::string_view text) {
  int length = 0;
  Scan(text, [&](Character) { return ++length > 0; });
  return length;
}

std::string Left(std::string_view text, int characters) {
  return std::string(text.substr(0, BytesOfFirst(text, characters)));
}

std::string Substring(std::string_view text, int firstCharacter, int characters) {
  return Left(text.substr(BytesOfFirst(text, firstCharacter)), characters);
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  // Left keeps an invalid byte as a piece of its own, so each pass removes at least one byte and
  // the loop ends.
  for (; !text.empty(); text.remove_prefix(characters.back().size())) characters.push_back(Left(text, 1));
  return characters;
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  Scan(text, [&](Character c) {
    // An invalid byte becomes U+FFFD here, whereas Left copies the byte itself.
    codePoints += c.codePoint;
    return true;
  });
  return codePoints;
}

std::string FromCodePoint(char32_t codePoint) { return QString::fromUcs4(&codePoint, 1).toStdString(); }

int Length16(std::string_view text) {
  int length = 0;
  Scan(text, [&](Character c) { return (length += c.Units16()) > 0; });
  return length;
}

std::string Left16(std::string_view text, int units) {
  // A two-unit character that does not fit is left out whole: with 3 units and two emoji, 3 falls
  // to 1, then to -1, and one emoji is kept.
  return std::string(text.substr(0, Scan(text, [&](Character c) { return (units -= c.Units16()) >= 0; })));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitMode mode) {
  std::vector<std::string> pieces;
  while (true) {
    // An empty separator gives the whole text as one piece; find would match it at 0 for ever.
    const size_t end = separator.empty() ? text.npos : text.find(separator);
    const std::string_view piece = text.substr(0, end);
    if (mode == SplitMode::KeepEmpty || !piece.empty()) pieces.emplace_back(piece);
    if (end == text.npos) return pieces;
    text.remove_prefix(end + separator.size());
  }
}

std::vector<std::string> Split(std::string_view text, char separator, SplitMode mode) {
  return Split(text, std::string_view(&separator, 1), mode);
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string replaced;
  replaced.reserve(text.size());
  // The search goes on behind each match and skips inserted text: replacing "aa" by "a" turns
  // "aaa" into "aa".
  for (size_t found = text.find(from); found != text.npos; found = text.find(from)) {
    replaced.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  replaced.append(text);
  return replaced;
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

bool IsBlank(std::string_view text) {
  return Scan(text, [](Character c) { return c.IsSpace(); }) == text.size();
}

std::string PadLeft(std::string_view text, int characters, char fill) {
  // Without the clamp, text longer than the width would turn a negative count into a huge size.
  return std::string(static_cast<size_t>(std::max(0, characters - Length(text))), fill).append(text);
}

std::string ToLower(std::string_view text) { return ToQt(text).toLower().toStdString(); }
std::string ToUpper(std::string_view text) { return ToQt(text).toUpper().toStdString(); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, fold, fold);
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trimmed(text), "true")) return true;
  if (EqualsIgnoreCase(Trimmed(text), "false")) return false;
  return std::nullopt;
}

int ParseInt(std::string_view text) { return Parse<int>(text); }
int64_t ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
float ParseFloat(std::string_view text) { return Parse<float>(text); }
double ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace pt::Strings
