#pragma once

// What stands in for both ad networks on a desktop: ads that always load while there is a network, and that
// the game draws itself.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Action.h"

namespace pt {

struct StandInAds {
  enum class Showing { Card, Reward, CloseEarly, Fail };

  // Until the runtime ends.
  static StandInAds& Instance();

  // Puts the card on the screen, and tells its argument, when it closes, whether it was watched to its end.
  Action<Action<bool>> showCard;

  // For tests, which can also skip the card.
  bool fills = true;
  bool expired = false;
  Showing showing = Showing::Card;
  // A stand-in earns nothing, and with 0 it reports nothing.
  int64_t paidMicros = 0;
  std::vector<std::string> requestedUnits;
};

}  // namespace pt
