#pragma once

// The row of one quest: its title, progress and reward, and the button that claims it.

#include <memory>

#include "foundation/save/QuestStatus.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListItemRenderer.h"

namespace pt {

class RewardViewer;

class QuestItem : public ListItemRenderer<std::shared_ptr<QuestStatus>> {
 public:
  void UpdateUI() override;

 protected:
  void OnInit() override;
  // Runs after the claim.
  virtual void UpdateQuestUI() {}

  void InitRewardInfo();
  // Replaces what the claim button does. With no action it is switched off.
  void OfferClaim(const Action<>& claim);
  void ShowCompleted(bool done);

  Bound<Image> questProgressImage{this, "questProgressImage"};
  Bound<Text> questProgressText{this, "questProgressText"};
  Bound<Button> guideButton{this, "guideBtn", Need::Optional};

 private:
  void UpdateQuestName();
  void UpdateQuestProgress();
  void Claim();

  Bound<Text> questName{this, "questName"};
  Bound<SceneObject> canGetReward{this, "canGetReward"};
  Bound<Button> getRewardButton{this, "rewardBtn"};
  Bound<RewardViewer> rewardViewer{this, "rewardViewer"};
  Bound<SceneObject> completed{this, "completed"};
  Bound<SceneObject> rewardReceived{this, "rewardReceived"};
};

class MainQuestItem : public QuestItem {
 protected:
  void OnInit() override;
  void UpdateQuestUI() override;

 private:
  Bound<Image> questThumbnail{this, "questThumbnail"};
  Bound<Text> questDescription{this, "questDescription"};
};

class DailyQuestItem : public QuestItem {
 protected:
  void OnInit() override;
  void UpdateQuestUI() override;

 private:
  void StartGuide();
};

}  // namespace pt
