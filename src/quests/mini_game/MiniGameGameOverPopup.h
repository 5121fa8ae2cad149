#pragma once

// The end of a play: its score, the best and the total, the next milestone, and one continue for an ad.

#include "foundation/catalogue/MiniGameRewardData.h"
#include "platform/ui/Text.h"
#include "ui/popups/Popup.h"

namespace pt {

class MiniGameQuestItem;

class MiniGameGameOverPopup : public Popup {
 public:
  void Show(bool canContinue);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void OnContinueButtonClickWithAd();
  void OnContinueButtonClickWithAdTicket();
  void OnExitButtonClick();
  void Continue();
  MiniGameRewardData GetNextReward() const;

  Bound<Text> scoreText{this, "scoreText"};
  Bound<Text> highScoreText{this, "highScoreText"};
  Bound<Text> totalScoreText{this, "totalScoreText"};
  Bound<MiniGameQuestItem> nextRewardItem{this, "nextRewardItem"};
  Bound<Button> continueButton{this, "continueButton"};
  Bound<Button> useAdTicketButton{this, "useAdTicketButton"};
  Bound<Button> exitButton{this, "exitButton"};

  bool showContinueButton = true;
};

}  // namespace pt
