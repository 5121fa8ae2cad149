#pragma once

// The daily draw board: a row of the day's prizes over a case of folded papers. The case opens for free once
// a day, then for an ad ticket or an ad; each paper opened pays the prize it hides.

#include <vector>

#include "platform/ui/Text.h"
#include "ui/popups/Popup.h"

namespace pt {

class RewardViewer;

class DrawLotsPopup : public Popup {
 public:
  // While an ad runs the manager's refresh, and so the daily reset, waits.
  bool preventRefresh = false;

  void RefreshAll();
  // For scripts and lessons: the paper buttons, in table order.
  const std::vector<Ref<Button>>& Papers() const { return buttonPaper; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  void BuildRows();
  void RefreshPrizes();
  void RefreshPapers();
  void RefreshUnlockButton();
  void UpdateLeftTime();
  void OnClickUnlock();
  void ShowAd(const Action<>& onWatched);
  void UnlockCase(bool paid, bool withTicket);
  Routine OpenCase();
  void OnClickPaper(int index);
  Routine DrawPaper(int index);

  Bound<Text> titleText{this, "titleText"};
  Bound<Text> periodText{this, "periodText"};
  Bound<Text> textLeftTime{this, "textLeftTime"};
  Bound<SceneObject> prizeRow{this, "rewardViewerIcons"};
  Bound<SceneObject> paperRow{this, "papers"};
  Bound<Widget> lockCase{this, "lockCase"};
  Bound<Button> buttonUnlockCase{this, "buttonUnlockCase"};
  Bound<SceneObject> freeDrawBase{this, "freeDrawBase"};
  Bound<SceneObject> adDrawBase{this, "adDrawBase"};

  std::vector<Ref<RewardViewer>> rewardViewerIcons;
  std::vector<Ref<Button>> buttonPaper;
  float sinceTick = 0;
};

}  // namespace pt
