#pragma once

#include "foundation/singletons/Singleton.h"

namespace pt {

// The island's facilities.
// TODO(world/facilities): the facility objects, their set-up and their order.
class FacilityManager : public Singleton<FacilityManager> {
 public:
  // The income of that many seconds, without temporary buffs; nothing on a friend's island.
  static double GetElapseTimeGoldEarningWithoutBonus(double elapsedSeconds);

  // TODO(world/facilities): call Facility::UpdateSpecialAddons on each of UnlockedFacilities.
  void UpdateSpecialAddons() {}
};

}  // namespace pt
