#pragma once

// Which guide is leading the player to the place where a daily goal is done.

#include "foundation/catalogue/QuestData.h"
#include "foundation/singletons/Singleton.h"

namespace pt {

NAMED_ENUM(GuideType, none = -1, watchAd, shareScreenshot, catVisit);

class GuideManager : public Singleton<GuideManager> {
 public:
  GuideType currentGuideType = GuideType::none;

  static GuideType Goal2Guide(GoalType goalType);
  // For a goal without a guide this is true while no guide runs.
  bool IsCurrentGuideType(GoalType goalType) const { return currentGuideType == Goal2Guide(goalType); }
  GuideType GetGuideType() const { return currentGuideType; }
  void SetGuideType(GuideType type) { currentGuideType = type; }
};

}  // namespace pt
