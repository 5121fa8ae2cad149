#include "core/network/NetworkChecker.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Device.h"

namespace pt {

REGISTER_COMPONENT(NetworkChecker);

void NetworkChecker::OnUpdate() {
  timer += Time::Delta();
  if (timer <= checkInterval) return;
  timer = 0;
  isConnected = Device::IsNetworkReachable();
}

}  // namespace pt
