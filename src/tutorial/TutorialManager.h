#pragma once

// Leads a new player through the first play, and teaches each feature when it first appears.

#include "foundation/singletons/Singleton.h"
#include "quests/GuideManager.h"
#include "tutorial/TutorialProgress.h"

namespace pt {

class TutorialManager : public Singleton<TutorialManager> {
 public:
  bool firstTimeArrived = false;
  bool firstTimeUsedFacility = false;
  bool firstTimeOpenedReward = false;
  bool firstTimeRewardPopupClosed = false;
  bool firstTimeInvite = false;
  bool firstTimeInviteEvent = false;
  // TODO(tutorial): the guides of the daily quests. Their buttons are hidden until this is true.
  static constexpr bool HasGuides = false;

  MiniTutorial currentMiniTutorial = static_cast<MiniTutorial>(-1);

  bool IsMiniTutorial() const { return currentMiniTutorial != MiniTutorial::None; }
  bool IsTutorialInteraction() const { return currentMiniTutorial == MiniTutorial::Interaction; }
  bool IsTutorialPose() const { return currentMiniTutorial == MiniTutorial::Pose; }

  // TODO(tutorial): the first play and the lessons.
  void StartMiniTutorial(MiniTutorial lesson) {}
  void StartGuide(GuideType guide) {}
  void GuideCompleteCatVisit() {}
  void GuideCompleteWatchAd() {}
};

}  // namespace pt
