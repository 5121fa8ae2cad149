#pragma once

// The seven-day attendance card: one reward box a day for a week, claimed in order, however many days apart.

#include <string>

#include "ui/popups/Popup.h"

namespace pt {

class RewardPhaseViewer;

class AttendancePopup : public Popup {
 public:
  static constexpr int DayCount = 7;

  static std::string GetRewardKey(int index);
  // Running, fewer than seven taken, and none taken on today's local date by the server's clock.
  static bool AbleToGetReward();

  void Init();

 protected:
  void OnShow() override { Init(); }

 private:
  void UpdateButton();
  void OnClickGetReward();
  Ref<RewardPhaseViewer> Cell(int index) const;

  Bound<SceneObject> rewardViewerIcons{this, "rewardViewerIcons"};
  Bound<Button> getButton{this, "getButton"};
};

}  // namespace pt
