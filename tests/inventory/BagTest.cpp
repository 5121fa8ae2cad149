#include <algorithm>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "inventory/items/InventoryPopup.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

class Bag : public GameFixture {};

int Place(InvenItemCategory category) {
  switch (category) {
    case InvenItemCategory::Resource: return 0;
    case InvenItemCategory::CatEffect: return 1;
    case InvenItemCategory::CatItem: return 2;
    default: return 3;
  }
}

TEST_F(Bag, ListsResourcesFirstAndTheFinerCatItemsBeforeTheRest) {
  Start("island2", [](SaveData& save) {
    // Saved in the wrong order on purpose, with one used up and one kept out of sight.
    auto& items = save.InvenItems();
    items.insert(items.begin(), std::make_shared<InvenItemData>(InvenItemData{"sock_lilac", 0}));
    items.push_back(std::make_shared<InvenItemData>(InvenItemData{"start_package", 1, true}));
  });
  PlayData::flags().GotNewItem = true;
  Tap("Button (inventory)");
  EXPECT_FALSE(PlayData::flags().GotNewItem);

  const auto listed = InventoryPopup::ListedItems();
  ASSERT_FALSE(listed.empty());
  std::pair<int, int> last{0, 0};
  for (const auto& entry : listed) {
    EXPECT_GT(entry->value, 0) << entry->key;
    EXPECT_FALSE(entry->isHidden) << entry->key;
    const InvenItemInfo& info = *GameData::FindItem(entry->key);
    // Within the cat items the grade falls; elsewhere only the group counts.
    const std::pair<int, int> place{Place(info.category), info.category == InvenItemCategory::CatItem
                                                              ? -static_cast<int>(info.grade)
                                                              : 0};
    EXPECT_LE(last, place) << entry->key;
    last = place;
  }
  EXPECT_EQ(GameData::FindItem(listed.front()->key)->category, InvenItemCategory::Resource);
  EXPECT_FALSE(Sees("thereIsNoItemText"));
}

}  // namespace
}  // namespace pt
