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

  // The live event that sells a set: the first whose reward's first part is of the set.
  static std::shared_ptr<EventCostumeInfo> FindSale(const std::string& setName);
  // A set that the shop sells in a live event is shown online once the sale has begun, and after it ends.
  static bool IsOnSale(const CostumeSetItemData& set);
};

}  // namespace pt
