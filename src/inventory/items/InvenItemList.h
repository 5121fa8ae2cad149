#pragma once

// A list of inventory entries.

#include "inventory/items/InvenItemListItem.h"
#include "ui/lists/ListUI.h"

namespace pt {

class InvenItemList : public ListUI<InvenItemListItem> {
 public:
  // For the rows of the next ShowList.
  bool showCountText = true;

  void ShowList(const std::vector<std::shared_ptr<InvenItemData>>& dataList) override;
  void ShowCountText(bool show) { showCountText = show; }
  // Pairs the shown rows with the counts by position.
  void SetCountText(const std::vector<int>& countList);
};

}  // namespace pt
