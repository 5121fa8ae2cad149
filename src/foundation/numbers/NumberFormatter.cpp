#include "foundation/numbers/NumberFormatter.h"

#include <cmath>

#include "platform/base/Format.h"
#include "ui/localization/Locale.h"

namespace pt {

namespace {

constexpr std::string_view format3 = "{0:###.#}{1}";
constexpr std::string_view format3NoUnit = "{0:0}";
constexpr std::string_view format4 = "{0:#,0.#}{1}";
constexpr std::string_view format4NoUnit = "{0:#,0.#}{1}";
constexpr std::string_view expFormat = "{0:0.###E+0}";

// Where a comma would be read as a decimal point, thousands are set apart by a space that never breaks.
constexpr std::string_view SpaceGroupSeparator = "\u00A0";

bool WritesDecimalPoint(SystemLanguage language) {
  using enum SystemLanguage;
  switch (language) {
    case English:
    case ChineseSimplified:
    case ChineseTraditional:
    case Japanese:
    case Korean:
    case Thai:
    case Hindi:
    case Unknown: return true;
    default: return !Locale::IsSupported(language);
  }
}

}  // namespace

std::string LocalDigits(SystemLanguage language, std::string text) {
  if (WritesDecimalPoint(language)) return text;
  std::string local;
  local.reserve(text.size() + 4);
  for (const char c : text) {
    if (c == ',') {
      local += SpaceGroupSeparator;
    } else {
      local += c == '.' ? ',' : c;
    }
  }
  return local;
}

NumberFormatter::NumberFormatter(SystemLanguage language, std::vector<std::string> unitList)
    : language(language), units(std::move(unitList)), isDigit4(!units.empty() && units.front() == "4") {}

std::string NumberFormatter::Format(double number) const {
  const int unitNumber = isDigit4 ? 10'000 : 1000;
  double value = number;
  std::size_t steps = 0;
  for (; value >= unitNumber; value /= unitNumber) {
    if (++steps >= units.size()) return LocalDigits(language, pt::Format(expFormat, number));
  }

  if (steps == 0 || units[steps].empty())
    return LocalDigits(language, pt::Format(isDigit4 ? format4NoUnit : format3NoUnit, value, ""));
  return LocalDigits(language,
                     pt::Format(isDigit4 ? format4 : format3, std::floor(value * 10) / 10, units[steps]));
}

std::string NumberFormatter::FormatShortOf(double held, double goal) const {
  const std::string text = Format(held);
  if (held >= goal || text != Format(goal) || held < 0) return text;

  // The held amount is written cut to the last digit shown, and one digit lower still if that reads as the
  // goal, so that a purse a little short of a price never shows the price itself.
  const int unitNumber = isDigit4 ? 10'000 : 1000;
  double value = held;
  double scale = 1;
  std::size_t steps = 0;
  for (; value >= unitNumber && steps + 1 < units.size(); value /= unitNumber) {
    ++steps;
    scale *= unitNumber;
  }
  const bool hasUnit = steps > 0 && !units[steps].empty();
  const double digit = hasUnit || isDigit4 ? 0.1 : 1;
  const auto write = [&](double shown) {
    if (!hasUnit)
      return LocalDigits(language, pt::Format(isDigit4 ? format4NoUnit : format3NoUnit, shown, ""));
    // Below one of its unit, the amount is the largest one of the unit beneath.
    if (shown < 1) return Format(scale - 1);
    return LocalDigits(language, pt::Format(isDigit4 ? format4 : format3, shown, units[steps]));
  };
  const double shown = std::floor(value / digit + 1e-9) * digit;
  if (const std::string cut = write(shown); cut != text) return cut;
  return write(std::max(shown - digit, 0.0));
}

}  // namespace pt
