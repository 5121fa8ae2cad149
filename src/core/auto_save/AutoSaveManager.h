#pragma once

// Sends the save to the cloud every few minutes of online play.

#include "foundation/singletons/Singleton.h"

namespace pt {

class AutoSaveManager : public Singleton<AutoSaveManager> {
 public:
  // In seconds.
  static double SaveTime();
  static void SaveGameOnQuit();

 protected:
  void OnUpdate() override;

 private:
  double timer = 0;
};

}  // namespace pt
