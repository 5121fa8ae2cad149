#pragma once

// The costume book: every part there is, by where it comes from and by category, or whole sets, with how many
// of each the player has among the chest and the cats. Tapping a part tells where it is.

#include <array>
#include <vector>

#include "cat_screens/book/CostumeBookItem.h"
#include "ui/popups/Popup.h"

namespace pt {

class CostumeBookItemSetList;
class SaveData;
class CostumeCategoryTabs;
class TabButton;

// What the player owns of one part.
struct OwnedCostumeBookInfo {
  std::string key;
  CostumeBookCategory getCategory = CostumeBookCategory::None;
  CostumeCategory category = CostumeCategory::All;
  int count = 0;
};

class CostumeBookPopup : public Popup {
 public:
  static constexpr int CostumeSetButtonIndex = 7;
  static constexpr int BookTabCount = 5;

  CostumeBookCategory currentCostumeBookMode = CostumeBookCategory::None;
  int currentCostumeCategoryIndex = 0;
  bool showOwned = false;

  void Show(CostumeBookCategory mode);
  void ShowCostume(CostumeBookCategory mode, int category, bool owned);
  void ShowCostumeSet(CostumeBookCategory mode);
  void ToggleOwned();
  void EnableToggleOwnedGroup(bool enabled);
  void OnClickCostumeBookItem(Ref<CostumeBookItem> item);
  const std::vector<CostumePartData*>& CostumeDataList();
  // The chest's copies and one for each resident cat that owns the part; only parts with some.
  static OwnedCostumes CountOwnedCostumes(const SaveData& save);

 protected:
  void OnCreate() override;

 private:
  void InitCostumeList();
  void InitBookTabButtons();
  void InitBookTabCounts();
  void ShowTabDesc(CostumeBookCategory mode);

  std::array<Bound<TabButton>, BookTabCount> tabButtons{{{this, "bookTabNone"},
                                                         {this, "bookTabRandomBox"},
                                                         {this, "bookTabMileage"},
                                                         {this, "bookTabExchange"},
                                                         {this, "bookTabShop"}}};
  std::array<Bound<Text>, BookTabCount> tabCountTexts{{{this, "bookCountNone"},
                                                       {this, "bookCountRandomBox"},
                                                       {this, "bookCountMileage"},
                                                       {this, "bookCountExchange"},
                                                       {this, "bookCountShop"}}};
  Bound<Text> tabDesc{this, "tabDesc"};
  Bound<CostumeCategoryTabs> categoryTabs{this, "categoryTabs"};
  Bound<CostumeBookItemList> costumeBookNormalList{this, "costumeBookNormalList"};
  Bound<CostumeBookItemSetList> costumeBookSetList{this, "costumeBookSetList"};
  Bound<SceneObject> costumeNormalView{this, "costumeNormalView"};
  Bound<SceneObject> costumeSetView{this, "costumeSetView"};
  Bound<SceneObject> thereIsNoCostumeText{this, "thereIsNoCostumeText"};
  Bound<Button> toggleOwnedButton{this, "toggleOwnedButton"};
  Bound<SceneObject> showOwnedCostumeOnlyObj{this, "showOwnedCostumeOnlyObj"};

  std::vector<CostumePartData*> costumeDataList;
  std::vector<OwnedCostumeBookInfo> ownedCostumeInfoList;
  OwnedCostumes ownedCostumes;
};

}  // namespace pt
