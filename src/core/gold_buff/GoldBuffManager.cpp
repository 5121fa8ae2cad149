#include "core/gold_buff/GoldBuffManager.h"

#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"

namespace pt {

namespace {

constexpr float FacilityHelpRatio = 1.2f;

}  // namespace

float GoldBuffManager::GetGoldBuffBonus(const std::string& facilityKey) {
  const Ref<GoldBuffManager> manager = Find();
  return (manager ? manager->goldBuffBonus : 1) * GetFacilityHelpBuff(facilityKey);
}

float GoldBuffManager::GetFacilityHelpBuff(const std::string& facilityKey) {
  return IsFacilityHelpBuff(facilityKey) ? FacilityHelpRatio : 1;
}

bool GoldBuffManager::IsFacilityHelpBuff(const std::string& facilityKey) {
  const std::int64_t* end = PlayData::MyData().FacilityHelpGoldBuff().Find(facilityKey);
  return end && *end > NetworkManager::GetCurrentTime().Ticks();
}

}  // namespace pt
