#pragma once

// The cell of one reward on the season track and on the attendance card: whether it is still out of reach,
// waiting to be claimed or taken, and the tap that claims it.

#include <memory>
#include <string>

#include "foundation/save/EventLevel.h"
#include "platform/ui/Button.h"

namespace pt {

class RewardBoxData;
class RewardViewer;

class RewardPhaseViewer : public Component {
 public:
  void InitUI(const std::string& rewardKey, EventRewardPhase phase, const Action<>& onComplete);
  void UpdateUI(EventRewardPhase phase);
  void OpenItemDetailLookPopup();

  Ref<SceneObject> Completed() const { return completed.ref(); }
  Ref<RewardViewer> Viewer() const { return rewardViewer.ref(); }
  Ref<Button> GetRewardButton() const { return getRewardButton.ref(); }

 private:
  // The first thing of the reward that can be previewed: a cat item or a costume part.
  std::string PreviewKey() const;
  void ShowPreviewHint(bool visible);
  void Claim();

  Bound<RewardViewer> rewardViewer{this, "rewardViewer"};
  Bound<SceneObject> canGetReward{this, "canGetReward"};
  Bound<Button> getRewardButton{this, "getRewardButton"};
  Bound<SceneObject> completed{this, "completed"};
  Bound<SceneObject> detailViewIcon{this, "detailViewIcon", Need::Optional};
  Bound<SceneObject> detailViewBG{this, "detailViewBG", Need::Optional};

  Action<> onComplete;
  std::shared_ptr<RewardBoxData> rewardData;
};

}  // namespace pt
