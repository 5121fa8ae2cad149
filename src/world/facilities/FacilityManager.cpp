#include "world/facilities/FacilityManager.h"

#include "foundation/player/PlayData.h"
#include "social/SNGManager.h"

namespace pt {

double FacilityManager::GetElapseTimeGoldEarningWithoutBonus(double elapsedSeconds) {
  if (!SNGManager::IsMyData()) return 0;
  double perSecond = 0;
  // TODO(world/facilities): sum over UnlockedFacilities, which leaves out those that the island does not
  // show.
  for (const auto& facility : PlayData::MyData().FacilityDatas()) {
    if (facility->level > 0 && FacilityBaseData::IsExist(facility->key))
      perSecond += facility->GoldEarningPerSecondWithoutTemporaryBonus();
  }
  return perSecond * elapsedSeconds;
}

}  // namespace pt
