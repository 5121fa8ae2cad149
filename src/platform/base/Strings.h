#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for text, which is UTF-8 everywhere in the game. A byte that is not valid UTF-8 counts as one
// character, and no cut ever lands inside a character.
namespace pt::Strings {

// In characters (code points).
int Length(std::string_view text);
std::string Left(std::string_view text, int characters);
std::string Substring(std::string_view text, int firstCharacter, int characters = INT32_MAX);
std::vector<std::string> Characters(std::string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoint(char32_t codePoint);

// In 16-bit units, which the limits on names, messages and stored documents count. Most emoji are two.
int Length16(std::string_view text);
std::string Left16(std::string_view text, int units);

enum class SplitMode { KeepEmpty, SkipEmpty };
// With KeepEmpty an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitMode mode = SplitMode::KeepEmpty);
std::vector<std::string> Split(std::string_view text, char separator, SplitMode mode = SplitMode::KeepEmpty);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// White space is Unicode's, so the ideographic and the no-break space count.
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string PadLeft(std::string_view text, int characters, char fill = ' ');

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// For identifiers: only the letters A to Z are folded.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text must be the number, apart from white space around it and a sign, and it must fit the type.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

// These throw std::invalid_argument where the above give nothing.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

}  // namespace pt::Strings
