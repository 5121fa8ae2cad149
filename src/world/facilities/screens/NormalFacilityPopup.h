/*
 * Adds to the levelled panel what only an earning facility has: seats with an upgrade button of
 * their own, a score, favourite cats, and the help and gold buffs. The overrides extend the base's
 * steps of creating, showing, redrawing and closing, and the private Update methods each redraw
 * one part, so that the timer can repeat some without the others.
 */
#pragma once

// The panel of an earning facility: its income, score, seats, add-ons and favourite cats, and their upgrades.

#include "foundation/utility/CooldownChecker.h"
#include "world/facilities/screens/FavoriteCatList.h"
#include "world/facilities/screens/LevelledFacilityPopup.h"

namespace pt {

// Declaring it is enough for the Bound member below; the .cpp includes the full type before it
// calls Init.
class FacilitySpecialAddOnUI;

class NormalFacilityPopup : public LevelledFacilityPopup {
 public:
  Bound<Text> goldText{this, "goldText"};
  Bound<FavoriteCatList> favoriteCatList{this, "favoriteCatList"};
  Bound<SceneObject> favoriteCatLock{this, "favoriteCatLock"};

  void Show(Ref<Facility> shown) override;
  void UpdateDisplay() override;
  Ref<SceneObject> FavoriteCatLock() const { return favoriteCatLock; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnClose(bool exitFocus) override;

 private:
  void UpdateFacility();
  void UpdateFavoriteCats();
  void UpdateLeftHelpBuffTime();
  void AddSeat();

  Bound<Text> majorLevelupDescText{this, "majorLevelupDescText"};
  Bound<Text> catGoldBonusText{this, "catGoldBonusText"};
  Bound<Text> scoreTypeText{this, "scoreTypeText"};
  Bound<Text> scorePointText{this, "scorePointText"};
  Bound<Text> seatText{this, "seatText"};
  Bound<Image> scoreTypeIconInfo{this, "scoreTypeIconInfo"};
  Bound<Image> scoreTypeIconList{this, "scoreTypeIconList"};
  Bound<Text> goldDelta{this, "goldDelta"};
  Bound<Text> scorePointDelta{this, "scorePointDelta"};
  Bound<SceneObject> UpgradeListSeat{this, "UpgradeListSeat"};
  // The path through UpgradeListSeat tells this button from the base's, which has the same last
  // name, and means that it disappears with its row at full seats.
  Bound<UpgradeButton> UpgradeButtonSeat{this, "UpgradeListSeat/UpgradeButton"};
  Bound<FacilitySpecialAddOnUI> specialAddOnUI{this, "specialAddOnUI"};
  Bound<SceneObject> facilityGetBuffBGO{this, "facilityGetBuffBGO"};
  Bound<Text> facilityGetBuffNameText{this, "facilityGetBuffNameText"};
  Bound<Text> facilityGetBuffLeftTimeText{this, "facilityGetBuffLeftTimeText"};
  Bound<Text> facilityGetBuffDescText{this, "facilityGetBuffDescText"};
  // Follows the general gold buff, so it can show while the help icon below is hidden.
  Bound<SceneObject> goldBuffMiniIconObj{this, "goldBuffMiniIconObj"};
  Bound<SceneObject> facilityHelpMiniIconObj{this, "facilityHelpMiniIconObj"};
  Bound<Text> facilityHelpMiniIconText{this, "facilityHelpMiniIconText"};
  // Spaces out the redraws in OnUpdate, and is asked only while a facility is set.
  CooldownChecker cooldownChecker;
};

}  // namespace pt
