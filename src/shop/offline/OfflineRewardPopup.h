#pragma once

// Tells a returning player what the island earned, and offers to double it.

#include "ui/popups/ConfirmPopup.h"

namespace pt {

class ProgressGauge;

class OfflineRewardPopup : public ConfirmPopup {
 protected:
  void OnShow() override;

 private:
  // Closing then opens the first timed offer that still runs, when the shop still sells it.
  void OfferRunningSuggestionOnClose();
  void ShowGold(double minutes, double gold);
  void ShowTimeAway(double minutes);
  void DoubleByTicket();
  void DoubleByAd(bool hadTicket);

  Bound<SceneObject> goldWindow{this, "goldWindow"};
  Bound<Text> goldMessageText{this, "goldMessageText"};
  Bound<Text> incomeText{this, "incomeText"};
  Bound<Text> doubleIncomeText{this, "doubleIncomeText"};
  Bound<Button> getGoldAndCloseButton{this, "getGoldAndCloseButton"};
  Bound<Button> getDoubleRewardButton{this, "getDoubleRewardButton"};
  Bound<Button> useTicketButton{this, "useTicketButton"};
  Bound<ProgressGauge> timeProgress{this, "timeProgress"};
  Bound<Widget> timeArrow{this, "timeArrow"};
};

}  // namespace pt
