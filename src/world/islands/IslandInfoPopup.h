#pragma once

// The island at a glance: its income, scores and facilities, and what it takes to move on to the next one.

#include "platform/ui/Later.h"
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
  Bound<Later> nextIsland{this, "nextIsland"};
  LaterPart<Text> nextIslandName{nextIsland, "nextIslandName"};
  LaterPart<Image> nextIslandThumbnail{nextIsland, "nextIslandThumbnail"};
  LaterPart<Text> transferIslandMainDescText{nextIsland, "transferIslandMainDescText"};
  LaterPart<SceneObject> transferIslandReady{nextIsland, "transferIslandReady"};
  LaterPart<Text> newFacilitiesText{nextIsland, "newFacilitiesText"};
  LaterPart<Text> newRoomsText{nextIsland, "newRoomsText"};
  LaterPart<Button> transferIslandButton{nextIsland, "transferIslandButton"};
  LaterPart<SceneObject> transferIslandNotReady{nextIsland, "transferIslandNotReady"};
  LaterPart<Text> shipGoalText{nextIsland, "shipGoalText"};
};

}  // namespace pt
