#pragma once

// The gem reward of one friendship grade: locked, ready to take, or taken.

#include "foundation/save/CatData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pt {

class GradeRewardButton : public Component {
 public:
  Action<> onReceiveReward;

  // Shows the state of `status` alone; a ready reward runs `onRewardButtonClick` when tapped.
  void Init(GradeRewardStatus status, int resourceAmount, const Action<>& onRewardButtonClick);
  void HideAll();
  void SetInteractable(bool interactable) { rewardButton->SetInteractable(interactable); }

 protected:
  void OnCreate() override;

 private:
  void OnClick();

  Bound<SceneObject> rewardLocked{this, "rewardLocked"};
  Bound<SceneObject> rewardReady{this, "rewardReady"};
  Bound<SceneObject> rewardReceived{this, "rewardReceived"};
  Bound<Button> rewardButton{this, "rewardButton"};
  Bound<Text> rewardText{this, "rewardText"};
};

}  // namespace pt
