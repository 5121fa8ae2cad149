#pragma once

// One set in the costume book, with a cell for each of its parts.

#include "cat_screens/book/CostumeBookItem.h"
#include "foundation/catalogue/CostumeSetData.h"

namespace pt {

class CostumeBookSetItem : public ListItemRenderer<CostumeSetItemData*> {
 public:
  Action<Ref<CostumeBookItem>> onClickPartItem;
  CostumeBookCategory bookMode = CostumeBookCategory::None;
  OwnedCostumes costumeMap;

  void SetCostumes(OwnedCostumes owned) { costumeMap = std::move(owned); }
  void SetBookMode(CostumeBookCategory mode) { bookMode = mode; }
  std::vector<Ref<CostumeBookItem>> SetParts() const { return setPartList->GetList(); }

 protected:
  void OnInit() override;

 private:
  Bound<Text> setNameText{this, "setNameText"};
  Bound<CostumeBookItemList> setPartList{this, "setPartList"};
};

class CostumeBookItemSetList : public ListUI<CostumeBookSetItem> {
 public:
  Action<Ref<CostumeBookItem>> onClickPartItem;
  OwnedCostumes costumeMap;
  CostumeBookCategory bookMode = CostumeBookCategory::None;

  void SetCostumes(OwnedCostumes owned) { costumeMap = std::move(owned); }
  void SetBookMode(CostumeBookCategory mode) { bookMode = mode; }
  void ShowList(const std::vector<CostumeSetItemData*>& sets) override;
};

}  // namespace pt
