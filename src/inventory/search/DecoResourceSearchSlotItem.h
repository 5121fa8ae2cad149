#pragma once

// One search slot on the search screen: locked (with the way to open it), idle (the resource to look for, and
// the start), searching (the cats, the time left and the skip) or back home (the way to meet them).

#include <memory>
#include <vector>

#include "inventory/search/CatSearchThumbnail.h"
#include "platform/ui/Toggle.h"
#include "ui/widgets/ProgressGauge.h"

namespace pt {

class UpgradeButton;

class DecoResourceSearchSlotItem : public ListItemRenderer<std::shared_ptr<DecoResourceSearchSlotData>> {
 public:
  Ref<SceneObject> StartButton() const { return &startButton.object(); }

  void UpdateUI() override;
  // Buys the second slot for gold.
  void UnlockSlot();

 protected:
  void OnCreate() override;
  void OnInit() override;

 private:
  void HideAllUI();
  void ResetToggles();
  void SelectResourceToggle(int index);
  void ShowLockUI();
  void ShowSearchingUI();
  void ShowFinishedUI();
  void ShowSearchingCats();
  void StartCheckTime();
  Routine CheckTime();
  void OnStartButton();
  void OnSkipButtonClick();
  void ShowSearchResult();

  Bound<SearchCatList> searchingCatItems{this, "searchingCatItems"};
  Bound<SceneObject> defaultGroup{this, "defaultGroup"};
  Bound<SceneObject> resourceToggleGroup{this, "resourceToggleGroup"};
  Bound<Button> startButton{this, "actionBtn"};
  Bound<SceneObject> searchingGroup{this, "searchingGroup"};
  Bound<Image> targetResourceIcon{this, "targetResourceIcon"};
  Bound<ProgressGauge> searchProgress{this, "searchProgress"};
  Bound<Button> skipButton{this, "AdBtn"};
  Bound<Text> onGoingText{this, "onGoingText"};
  Bound<SceneObject> getRewardText{this, "getRewardText"};
  Bound<Button> showResultButton{this, "showResultButton"};
  Bound<SceneObject> lockedGroup{this, "lockedGroup"};
  Bound<SceneObject> openNextIsland{this, "openNextIsland"};
  Bound<SceneObject> canUnlock{this, "canUnlock"};
  Bound<UpgradeButton> unlockButton{this, "unlockButton"};
  std::vector<Ref<Toggle>> resourceToggles;
  RoutineHandle checkTimeCoroutine;
};

}  // namespace pt
