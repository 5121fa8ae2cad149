#pragma once

#include "foundation/singletons/PersistentSingleton.h"
#include "platform/base/Clock.h"
#include "platform/services/Device.h"

namespace pt {

// TODO(core/network): the server's clock.
class NetworkManager : public PersistentSingleton<NetworkManager> {
 public:
  static bool IsNetworkAvailable() { return Device::IsNetworkReachable(); }
  static DateTime GetCurrentTime() { return Clock::UtcNow(); }
};

}  // namespace pt
