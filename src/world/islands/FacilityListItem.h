#pragma once

// One facility in the island's list. A tap flies to it and opens its panel, or its unlock screen if it is
// next.

#include "platform/ui/Later.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

class Facility;

class FacilityListItem : public ListItemRenderer<Ref<Facility>> {
 public:
  void UpdateUI() override;
  void OnClickButton() override;

 protected:
  void OnInit() override;
  void OnDespawn() override;

 private:
  void ShowRooms();
  void ShowIncome();
  void OnClickFacilityButton();

  Bound<Image> icon{this, "icon"};
  // Made when first shown.
  Bound<Later> lockIcon{this, "lockIcon"};
  Bound<SceneObject> LevelGroup{this, "LevelGroup"};
  Bound<Text> levelText{this, "levelText"};
  Bound<Text> nameText{this, "nameText"};
  Bound<Text> descText{this, "descText"};
  Bound<SceneObject> openedUI{this, "openedUI"};
  Bound<Text> goldText{this, "goldText"};
  Bound<Image> scoreTypeIcon{this, "scoreTypeIcon"};
  Bound<Text> scorePointsText{this, "scorePointsText"};
  Bound<Text> seatText{this, "seatText"};
  Bound<SceneObject> goldBuffGO{this, "goldBuffGO"};
  Bound<SceneObject> facilityHelpGO{this, "facilityHelpGO"};
  // Made when first shown: only the cat house's row and the marina's show them.
  Bound<Later> catHouseUI{this, "catHouseUI"};
  LaterPart<Text> totalHouseCount{catHouseUI, "totalHouseCount"};
  LaterPart<Text> currentCatCount{catHouseUI, "currentCatCount"};
  LaterPart<Text> emptyHouseCount{catHouseUI, "emptyHouseCount"};
  Bound<Later> marinaUI{this, "marinaUI"};
  LaterPart<Text> marinaSlotText{marinaUI, "marinaSlotText"};
};

class FacilityList : public ListUI<FacilityListItem> {};

}  // namespace pt
