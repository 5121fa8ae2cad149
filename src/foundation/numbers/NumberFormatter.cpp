#include "foundation/numbers/NumberFormatter.h"

#include <cmath>

#include "platform/base/Format.h"

namespace pt {

namespace {

constexpr std::string_view format3 = "{0:###.#}{1}";
constexpr std::string_view format3NoUnit = "{0:0}";
constexpr std::string_view format4 = "{0:#,0.#}{1}";
constexpr std::string_view format4NoUnit = "{0:#,0.#}{1}";
constexpr std::string_view expFormat = "{0:0.###E+0}";

}  // namespace

NumberFormatter::NumberFormatter(SystemLanguage language, std::vector<std::string> unitList)
    : language(language), units(std::move(unitList)), isDigit4(!units.empty() && units.front() == "4") {}

std::string NumberFormatter::Format(double number) const {
  const int unitNumber = isDigit4 ? 10'000 : 1000;
  double value = number;
  std::size_t steps = 0;
  for (; value >= unitNumber; value /= unitNumber) {
    if (++steps >= units.size()) return pt::Format(expFormat, number);
  }

  if (steps == 0 || units[steps].empty())
    return pt::Format(isDigit4 ? format4NoUnit : format3NoUnit, value, "");
  return pt::Format(isDigit4 ? format4 : format3, std::floor(value * 10) / 10, units[steps]);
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
    if (!hasUnit) return pt::Format(isDigit4 ? format4NoUnit : format3NoUnit, shown, "");
    // Below one of its unit, the amount is the largest one of the unit beneath.
    if (shown < 1) return Format(scale - 1);
    return pt::Format(isDigit4 ? format4 : format3, shown, units[steps]);
  };
  const double shown = std::floor(value / digit + 1e-9) * digit;
  if (const std::string cut = write(shown); cut != text) return cut;
  return write(std::max(shown - digit, 0.0));
}

}  // namespace pt
