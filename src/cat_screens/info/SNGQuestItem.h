#pragma once

// The request of a friend's cat on its cat screen: what it asks for and the reward that fulfilling it pays. A
// request that asks for nothing is claimed here at once.

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pt {

class Cat;
class PlayClickFx;
class RewardViewer;
struct SNGCatQuestData;
struct SNGQuestInfo;

class SNGQuestItem : public Component {
 public:
  void Init(Ref<Cat> cat, std::shared_ptr<SNGQuestInfo> questIfno);
  void UpdateUI();
  void SetInteractable(bool interactable);
  void InitRewardInfo();

 private:
  void Claim();

  Bound<Text> questName{this, "questName"};
  Bound<SceneObject> canGetReward{this, "canGetReward"};
  Bound<Button> getRewardButton{this, "getRewardButton"};
  Bound<RewardViewer> rewardViewer{this, "rewardViewer"};
  Bound<SceneObject> completed{this, "completed", Need::Optional};
  Bound<SceneObject> rewardReceived{this, "rewardReceived", Need::Optional};
  std::shared_ptr<SNGQuestInfo> questIfno;
  const SNGCatQuestData* sngQuestData = nullptr;
  Ref<Cat> cat;
};

}  // namespace pt
