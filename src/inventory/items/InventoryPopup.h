#pragma once

// The bag: everything the player owns, the resources first, and the spare costume parts by category or by
// set. Bound to a cat, it chooses parts for that cat.

#include <memory>
#include <vector>

#include "foundation/catalogue/CostumePartData.h"
#include "inventory/items/InvenItemList.h"
#include "platform/base/EnumNames.h"
#include "ui/popups/Popup.h"

namespace pt {

class CatData;
class CostumeCategoryTabs;
class CostumeItem;
class CostumeItemList;
class CostumeSetList;
class TabButton;

NAMED_ENUM(InventoryShowMode, None = -1, Item, Costume);

class InventoryPopup : public Popup {
 public:
  // The item tab's entries in the order that it lists them: resources, cat effects, cat items (the higher
  // grades first), facility add-ons. An entry of any other kind, or without a catalogue row, is left out.
  static std::vector<std::shared_ptr<InvenItemData>> ListedItems();
  // The spare parts that the costume tab lists, in save order, hidden ones included.
  static std::vector<CostumePartData*> ListedCostumes(CostumeCategory category);

  const std::vector<CostumePartData*>& SelectedCostumeDatas() const { return selectedCostumeDatas; }

  void Show(InventoryShowMode mode, std::shared_ptr<CatData> cat, CostumeCategory category,
            bool selectCostumeSetTab);
  void ShowTabMenu(InventoryShowMode mode);
  // In the Costume mode: asks whether the chosen parts go to the cat, with its bonus before and after; a yes
  // hands them over and closes the bag.
  void OnClickConfirm();
  void ShowCostumeCategoryItems(CostumeCategory category);
  void ShowCostumeCategorySetItems();
  void UpdateList(CostumeCategory category, bool selectCostumeSetTab);

 protected:
  void OnCreate() override;

 private:
  void ShowItemView(InventoryShowMode mode, CostumeCategory category, bool selectCostumeSetTab);
  void OnClickInvenItem(Ref<InvenItemListItem> row);
  void OnClickNormalItem(Ref<CostumeItem> cell);
  void MarkSelectedCostumes();
  void ToggleCat();
  void SetInteractable(bool interactable);

  Bound<Button> confirmButton{this, "confirmButton"};
  Bound<SceneObject> tabs{this, "tabs"};
  Bound<TabButton> itemTab{this, "itemTab"};
  Bound<TabButton> costumeTab{this, "costumeTab"};
  Bound<CostumeCategoryTabs> categoryTabs{this, "categoryTabs"};
  Bound<SceneObject> itemView{this, "itemView"};
  Bound<InvenItemList> invenItemList{this, "invenItemList"};
  Bound<SceneObject> costumeNormalView{this, "costumeNormalView"};
  Bound<CostumeItemList> costumeNormalList{this, "costumeNormalList"};
  Bound<SceneObject> costumeSetView{this, "costumeSetView"};
  Bound<CostumeSetList> costumeSetList{this, "costumeSetList"};
  Bound<SceneObject> toggleCatGroup{this, "toggleCatGroup"};
  Bound<Button> toggleCatButton{this, "toggleCatButton"};
  Bound<SceneObject> showCatObject{this, "showCatObject"};
  Bound<SceneObject> thereIsNoItemText{this, "thereIsNoItemText"};
  Bound<SceneObject> thereIsNoCostumeText{this, "thereIsNoCostumeText"};
  bool showCat = false;
  InventoryShowMode showMode = InventoryShowMode::None;
  std::shared_ptr<CatData> data;
  std::vector<CostumePartData*> selectedCostumeDatas;
};

}  // namespace pt
