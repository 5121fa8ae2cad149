#pragma once

// One part in the costume book: its portrait, or its silhouette while nobody has it, and how many copies the
// player has among the chest and the cats. Its layout is cat_screens/CostumeBookCell.

#include <map>
#include <string>

#include "foundation/catalogue/CostumePartData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

class EventCostumeInfo;

// Copies owned, by part key; only parts with some.
using OwnedCostumes = std::map<std::string, int, std::less<>>;

class CostumeBookItem : public ListItemRenderer<CostumePartData*> {
 public:
  bool isSet = false;
  int count = 0;

  void UpdateUI() override;
  void Refresh(bool inSet);
  void ShowAll(bool visible);
  void ShowInfoAll(bool visible);
  void ShowDefaultInfo();
  // Owned or not.
  void UpdateBookInfo(bool show);
  void ShowGrade(bool visible);
  void ShowOtherCategoryUI(bool visible) { otherCategoryTag.SetActive(visible); }
  void SetOtherCategoryText(CostumeBookCategory source);
  void SetCount(int value) { count = value; }
  // Owned or not, from the map.
  void ShowOwnership(const OwnedCostumes& owned);
  // A part that a live event sells: the connection mark offline; online, the sale's end for a shop part, and
  // no cell at all before the sale begins.
  void UpdateBookEventInfo(const EventCostumeInfo& sale);
  // Its own event check, when a live event sells the part. False when that hid the cell.
  bool ShowSale();

 protected:
  void OnInit() override;

 private:
  Bound<SceneObject> costume{this, "costume"};
  Bound<Image> costumeThumbnail{this, "costumeThumbnail"};
  Bound<Text> costumeName{this, "costumeName"};
  Bound<SceneObject> countBadge{this, "count"};
  Bound<Text> countText{this, "countText"};
  Bound<Image> intimacyGrade{this, "intimacyGrade"};
  Bound<Image> costumeGrade{this, "costumeGrade"};
  Bound<Image> rarityOutline{this, "rarityOutline"};
  Bound<SceneObject> setIcon{this, "setIcon"};
  Bound<SceneObject> saleFinished{this, "saleFinished"};
  Bound<SceneObject> connectionRequired{this, "connectionRequired"};
  Bound<SceneObject> notCollected{this, "notCollected"};
  Bound<SceneObject> otherCategoryTag{this, "otherCategoryTag"};
  Bound<Text> otherCategoryText{this, "otherCategoryText"};
  Bound<SceneObject> isDev{this, "isDev"};
};

class CostumeBookItemList : public ListUI<CostumeBookItem> {
 public:
  OwnedCostumes costumeMap;

  void SetCostumes(OwnedCostumes owned) { costumeMap = std::move(owned); }
  void ShowList(const std::vector<CostumePartData*>& parts) override;
};

}  // namespace pt
