#pragma once

// Brings up the catalogue, the strings and the remote settings, once for the whole run.

#include "foundation/singletons/PersistentSingleton.h"

namespace pt {

class GameDataManager : public PersistentSingleton<GameDataManager> {
 public:
  // Later calls do nothing.
  void Init();
  static bool Initialized() { return Instance() && Instance()->initialized; }
  // Fetches the published settings. Nothing waits for them.
  static void LoadRemoteConfig();

 private:
  bool initialized = false;
};

}  // namespace pt
