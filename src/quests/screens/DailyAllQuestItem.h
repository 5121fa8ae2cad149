#pragma once

// The row of the quest of finishing all three dailies. It counts down to the daily reset, carries the reset
// out while the screen is open, and moves that quest through its phases.

#include "quests/screens/QuestItem.h"

namespace pt {

class CooldownTimer;

class DailyAllQuestItem : public QuestItem {
 public:
  void UpdateUI() override;

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void SetDefault();
  // Tells the player when there is no connection.
  bool RequireNetwork();
  // Sets the day's quest up and counts down to the next reset; needs the network.
  void CheckCooldown();
  void StartCooldown();
  void ChangeQuests();
  void UpdateTime();
  void CompleteQuest();

  Bound<CooldownTimer> cooldownTimer{this, "questProgressText"};
  float timer = 0;
};

}  // namespace pt
