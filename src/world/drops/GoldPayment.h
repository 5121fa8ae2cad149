#pragma once

// Gold that has been earned, and is paid when its label lands in the counter. If the scene ends first it is
// paid then, so it is paid exactly once.

#include <string>

#include "platform/scene/Component.h"

namespace pt {

class GoldPayment : public Component {
 public:
  static Ref<GoldPayment> Promise(double gold, std::string reason);

  void FlyFrom(Vec3 worldPosition);

 protected:
  void OnQuit() override { Pay(); }
  void OnDestroy() override { Pay(); }

 private:
  void Pay();

  double gold = 0;
  std::string reason;
};

}  // namespace pt
