/*
 * Fills the list with a row for each entry and can then overwrite the counts by position.
 */
#include "inventory/items/InvenItemList.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(InvenItemList);

void InvenItemList::ShowList(const std::vector<std::shared_ptr<InvenItemData>>& dataList) {
  Init();
  Clear();
  for (const auto& entry : dataList) AddRow(entry)->ShowCountText(showCountText);
  FinishFill();
}

void InvenItemList::SetCountText(const std::vector<int>& countList) {
  const std::vector<Ref<InvenItemListItem>> rows = GetList();
  // Stops at the shorter side: three rows and two counts leave the third row alone. The row's
  // SetCountText also turns its text on, whatever showCountText says.
  for (size_t i = 0; i < std::min(rows.size(), countList.size()); ++i) rows[i]->SetCountText(countList[i]);
}

}  // namespace pt
