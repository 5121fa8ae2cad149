#pragma once

// Carries a cat across the links of the navigation mesh: gaps, steps and drops.

#include "foundation/catalogue/CatAnimState.h"
#include "platform/navigation/NavAgent.h"

namespace pt {

class CatAnimator;
class SlopeChecker;

class CatJump : public Component {
 public:
  // A link that climbs or falls by more than this is a jump up or down.
  float jumpThresholdHeight = 1.5f;

  RECORD_FIELDS(jumpThresholdHeight)

  bool isJumping() const { return jump.isRunning(); }
  CatAnimState JumpTypeFor(float rise) const;
  // For a cat that is being put somewhere else: it stays wherever it is in the air.
  void Cancel();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Routine Jump(NavAgent::Link link);

  Bound<NavAgent> agent{this, ""};
  Bound<CatAnimator> animator{this, ""};
  Bound<SlopeChecker> slopeChecker{this, ""};
  RoutineHandle jump;
};

}  // namespace pt
