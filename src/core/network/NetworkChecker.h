#pragma once

// Looks once a second whether the device has a network, for a scene that would rather read a flag.

#include "foundation/singletons/Singleton.h"

namespace pt {

class NetworkChecker : public Singleton<NetworkChecker> {
 public:
  float checkInterval = 1;
  bool isConnected = false;

  RECORD_FIELDS(checkInterval)

 protected:
  void OnUpdate() override;

 private:
  float timer = 0;
};

}  // namespace pt
