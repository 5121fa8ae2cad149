#include "quests/season/EventLevel.h"

#include "foundation/catalogue/GameData.h"

namespace pt {

bool EventLevel::isRepeatLevel() const {
  return seasonEventLevelData &&
         seasonEventLevelData->level == GameData::Instance().RepeatSeasonEventLevelData.level;
}

}  // namespace pt
