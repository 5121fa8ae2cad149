#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/TimeSpan.h"

// What the text patterns of DateTime and TimeSpan have in common.
namespace pt {

inline std::string ZeroPadded(int64_t value, size_t width) {
  std::string digits = std::to_string(value);
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

inline std::string SecondFraction(int64_t ticks, size_t digits) {
  return ZeroPadded(ticks % TimeSpan::TicksPerSecond, 7).substr(0, digits);
}

// Replaces each run of one letter by field(letter, length of the run), unless that gives nothing.
// Text in single quotes and a character after a backslash are copied.
template <class Field>
std::string ExpandTimePattern(std::string_view pattern, Field field) {
  std::string text;
  for (size_t at = 0; at < pattern.size();) {
    const char letter = pattern[at];
    if (letter == '\\') {
      text += pattern.substr(at + 1, 1);
      at += 2;
    } else if (letter == '\'') {
      const size_t end = std::min(pattern.find('\'', at + 1), pattern.size());
      text += pattern.substr(at + 1, end - at - 1);
      at = end + 1;
    } else {
      const size_t width = std::min(pattern.find_first_not_of(letter, at), pattern.size()) - at;
      text += field(letter, width).value_or(std::string(width, letter));
      at += width;
    }
  }
  return text;
}

}  // namespace pt
