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

  // Cut, never rounded: 49.5 gold must not read as the 50 that something costs.
  if (steps == 0 || units[steps].empty())
    return pt::Format(isDigit4 ? format4NoUnit : format3NoUnit,
                      isDigit4 ? std::floor(value * 10) / 10 : std::floor(value), "");
  return pt::Format(isDigit4 ? format4 : format3, std::floor(value * 10) / 10, units[steps]);
}

}  // namespace pt
