#pragma once

// Moves costume parts between the player's costume inventory and one cat: Give hands the cat parts to own
// (and so to wear, and to earn more with), Receive takes them back. The player picks any number of parts and
// confirms in a GiveCostumePopup.

#include <memory>
#include <vector>

#include "foundation/catalogue/CostumePartData.h"
#include "ui/popups/Popup.h"

namespace pt {

class Cat;
class CatData;
class CostumeCategoryTabs;
class CostumeItem;
class CostumeItemList;
class CostumeSetList;
class GiveCostumePopup;
class PlayClickFx;
class TabButton;

NAMED_ENUM(CatCostumeTradeMode, None = -1, Give, Receive);

class CatCostumeTradePopup : public Popup {
 public:
  static constexpr int SetButtonIndex = 7;

  CatCostumeTradeMode showMode = CatCostumeTradeMode::None;
  Ref<Cat> cat;
  std::shared_ptr<CatData> data;
  std::vector<CostumePartData*> selectedCostumeDatas;

  void Show(CatCostumeTradeMode mode, Ref<Cat> shown, CostumeCategory category, bool selectCostumeSetTab);
  void OnClickNormalItem(Ref<CostumeItem> item);
  void OnConfirm();
  void GiveCostume(Ref<GiveCostumePopup> confirmPopup);
  void ReceiveCostume(Ref<GiveCostumePopup> confirmPopup);
  void SetConfirmButtonInteractable(bool value);

  // For the lessons.
  void SetGiveCostumeTutorialMode(bool enabled);
  bool IsItemSelected() const { return !selectedCostumeDatas.empty(); }
  Ref<Widget> CostumeItemForHighlight();

 protected:
  void OnCreate() override;

 private:
  void PressDirection(CatCostumeTradeMode mode);
  void ShowTabMenu(CatCostumeTradeMode mode);
  void ShowCostumeCategoryItems(CostumeCategory category, bool isReturnCostume);
  void ShowCostumeCategorySetItems(bool isReturnMode);
  void UpdateList(CostumeCategory category, bool selectCostumeSetTab, bool isReturnCostume);
  bool IsSelected(const CostumePartData* part) const;
  void AfterMove(bool refreshSlots);

  Bound<Text> titleText{this, "titleText"};
  Bound<Button> confirmButton{this, "OkButton"};
  Bound<Text> confirmButtonText{this, "confirmButtonText"};
  Bound<TabButton> giveTab{this, "giveTab"};
  Bound<TabButton> receiveTab{this, "receiveTab"};
  Bound<CostumeCategoryTabs> categoryTabs{this, "categoryTabs"};
  Bound<SceneObject> costumeNormalView{this, "costumeNormalView"};
  Bound<SceneObject> costumeSetView{this, "costumeSetView"};
  Bound<SceneObject> noCostumeText{this, "noCostumeText"};
  Bound<CostumeItemList> costumeNormalList{this, "costumeNormalList"};
  Bound<CostumeSetList> costumeSetList{this, "costumeSetList"};

  std::vector<CostumePartData*> costumePartList;
  int currentCategoryIndex = 0;
};

}  // namespace pt
