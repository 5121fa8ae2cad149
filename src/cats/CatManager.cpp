#include "cats/CatManager.h"

#include "foundation/player/PlayData.h"
#include "platform/base/Strings.h"
#include "social/SNGManager.h"
#include "world/decorations/DecoManager.h"

namespace pt {

float CatManager::GetTotalCatGoldBonus() {
  if (!SNGManager::IsMyData()) return 0;
  float bonus = 0;
  for (const auto& cat : PlayData::MyData().ResidentCatDatas()) {
    if (cat->CatBaseData()) bonus += cat->CatGoldBonus();
  }
  return bonus + DecoManager::GoldBonus();
}

std::vector<CatAnimState> CatManager::AllPoses() {
  std::vector<CatAnimState> poses = EnumValues<CatAnimState>();
  std::erase_if(poses, [](CatAnimState state) { return !Strings::Contains(EnumName(state), "pose"); });
  return poses;
}

}  // namespace pt
