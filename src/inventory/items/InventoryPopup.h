#pragma once

// The bag: everything the player owns, the resources first. A tap on an item tells what it is for.

#include <memory>
#include <vector>

#include "foundation/catalogue/CostumePartData.h"
#include "inventory/items/InvenItemList.h"
#include "platform/base/EnumNames.h"
#include "ui/popups/Popup.h"

namespace pt {

class CatData;
class TabButton;

NAMED_ENUM(InventoryShowMode, None = -1, Item, Costume);

class InventoryPopup : public Popup {
 public:
  // The item tab's entries in the order that it lists them: resources, cat effects, cat items (the higher
  // grades first), facility add-ons. An entry of any other kind, or without a catalogue row, is left out.
  static std::vector<std::shared_ptr<InvenItemData>> ListedItems();

  void Show(InventoryShowMode mode, std::shared_ptr<CatData> cat, CostumeCategory category,
            bool selectCostumeSetTab);
  void ShowTabMenu(InventoryShowMode mode);
  void UpdateList();

 protected:
  void OnCreate() override;

 private:
  void ShowItemView(InventoryShowMode mode);
  void OnClickInvenItem(Ref<InvenItemListItem> row);
  void ToggleCat();
  void SetInteractable(bool interactable);

  Bound<Button> confirmButton{this, "confirmButton"};
  Bound<SceneObject> tabs{this, "tabs"};
  Bound<TabButton> itemTab{this, "itemTab"};
  Bound<TabButton> costumeTab{this, "costumeTab"};
  Bound<SceneObject> itemView{this, "itemView"};
  Bound<InvenItemList> invenItemList{this, "invenItemList"};
  Bound<SceneObject> toggleCatGroup{this, "toggleCatGroup"};
  Bound<Button> toggleCatButton{this, "toggleCatButton"};
  Bound<SceneObject> showCatObject{this, "showCatObject"};
  Bound<SceneObject> thereIsNoItemText{this, "thereIsNoItemText"};
  bool showCat = false;
  InventoryShowMode showMode = InventoryShowMode::None;
  std::shared_ptr<CatData> data;
};

}  // namespace pt
