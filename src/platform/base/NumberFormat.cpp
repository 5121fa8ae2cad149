/*
 * Turns a number into text by way of its decimal digits. Whole numbers and reals both become a
 * Decimal, and FormatDecimal decides whether the pattern is a standard one, a letter with up to
 * two digits, or a custom one. Either way a Layout results, and Render rounds the digits and
 * writes them by it. Hexadecimal, the pattern R, NaN and infinity are dealt with before that path.
 */
#include "platform/base/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/base/Strings.h"

namespace pt {

namespace {

// Only the digits that a type really holds are shown, so 0.15f x 100 reads 15 and not 15.000001.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
// The largest uint64_t has twenty digits, so G without a precision never rounds a whole number.
constexpr int IntegerDigits = 20;

// A number as 0.digits x 10^point. Rounding is done on these digits, so that a half is a half as written.
struct Decimal {
  bool negative = false;
  std::string digits;
  // 12.5 is "125" with point 2, and 0.05 is "5" with point -1. Zero has no digits at all.
  int point = 0;

  int Count() const { return static_cast<int>(digits.size()); }
  // Places outside the stored digits read as 0, which is how Render pads on either side.
  char At(int index) const {
    return index >= 0 && index < Count() ? digits[static_cast<size_t>(index)] : '0';
  }

  void Normalize() {
    digits.erase(digits.find_last_not_of('0') + 1);
    // This resets the sign too, so -0.001 shown with two decimals is 0.00 and not -0.00.
    if (digits.empty()) *this = {};
  }

  void Scale(int powerOfTen) {
    if (!digits.empty()) point += powerOfTen;
  }

  // Halves go away from zero.
  void KeepDigits(int count) {
    const bool up = At(count) >= '5';
    digits.resize(static_cast<size_t>(std::clamp(count, 0, Count())));
    if (up) {
      // Nines that round up become zeros and are dropped. With no digit left, the carry makes a
      // new leading one: 9.96 kept to two digits goes from "99" with point 1 to "1" with point 2,
      // which is 10.
      digits.erase(digits.find_last_not_of('9') + 1);
      if (digits.empty()) {
        digits = "0";
        ++point;
      }
      ++digits.back();
    }
    Normalize();
  }
};

// What a pattern such as "#,0.0#%" asks for.
struct Layout {
  std::string prefix = {};
  std::string suffix = {};
  int minWhole = 0;
  int minFraction = 0;
  int maxFraction = 0;
  bool grouped = false;
  int scale = 0;
  char exponentLetter = 0;
  bool exponentPlus = false;
  int exponentDigits = 0;
};

// "#,0.0#%" gives minWhole 1, minFraction 1, maxFraction 2, grouping, scale 2 and the suffix "%".
// Other text before the first digit place goes to the prefix, later text to the suffix.
Layout ReadCustomPattern(std::string_view pattern) {
  Layout layout;
  bool started = false;
  bool inFraction = false;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char symbol = pattern[at];
    std::string& literal = started ? layout.suffix : layout.prefix;
    const size_t afterSign = pattern.find_first_not_of("+-", at + 1);
    if (symbol == '0' || symbol == '#') {
      started = true;
      if (inFraction) {
        ++layout.maxFraction;
        if (symbol == '0') layout.minFraction = layout.maxFraction;
      } else if (symbol == '0' || layout.minWhole > 0) {
        // After the first 0 a # counts as a required place too, so "0#" asks for two digits.
        ++layout.minWhole;
      }
    } else if (symbol == '.') {
      started = inFraction = true;
    } else if (symbol == ',' && started) {
      layout.grouped = true;
    } else if ((symbol == 'E' || symbol == 'e') && afterSign != pattern.npos && pattern[afterSign] == '0') {
      const size_t end = std::min(pattern.find_first_not_of('0', afterSign), pattern.size());
      layout.exponentLetter = symbol;
      layout.exponentPlus = pattern[at + 1] == '+';
      layout.exponentDigits = static_cast<int>(end - afterSign);
      // The loop's own step then moves on to the character after the last zero.
      at = end - 1;
    } else if (symbol == '\\') {
      literal += pattern.substr(++at, 1);
    } else {
      if (symbol == '%') layout.scale += 2;
      literal += symbol;
    }
  }
  return layout;
}

std::string Render(Decimal number, const Layout& layout) {
  number.Scale(layout.scale);
  int exponent = 0;
  if (layout.exponentLetter) {
    const int whole = std::max(layout.minWhole, 1);
    number.KeepDigits(whole + layout.maxFraction);
    // Taken after rounding, since a carry can raise the point. 1234 with "0.00E+00" keeps "123"
    // with point 4, so the exponent is 3 and the text 1.23E+03.
    exponent = number.digits.empty() ? 0 : number.point - whole;
    number.Scale(-exponent);
  } else {
    number.KeepDigits(number.point + layout.maxFraction);
  }

  std::string text = (number.negative ? "-" : "") + layout.prefix;
  // Counts down to the units at place 1. 5 with "000" reads At(-2), At(-1) and At(0), which gives
  // 005.
  for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
    text += number.At(number.point - place);
    if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
  }
  const int fraction = std::max(number.Count() - number.point, layout.minFraction);
  if (fraction > 0) text += '.';
  for (int place = 0; place < fraction; ++place) text += number.At(number.point + place);
  if (layout.exponentLetter) {
    const char* sign = exponent < 0 ? "-" : layout.exponentPlus ? "+" : "";
    text += fmt::format("{}{}{:0{}}", layout.exponentLetter, sign, std::abs(exponent), layout.exponentDigits);
  }
  return text + layout.suffix;
}

// Plain digits where that is short, otherwise with an exponent.
std::string RenderGeneral(Decimal number, int precision) {
  constexpr int MaxLeadingZeros = 3;
  number.KeepDigits(precision);
  // Leaves room for all the kept digits behind three leading zeros, so that Render does not round
  // a second time.
  Layout layout{.minWhole = 1, .maxFraction = precision + MaxLeadingZeros};
  // 0.0001 has point -3 and stays plain, while 0.00001 has point -4 and becomes 1E-05.
  if (number.point > precision || number.point < -MaxLeadingZeros) {
    layout.exponentLetter = 'E';
    layout.exponentPlus = true;
    layout.exponentDigits = 2;
  }
  return Render(number, layout);
}

struct StandardPattern {
  char letter;
  std::optional<int> precision;
};

std::optional<StandardPattern> ReadStandardPattern(std::string_view pattern) {
  if (pattern.empty()) return StandardPattern{'G', std::nullopt};
  const bool standard = std::isalpha(static_cast<unsigned char>(pattern[0])) && pattern.size() <= 3 &&
                        pattern.find_first_not_of("0123456789", 1) == pattern.npos;
  if (!standard) return std::nullopt;
  return StandardPattern{pattern[0], Strings::TryParseInt(pattern.substr(1))};
}

std::string FormatDecimal(Decimal number, std::string_view pattern, int typeDigits) {
  number.Normalize();
  const auto standard = ReadStandardPattern(pattern);
  if (!standard) return Render(number, ReadCustomPattern(pattern));

  const int fraction = standard->precision.value_or(2);
  Layout layout{.minWhole = 1, .minFraction = fraction, .maxFraction = fraction};
  switch (std::toupper(standard->letter)) {
    case 'G': return RenderGeneral(number, standard->precision.value_or(typeDigits));
    // Here the precision is the least number of digits: 42 with D5 is 00042.
    case 'D': return Render(number, {.minWhole = std::max(standard->precision.value_or(1), 1)});
    case 'F': break;
    case 'N': layout.grouped = true; break;
    case 'P':
      layout.grouped = true;
      layout.scale = 2;
      layout.suffix = "%";
      break;
    // X for a float or double ends here as well, since only FormatWhole writes hexadecimal.
    default: throw std::invalid_argument("\"" + std::string(pattern) + "\" is not a number pattern");
  }
  return Render(number, layout);
}

std::string FormatWhole(bool negative, uint64_t magnitude, std::string_view pattern) {
  if (const auto hex = ReadStandardPattern(pattern); hex && std::toupper(hex->letter) == 'X') {
    const std::string digits =
        Strings::PadLeft(fmt::format("{:x}", magnitude), hex->precision.value_or(0), '0');
    // Sign and magnitude, not two's complement: -255 with X is -FF.
    return (negative ? "-" : "") + (hex->letter == 'X' ? Strings::ToUpper(digits) : digits);
  }
  const std::string digits = std::to_string(magnitude);
  return FormatDecimal({negative, digits, static_cast<int>(digits.size())}, pattern, IntegerDigits);
}

std::string FormatReal(double value, std::string_view pattern, int typeDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Rounds to the digits the type holds: the float 15.000001 gives 1.500000e+01, so digits
  // "1500000". The exponent goes up by one, to point 2, because a Decimal has its point before the
  // first digit.
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), typeDigits - 1);
  const size_t mark = scientific.find('e');
  const std::string digits = scientific[0] + scientific.substr(2, mark - 2);
  return FormatDecimal({value < 0, digits, Strings::ParseInt(scientific.substr(mark + 1)) + 1}, pattern,
                       typeDigits);
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view pattern) {
  if (pattern.empty()) return std::to_string(value);
  const auto bits = static_cast<uint64_t>(value);
  // Negating the unsigned bits also works for the lowest int64_t, whose magnitude does not fit the
  // signed type.
  return FormatWhole(value < 0, value < 0 ? 0 - bits : bits, pattern);
}

std::string FormatNumber(uint64_t value, std::string_view pattern) {
  return FormatWhole(false, value, pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
  // R skips the digit limit and gives the shortest text that reads back as the same value.
  return pattern == "R" ? fmt::to_string(value) : FormatReal(value, pattern, FloatDigits);
}

std::string FormatNumber(double value, std::string_view pattern) {
  return pattern == "R" ? fmt::to_string(value) : FormatReal(value, pattern, DoubleDigits);
}

}  // namespace pt
