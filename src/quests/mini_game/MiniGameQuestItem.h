#pragma once

// One milestone of a mini-game's accumulated score: how far the player is towards it, and its reward to
// claim.

#include <string>

#include "foundation/catalogue/MiniGameRewardData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListItemRenderer.h"

namespace pt {

class RewardViewer;

class MiniGameQuestItem : public ListItemRenderer<MiniGameRewardData> {
 public:
  void SetGameId(std::string id) { gameId = std::move(id); }
  void UpdateUI() override;
  // Runs after a claim, so that the screen around the row can follow.
  Action<> onClaimed;

 protected:
  void OnInit() override;

 private:
  void SetInteractable(bool interactable);
  // Reached: claimable, or marked as received.
  void UpdatePhase();
  void Claim();

  Bound<SceneObject> canGetReward{this, "canGetReward"};
  Bound<Image> progressImage{this, "progressImage"};
  Bound<Text> progressText{this, "progressText"};
  Bound<Button> getRewardButton{this, "getRewardButton"};
  Bound<RewardViewer> rewardViewer{this, "rewardViewer"};
  Bound<Text> questText{this, "questText"};
  Bound<SceneObject> rewardReceived{this, "rewardReceived"};

  std::string gameId;
};

}  // namespace pt
