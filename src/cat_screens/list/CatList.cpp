#include "cat_screens/list/CatList.h"

#include "cats/CatData.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(CatList);

void CatList::ShowList(const std::vector<std::shared_ptr<CatData>>& dataList) {
  Init();
  Clear();
  for (const auto& record : dataList) {
    if (!record->CatBaseData()) {
      Log::Error("CatList: no catbasedata: " + record->key);
      continue;
    }
    const Ref<CatListItem> cell = AddRow(record);
    cell->InitOnChangeTypeEvent({this, [this, cell] { OnChangeItem(cell); }});
  }
  FinishFill();
}

}  // namespace pt
