#pragma once

#include <string>
#include <vector>

#include "platform/services/SystemLanguage.h"

namespace pt {

// A number written with a point for its fraction and commas for its thousands, set in the marks of
// `language`: where a comma is the decimal mark, thousands are set apart by a space that never breaks.
std::string LocalDigits(SystemLanguage language, std::string text);

// Writes large amounts with the suffixes of one unit list, such as "1.2K".
class NumberFormatter {
 public:
  // The first unit is a marker: "4" for steps of ten thousand, anything else for steps of a thousand.
  NumberFormatter(SystemLanguage language, std::vector<std::string> units);

  // A value with a suffix is cut to one decimal, and one without is rounded. Beyond the last unit the form is
  // scientific.
  std::string Format(double number) const;
  // An amount held, as it is written beside the goal it must reach: while it falls short, never the goal's
  // text.
  std::string FormatShortOf(double held, double goal) const;

  SystemLanguage language;

 private:
  std::vector<std::string> units;
  bool isDigit4;
};

}  // namespace pt
