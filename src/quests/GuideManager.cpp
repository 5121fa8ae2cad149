/*
 * Pairs three goals with their guides and gives every other goal `none`, the same value that
 * stands for no running guide.
 */
#include "quests/GuideManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(GuideManager);

GuideType GuideManager::Goal2Guide(GoalType goalType) {
  switch (goalType) {
    case GoalType::watchAd: return GuideType::watchAd;
    case GoalType::shareScreenshot: return GuideType::shareScreenshot;
    case GoalType::catVisit: return GuideType::catVisit;
    default: return GuideType::none;
  }
}

}  // namespace pt
