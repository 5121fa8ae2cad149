#pragma once

#include "foundation/singletons/Singleton.h"

namespace pt {

// The temporary multipliers of the facilities' income.
// TODO(core/gold_buff): starting and ending the buff, friends' help, and the HUD's button.
class GoldBuffManager : public Singleton<GoldBuffManager> {
 public:
  static float GetGoldBuffBonus(const std::string& facilityKey);
  static float GetFacilityHelpBuff(const std::string& facilityKey);
  static bool IsFacilityHelpBuff(const std::string& facilityKey);

 private:
  float goldBuffBonus = 1;
};

}  // namespace pt
