#pragma once

// The island at a glance: its income, scores and facilities, and what it takes to move on to the next one.

#include "ui/popups/Popup.h"

namespace pt {

class FacilityList;

class IslandInfoPopup : public Popup {
 public:
  Ref<SceneObject> GoldInfo() const { return &goldText.object(); }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  // The income and the scores change while the screen is open, and so may the way to the next island.
  void Refresh();
  void OnClickTransferIsland();
  void UpdateIncome();
  void UpdateTransferIsland();

  Bound<Text> currentIslandName{this, "titleText"};
  Bound<Image> currentIslandImage{this, "currentIslandImage"};
  Bound<Text> goldText{this, "islandGoldText"};
  Bound<Text> catGoldBonusText{this, "catGoldBonusText"};
  Bound<Text> residentCatsText{this, "residentCatsText"};
  Bound<Text> catHouseLevelText{this, "catHouseLevelText"};
  Bound<SceneObject> scores{this, "scores"};
  Bound<FacilityList> facilityList{this, "facilityList"};
  Bound<SceneObject> nextIsland{this, "nextIsland"};
  Bound<Text> nextIslandName{this, "nextIslandName"};
  Bound<Image> nextIslandThumbnail{this, "nextIslandThumbnail"};
  Bound<Text> transferIslandMainDescText{this, "transferIslandMainDescText"};
  Bound<SceneObject> transferIslandReady{this, "transferIslandReady"};
  Bound<Text> newFacilitiesText{this, "newFacilitiesText"};
  Bound<Text> newRoomsText{this, "newRoomsText"};
  Bound<Button> transferIslandButton{this, "transferIslandButton"};
  Bound<SceneObject> transferIslandNotReady{this, "transferIslandNotReady"};
  Bound<Text> shipGoalText{this, "shipGoalText"};
};

}  // namespace pt
