/*
 * Plays the market screen through its buttons and compares the cart, the player's items and the
 * catnip balance before and after. Each test starts on the buy page that the fixture opens, fills
 * a cart through the count dialog, then confirms twice: once to bring up the question and once to
 * accept it. A counter hooked to the quest manager's trade event shows whether a trade went
 * through. The last test skips the carts and drives the count dialog directly.
 */
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "inventory/market/TradeItemCountPopup.h"
#include "inventory/market/TradePopup.h"
#include "platform/ui/Image.h"
#include "playtest/Sight.h"
#include "quests/QuestManager.h"
#include "support/GameFixture.h"
#include "ui/localization/ImageData.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

class Market : public GameFixture {
 protected:
  void SetUp() override {
    Start("island2");
    // Hooked up before the screen opens. The counter starts at 0 in each test, since the framework
    // builds a new fixture object every time.
    QuestManager::Instance()->onTrade.Add(PopupManager::Instance().get(), [this] { ++trades; });
    Tap("Button (trade)");
  }

  // Looked up afresh on each call, because a test may close the screen and open another.
  static Ref<TradePopup> Screen() {
    return PopupManager::Instance()->DefaultPopupUILayer()->GetComponentInChildren<TradePopup>();
  }
  // On the sell page, the first owned cat item in catalogue order.
  static std::string FirstSellable() {
    for (const InvenItemInfo* info : GameData::Instance().AllInvenItems()) {
      const auto owned = PlayData::FindInvenItem(info->name);
      // Entries that are hidden or used up stay in the inventory data, so finding one is not
      // enough.
      if (info->category == InvenItemCategory::CatItem && owned && owned->value > 0 && !owned->isHidden)
        return info->name;
    }
    return {};
  }
  static int Owned(const std::string& key) {
    const auto entry = PlayData::FindInvenItem(key);
    // An item the player never had and one that is used up both count as 0.
    return entry ? entry->value : 0;
  }
  // Puts 1 + `steps` of the item into the cart of the page shown.
  void Choose(const std::string& item, int steps) {
    TapWhenReady(item);
    for (int step = 0; step < steps; ++step) TapWhenReady("plus1Button");
    TapWhenReady("confirmButton");
  }
  // After the touches that a tap blocks, and the opening of what it opened.
  void TapWhenReady(const std::string& name) {
    Wait(0.3f);
    Tap(name);
  }

  int trades = 0;
};

TEST_F(Market, SellsAWholeCartForCatnipAndKeepsTheOtherCart) {
  // This line goes into the buy cart and must survive the sale made on the other tab.
  Choose("fishDoll", 0);
  ASSERT_FALSE(Screen()->CurrentCart().empty());

  TapWhenReady("sellTab");
  const std::string item = FirstSellable();
  const int held = Owned(item);
  const int catnip = PlayData::CatnipData()->value;
  Choose(item, 2);
  // Two steps up from 1 make three pieces, priced by the item's grade.
  const int worth = 3 * GameData::GetCatItemTradePrice(GameData::FindItem(item)->grade, TradeMode::Sell);
  EXPECT_EQ(Screen()->CartPriceTotal(), worth);
  // The stall counts what is left beside the cart, and the tab shows what selling pays in.
  EXPECT_THAT(TextOf(item), testing::HasSubstr("x " + std::to_string(held - 3)));
  EXPECT_EQ(Sight::Find("sellIcon")->GetComponent<Image>()->sprite(), ImageData::Get("Resource.catnip"));
  TapWhenReady("confirmButton");
  TapWhenReady("confirmButton");

  EXPECT_EQ(Owned(item), held - 3);
  EXPECT_EQ(PlayData::CatnipData()->value, catnip + worth);
  // One event for the whole cart, not one for each of the three pieces.
  EXPECT_EQ(trades, 1);
  EXPECT_TRUE(Screen()->CurrentCart().empty());
  Play("until nextButton 3");
  Tap("nextButton");
  // The buy cart keeps its line until the screen closes; a new screen starts empty.
  TapWhenReady("buyTab");
  EXPECT_EQ(Screen()->CurrentCart().Items().size(), 1);
  Play("home");
  TapWhenReady("Button (trade)");
  EXPECT_TRUE(Screen()->CurrentCart().empty());
}

TEST_F(Market, RefusesABuyThatTheBalanceNoLongerCovers) {
  const std::string item = "fishDoll";
  Choose(item, 4);
  const int held = Owned(item);
  TapWhenReady("confirmButton");
  // The catnip goes while the question is open.
  PlayData::CatnipData()->value = 10;
  // The balance is checked again on accepting. The refusal must leave the cart as it was, with its
  // 1 + 4 = 5 pieces.
  TapWhenReady("confirmButton");

  EXPECT_TRUE(Sees("AlertPopup(Clone)"));
  EXPECT_EQ(Owned(item), held);
  EXPECT_EQ(PlayData::CatnipData()->value, 10);
  EXPECT_EQ(Screen()->CurrentCart().Items().begin()->second.count, 5);
  EXPECT_EQ(trades, 0);
}

TEST_F(Market, ChoosingAnItemAgainReplacesItsCount) {
  Choose("fishDoll", 2);
  // The first choice put in 3; the second leaves 1, not 4.
  Choose("fishDoll", 0);
  ASSERT_EQ(Screen()->CurrentCart().Items().size(), 1);
  EXPECT_EQ(Screen()->CurrentCart().Items().begin()->second.count, 1);
  // Tapping a line in the cart takes it out.
  TapWhenReady("line");
  EXPECT_TRUE(Screen()->CurrentCart().empty());
}

TEST_F(Market, CountsStayBetweenOneAndWhatMayBeTraded) {
  const struct {
    TradeMode mode;
    int held;
    std::vector<int> steps;
    int expected;
  } cases[] = {
      {TradeMode::Buy, 0, {10}, 11},     {TradeMode::Buy, 0, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 1}, 99},
      {TradeMode::Buy, 0, {4, -10}, 1},  {TradeMode::Sell, 7, {10}, 7},
      {TradeMode::Sell, 7, {10, -1}, 6},
  };
  // Each step is limited as it is made, not just the final sum: selling from 7, +10 stops at 7 and
  // -1 then gives 6, where limiting only the sum of 10 would give 7. Buying stops at 99, whatever
  // is held.
  for (const auto& [mode, held, steps, expected] : cases) {
    // The held count comes from an entry made here, so the player's inventory needs no change.
    const auto entry = std::make_shared<InvenItemData>(InvenItemData{"fishDoll", held});
    const Ref<TradeItemCountPopup> dialog =
        PopupManager::Instance()->OpenTradeItemCountPopup(entry, mode, {});
    for (const int step : steps) dialog->AddAmount(step);
    EXPECT_EQ(dialog->Amount(), expected) << EnumName(mode) << " " << steps.size();
    dialog->Dismiss();
  }
}

}  // namespace
}  // namespace pt
