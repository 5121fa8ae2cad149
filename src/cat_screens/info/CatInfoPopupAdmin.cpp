// The cat screen's developer operations, which the developer build's key tests call on the cat shown.

#include "cat_screens/info/CatInfoPopup.h"
#include "core/admin/Admin.h"
#include "foundation/catalogue/CatRows.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"

namespace pt {

void CatInfoPopup::Admin_LvUp(int count) {
  for (int i = 0; i < count && data; ++i) {
    data->AddXp(data->NextXP());
    data->onChange(*data);
  }
}

// Down to level 1 at the lowest: a level below it is no level the game knows.
void CatInfoPopup::Admin_LvDown(int count) {
  for (int i = 0; i < count && data; ++i) {
    data->xp = 0;
    data->level = Admin::BoundedCatLevel(data->level - 1);
    data->onChange(*data);
  }
}

void CatInfoPopup::AddCatItem(int count) {
  if (!data || !data->CatBaseData()) return;
  PlayData::AddInvenItem(data->CatBaseData()->favoriteCatItem, count, "admin_AddCatItem");
  data->onChange(*data);
}

}  // namespace pt
