#pragma once

#include <string>
#include <string_view>

#include "foundation/numbers/NumberFormatMode.h"

namespace pt {

// Writes the amounts that the player sees, in the units of the language or in letters.
class Numbers {
 public:
  // Start-up calls it once the string table is there.
  static void Init();

  // `forceFormatMode` uses the units of the device's language, whatever the player has chosen.
  static std::string NumberFormat(double number, bool forceFormatMode = false);
  // An amount held, as it is written beside the goal it must reach ("49 / 50" for 49.5 gold against 50).
  static std::string NumberFormatShortOf(double held, double goal);

  // A share as a percentage, with the player's language's digit grouping: "P0" or "P1".
  static std::string Percent(double share, std::string_view pattern = "P0");
  // A whole count, such as the materials at hand, with the player's language's digit grouping.
  static std::string Count(double count);
  // A number with a fraction, such as a price ("0.00") or a chance ("0.000"), with the decimal mark and the
  // digit grouping of the player's language.
  static std::string Decimal(double number, std::string_view pattern);

  static NumberFormatMode numberFormatMode();
  // Everything becomes Alphabet, except Auto on a device whose language has units of its own.
  static void SetNumberFormatMode(NumberFormatMode mode);
  static void SetNumberFormatFirstTime() { SetNumberFormatMode(NumberFormatMode::Auto); }

  // Lists samples in the log.
  static void TestNumberFormat();
};

}  // namespace pt
