/*
 * Shows only the records that have base data, logging and leaving out the others, and passes a
 * type change in a row on to onChangeItem together with that row.
 */
#include "cat_screens/list/CatList.h"

#include "foundation/save/CatData.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(CatList);

void CatList::ShowList(const std::vector<std::shared_ptr<CatData>>& dataList) {
  std::vector<std::shared_ptr<CatData>> known;
  for (const auto& record : dataList) {
    if (record->CatBaseData()) {
      known.push_back(record);
    } else {
      Log::Error("CatList: no catbasedata: " + record->key);
    }
  }
  ListUI::ShowList(known);
}

void CatList::OnAddRow(Ref<CatListItem> cell) {
  cell->InitOnChangeTypeEvent({this, [this, cell] { OnChangeItem(cell); }});
}

}  // namespace pt
