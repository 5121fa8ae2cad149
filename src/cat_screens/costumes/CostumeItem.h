#pragma once

// One costume part in a list: its portrait, name, category and grades, and what it means on the screen that
// shows it. Its layout is the kit's CostumeCell. To use it, make a CostumeItemList (or a CostumeSetList) in a
// ScrollList, and before ShowList tell the list which screen it serves and whose parts it weighs:
//
//   costumeList->SetDisplayMode(DisplayMode::Inven);
//   costumeList->SetCatData(cat);              // may be null: then no part is owned and none is locked
//   costumeList->onClickItem.Add(this, &MyPopup::OnClickCostume);
//   costumeList->ShowList(parts);
//
// A refresh clears the worn and selected marks; the screen sets them again after ShowList (ShowEquipped,
// Select). The market also sets SetTradeMode before ShowList.

#include <memory>

#include "foundation/catalogue/CostumePartData.h"
#include "foundation/catalogue/ItemRows.h"
#include "foundation/save/InvenItemData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListItemRenderer.h"

namespace pt {

class CatData;

// The screen that a costume cell serves.
NAMED_ENUM(DisplayMode, None = -1, CatCostumePopup, Inven, GiveCostume, ReturnCostume, Guest, TradePopup);

class CostumeItem : public ListItemRenderer<CostumePartData*> {
 public:
  // What a cell shows for its case; see LookFor.
  struct Look {
    bool picture = false;  // The portrait and both grade badges.
    bool owned = false;
    bool lock = false;
    bool empty = false;
    bool count = false;

    bool operator==(const Look&) const = default;
  };

  bool isSet = false;
  DisplayMode popupMode = DisplayMode::None;
  std::shared_ptr<CatData> catData;
  std::shared_ptr<InvenItemData> invenItem;
  Action<> takeOffCallback;
  bool setItemMode = false;
  bool isEquipped = false;
  TradeMode tradeMode = TradeMode::None;

  // Set before Init.
  void SetMode(DisplayMode mode) { popupMode = mode; }
  void SetCatData(std::shared_ptr<CatData> data) { catData = std::move(data); }
  void SetTradeMode(TradeMode mode) { tradeMode = mode; }
  void SetItemMode(bool inSet) { setItemMode = inSet; }

  void UpdateUI() override;
  // Unlike other rows, a tap here does not hold further touches back.
  void OnClickButton() override { onClick(); }

  void Select(bool isSelected);
  void ShowEquipped(bool equip);
  void ShowSetIcon(bool visible) { setIcon.SetActive(visible); }
  void ShowTradePrice(bool enabled, TradeMode mode);
  void SetCountText(int value);
  void ShowCountText(bool visible);
  void TakeOff();
  // Only the part, whoever has it: for a screen about the part itself.
  void ShowPart() { ShowLook({.picture = true}); }

  // The bound cat owns the part.
  bool CatHasItem() const;
  // No cat is bound, or its intimacy is high enough for the part.
  bool IsIntimacyMet() const;
  // The player holds at least one in the inventory.
  bool HaveItem() const { return invenItem && invenItem->value > 0; }
  const CostumePartData& Part() const { return *Data; }

  // The look of a part that is in a set (S), that the cat owns (C), whose intimacy it meets (I) and that the
  // inventory holds (H), on the screen `mode`. Not for TradePopup, which has a look of its own.
  static Look LookFor(DisplayMode mode, bool S, bool C, bool I, bool H);

 protected:
  void OnInit() override;

 private:
  void ShowAll(bool visible);
  void ShowLook(const Look& look);

  Bound<Button> button{this, ""};
  Bound<SceneObject> alreadyHave{this, "alreadyHave"};
  Bound<SceneObject> costume{this, "costume"};
  Bound<Image> costumeThumbnail{this, "costumeThumbnail"};
  Bound<Text> costumeName{this, "costumeName"};
  Bound<SceneObject> locked{this, "locked"};
  Bound<Text> intimacyLockedText{this, "intimacyLockedText"};
  Bound<SceneObject> takeOff{this, "takeOff"};
  Bound<SceneObject> empty{this, "empty"};
  Bound<Image> categoryImage{this, "categoryImage"};
  Bound<Text> categoryText{this, "categoryText"};
  Bound<SceneObject> count{this, "count"};
  Bound<Text> countText{this, "countText"};
  Bound<Image> intimacyGrade{this, "intimacyGrade"};
  Bound<Image> costumeGrade{this, "costumeGrade"};
  Bound<Image> rarityOutline{this, "rarityOutline"};
  Bound<SceneObject> setIcon{this, "setIcon"};
  Bound<SceneObject> equippedIcon{this, "equippedIcon"};
  Bound<SceneObject> selectedOutline{this, "selectedOutline"};
  Bound<SceneObject> isDev{this, "isDev"};
  Bound<SceneObject> tradePriceView{this, "tradePriceView"};
  Bound<Text> tradePriceText{this, "tradePriceText"};
};

}  // namespace pt
