#pragma once

// Decorations to choose from: stacks of the inventory, or placed copies one by one.

#include "foundation/save/DecoData.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

struct DecoChoice {
  const DecoItem* decoItem = nullptr;
  // A placed copy has its entry, and a stack its count.
  DecoData::Entry entry;
  int count = 0;
};

class DecoItemListItem : public ListItemRenderer<DecoChoice> {
 public:
  void UpdateUI() override;

 private:
  Bound<Image> icon{this, "icon"};
  Bound<Text> countText{this, "countText"};
  Bound<Text> nameText{this, "nameText"};
  Bound<Text> cost{this, "cost"};
  Bound<Image> rarityGradeImage{this, "rarityGradeImage"};
};

using DecoItemList = ListUI<DecoItemListItem>;

}  // namespace pt
