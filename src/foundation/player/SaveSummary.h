#pragma once

// The few figures by which a player tells two saves apart, taken from a save once. The save on the device
// keeps its summary as it is written, so a screen that sets it beside another need not read its text again.

#include <cstdint>

#include "foundation/save/SaveData.h"

namespace pt {

struct SaveSummary {
  std::int64_t lastOnlineDateTick = DateTime::MaxTicks;
  double goldOfTenSeconds = 0;  // Earned in ten seconds, without passing bonuses.
  int gems = 0;
  std::int64_t residentCats = 0;  // Guests and event guests are not counted.
  double playingTime = 0;         // Milliseconds.

  static SaveSummary Of(const SaveData& save);
  // Summed over the save's facilities, each against that save. A facility that fails to reckon is logged and
  // leaves the sum so far.
  static double GoldOfTenSeconds(const SaveData& save);

  bool operator==(const SaveSummary&) const = default;
};

}  // namespace pt
