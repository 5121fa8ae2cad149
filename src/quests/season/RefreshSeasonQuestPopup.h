#pragma once

// Asked when the player wants the next season quests before their time: one sand glass brings them now, and
// a sand glass can be bought here.

#include "ui/popups/ConfirmPopup.h"
#include "ui/widgets/CooldownTimer.h"

namespace pt {

class RefreshSeasonQuestPopup : public ConfirmPopup {
 public:
  void SetRefreshCooldownTimer();
  void RefreshUI();
  // Runs after the dialog's own answer.
  void AddConfirmCallback(const Action<>& onSuccess) { onConfirm.Add(onSuccess); }
  void OpenBuySandGlassPopup();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Bound<Text> sandGlassCount{this, "sandGlassCount"};
  Bound<Button> buySandGlass{this, "buySandGlass"};
  Bound<CooldownTimer> nextQuestCoolDownTimer{this, "nextQuestCoolDownTimer"};
};

}  // namespace pt
