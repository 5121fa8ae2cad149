#pragma once

// A list of cats. `onChangeItem` hears when one of them arrives, leaves or moves in.

#include "cat_screens/list/CatListItem.h"
#include "ui/lists/ListUI.h"

namespace pt {

class CatList : public ListUI<CatListItem> {
 public:
  void ShowList(const std::vector<std::shared_ptr<CatData>>& dataList) override;

 protected:
  void OnAddRow(Ref<CatListItem> cell) override;
};

}  // namespace pt
