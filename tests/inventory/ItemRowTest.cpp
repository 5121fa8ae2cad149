#include "foundation/player/PlayData.h"
#include "inventory/items/InvenItemListItem.h"
#include "platform/scene/Templates.h"
#include "support/GameFixture.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

class ItemRows : public GameFixture {
 protected:
  void SetUp() override { Start("island2"); }

  Ref<InvenItemListItem> Row(const std::string& key) {
    const auto row = Templates::Instantiate<InvenItemListItem>(
        "kit/InvenItemCell", PopupManager::Instance()->DefaultPopupUILayer());
    // The market's lists hold entries that carry a key alone; the row finds the player's own count.
    row->Init(std::make_shared<InvenItemData>(InvenItemData{key, 0}));
    return row;
  }
  static bool Shows(InvenItemListItem& row, const std::string& part) { return row.Bind(part)->activeSelf(); }
};

TEST_F(ItemRows, ShowTheOwnCountAndTheCatThatLovesTheItem) {
  const Ref<InvenItemListItem> owned = Row("fishDoll");
  EXPECT_FALSE(Shows(*owned, "countText"));
  PlayData::AddInvenItem("fishDoll", 5);
  owned->Init(owned->Data);
  EXPECT_EQ(owned->Bind<Text>("countText")->text(), "x 5");

  // Bobtail lives on the island at intimacy 1; the sphynx has never come.
  owned->ShowFavoriteCat(true);
  EXPECT_TRUE(Shows(*owned, "favoriteCatView"));
  EXPECT_EQ(owned->Bind<Image>("favoriteCatImage")->sprite().Name(), "Cat.bobTail");
  EXPECT_EQ(owned->Bind<Image>("residenceCatIntimacyIcon")->sprite().Name(), "IntimacyGrade.1");
  const Ref<InvenItemListItem> wished = Row("sock_lilac");
  wished->ShowFavoriteCat(true);
  EXPECT_EQ(wished->Bind<Image>("favoriteCatImage")->sprite().Name(), "Cat.sphynx");
  EXPECT_FALSE(Shows(*wished, "residenceCatIntimacyIcon"));
}

TEST_F(ItemRows, MarkWhatCannotBeBoughtBeforeItsCatHasCome) {
  const struct {
    const char* key;
    TradeMode mode;
    bool marked;
  } cases[] = {
      // The sphynx's things are not sold until a sphynx lives here; selling them is always allowed.
      {"sock_lilac", TradeMode::Buy, true},
      {"sock_lilac", TradeMode::Sell, false},
      // Bobtail's are not sold either, but a Bobtail lives here.
      {"fishDoll", TradeMode::Buy, false},
  };
  for (const auto& [key, mode, marked] : cases) {
    const Ref<InvenItemListItem> row = Row(key);
    row->ShowTradePrice(true, mode);
    EXPECT_TRUE(Shows(*row, "tradePriceView")) << key;
    EXPECT_EQ(Shows(*row, "cannotTrade"), marked) << key << " " << EnumName(mode);
  }
}

}  // namespace
}  // namespace pt
