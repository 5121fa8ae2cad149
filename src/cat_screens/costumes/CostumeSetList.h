#pragma once

// A list of costume sets, each with its parts (see CostumeItem for the display modes).

#include "cat_screens/costumes/CostumeSetItem.h"
#include "ui/lists/ListUI.h"

namespace pt {

class CostumeSetList : public ListUI<CostumeSetItem> {
 public:
  DisplayMode popupMode = DisplayMode::CatCostumePopup;
  std::shared_ptr<CatData> catData;
  Ref<CatCostume> costume;
  // A tapped part of any set.
  Action<Ref<CostumeItem>> onClickPartItem;

  void SetDisplayMode(DisplayMode mode) { popupMode = mode; }
  // With no costume, no part carries the worn mark.
  void SetCatData(std::shared_ptr<CatData> data, Ref<CatCostume> catCostume);
  void ShowList(const std::vector<CostumeSetItemData*>& sets) override;
  // Every part cell of every shown set.
  std::vector<Ref<CostumeItem>> PartCells();
};

}  // namespace pt
