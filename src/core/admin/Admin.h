#pragma once

#include "foundation/singletons/PersistentSingleton.h"

namespace pt {

// The developer switches that the rest of the game reads, and the reset that very old saves need. It is part
// of every build; the developer panels are not.
// TODO(devtools): Init and the test actions.
class Admin : public PersistentSingleton<Admin> {
 public:
  struct Switches {
    bool bShowAdmin = true;
    bool showPath = false;  // Draws where each cat is going.
    int rateUpCount = 0;    // Rate-up picks made while the reward log is on.
  };

  static Switches& switches();
  // A debug build with the developer switch on.
  static bool IsOn();

  // Lets the island finish its set-up, and then starts again with a new save.
  static void ResetAllData();
};

}  // namespace pt
