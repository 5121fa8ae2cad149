#include <algorithm>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "inventory/items/InventoryPopup.h"
#include "support/GameFixture.h"
#include "ui/popups/PopupManager.h"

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

// Bound to a cat, the bag refuses what the cat cannot take; its confirm button asks, and a yes moves the
// chosen parts from the chest to the cat.
TEST_F(Bag, BoundToACatItHandsTheChosenPartsOverOnConfirming) {
  Start("island3");
  const std::shared_ptr<CatData> mocha = CatManager::Instance()->FindResidentCat("burmese")->data;
  const int bowTies = PlayData::FindCostumeItem("bowTie")->value;
  PopupManager::Instance()->OpenInventoryPopup(InventoryShowMode::Costume, mocha, CostumeCategory::All,
                                               false);
  Wait(0.5f);
  // Too grand for Mocha, a friend of grade 2.
  Tap("costume:[wizardSet]specs");
  Tap("costume:bowTie");
  Tap("costume:balloon");
  Tap("costume:balloon");
  const Ref<InventoryPopup> bag = PopupManager::Instance()->CurrentInventoryPopup.As<InventoryPopup>();
  ASSERT_TRUE(bag);
  ASSERT_EQ(bag->SelectedCostumeDatas().size(), 1u);
  Tap("confirmButton");
  Wait(0.5f);
  ASSERT_TRUE(Sees("GiveCostumePopup"));
  EXPECT_EQ(TextOf("bonusAfterText"), "4%");
  Tap("confirmButton");
  Wait(1);
  EXPECT_TRUE(mocha->HaveCostume("bowTie"));
  EXPECT_FALSE(mocha->HaveCostume("balloon"));
  EXPECT_EQ(PlayData::FindCostumeItem("bowTie")->value, bowTies - 1);
  EXPECT_FALSE(Sees("InventoryPopup"));
}

}  // namespace
}  // namespace pt
