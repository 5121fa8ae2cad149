/*
 * Copies the device's reachability into isConnected whenever checkInterval has passed, so the flag
 * can lag by about one interval.
 */
#include "core/network/NetworkChecker.h"

#include "foundation/utility/CooldownChecker.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Device.h"

namespace pt {

REGISTER_COMPONENT(NetworkChecker);

void NetworkChecker::OnUpdate() {
  if (!IntervalPassed(timer, checkInterval, Time::Delta())) return;
  isConnected = Device::IsNetworkReachable();
}

}  // namespace pt
