#pragma once

#include "platform/base/Clock.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"
#include "platform/services/Reporting.h"
#include "platform/storage/Settings.h"
#include "support/TempFolder.h"

namespace pt {

// The world outside the game, which lasts across its restarts: a simulated clock, one backend, and any number
// of devices. Make it before the Runtime. It puts everything back when the test is done.
class Surroundings {
 public:
  Surroundings() {
    Clock::Simulate(DateTime(2025, 6, 11, 9));
    Clock::SetZone("UTC");
    Settings::Override(Settings::BackendDir, folder / "backend");
    UseDevice("phone");
  }

  ~Surroundings() {
    Clock::Reset();
    Settings::ClearOverrides();
    Device::SetNetworkReachable(true);
    Backend::SetMishaps(nullptr);
    Analytics::SetObserver(nullptr);
  }

  // For the next start of the game.
  void UseDevice(const std::string& name) const { Settings::Override(Settings::DataDir, folder / name); }

 private:
  TempFolder folder;
};

}  // namespace pt
