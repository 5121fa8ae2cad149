/*
 * Fills a list with one row per set and joins the taps on their parts into a single
 * onClickPartItem, so a screen need not listen to each row.
 */
#include "cat_screens/costumes/CostumeSetList.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(CostumeSetList);

void CostumeSetList::SetCatData(std::shared_ptr<CatData> data, Ref<CatCostume> catCostume) {
  catData = std::move(data);
  costume = catCostume;
}

void CostumeSetList::ShowList(const std::vector<CostumeSetItemData*>& sets) {
  Init();
  Clear();
  for (CostumeSetItemData* set : sets) {
    const Ref<CostumeSetItem> row = GetNextListItem();
    // Cat and mode come before Init, because the row builds its part cells there and hands both on
    // to them.
    row->SetCatData(catData, costume);
    row->SetMode(popupMode);
    row->onClickPartItem.Set(this, [this](Ref<CostumeItem> cell) { onClickPartItem(cell); });
    row->Init(set);
    row->onClick.Set(this, [this, row] { onClickItem(row); });
    onInitItem(row);
    row->UpdateUI();
    row->Show(true);
  }
  FinishFill();
}

// Collects the cells anew on each call, row by row in list order, so a result kept across ShowList
// may be out of date.
std::vector<Ref<CostumeItem>> CostumeSetList::PartCells() {
  std::vector<Ref<CostumeItem>> cells;
  for (const Ref<CostumeSetItem>& row : GetList()) {
    for (const Ref<CostumeItem>& cell : row->SetParts()) cells.push_back(cell);
  }
  return cells;
}

}  // namespace pt
