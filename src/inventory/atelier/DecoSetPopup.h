#pragma once

// The atelier's panel: the decoration sets, each opening the craft screen of its recipes, with the bonus that
// completed sets add to the income, and the way to the resource search.

#include "world/facilities/screens/FacilityBasePopup.h"

namespace pt {

class DecoSetList;
class DecoSetListItem;

class DecoSetPopup : public FacilityBasePopup {
 public:
  Ref<DecoSetList> SetListShort() const { return setListShort.ref(); }

  void UpdateDisplay() override;
  // While on, only the set of the first lesson opens.
  void SetTutorialMode(bool on);

 protected:
  void OnCreate() override;

 private:
  void OnClickSet(Ref<DecoSetListItem> row);
  void OnClickSetTutorial(Ref<DecoSetListItem> row);
  void OnSearchButton();

  Bound<Text> totalSetBonusText{this, "totalSetBonusText"};
  Bound<Text> completedSetCountText{this, "completedSetCountText"};
  Bound<Button> searchButton{this, "searchButton"};
  Bound<DecoSetList> setListLong{this, "setListLong"};
  Bound<DecoSetList> setListShort{this, "setListShort"};
  bool tutorialMode = false;
};

}  // namespace pt
