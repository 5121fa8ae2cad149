/*
 * Checks the shop from its product lists and purchase path up to its screens, along with the odds
 * of its random boxes. Tests on the Shop fixture run a started game: some call ShopManager
 * directly and read the result from PlayData, others tap through the popups and read their texts.
 * The price and daily gift rules are static functions, tested on plain data without starting a
 * game. The odds tests draw many times, sort each reward back into the kind that produced it, and
 * compare the shares with the box's weights.
 */
#include <cmath>
#include <map>
#include <utility>

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RandomBoxData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "online/database/DBManager.h"
#include "platform/base/Json.h"
#include "platform/services/Reporting.h"
#include "shop/ShopManager.h"
#include "support/GameFixture.h"
#include "support/LogWatch.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

using Product = std::shared_ptr<ShopProductData>;

std::vector<std::string> IdsOf(const ShopManager::ProductList& list) {
  std::vector<std::string> ids;
  for (const Product& product : list) ids.push_back(product->ID);
  return ids;
}

Product Row(const std::string& id) { return GameData::FindShopProduct(id); }

class Shop : public GameFixture {
 protected:
  void SetUp() override { Start("island2"); }
  static Ref<ShopManager> shop() { return ShopManager::Instance(); }
  // An item that the player has no entry for counts as 0, so callers need not tell a missing entry
  // from an empty one. Purchases are counted under the product's own id, which is why product ids
  // are passed here too.
  static int Counter(const std::string& id) {
    const auto entry = PlayData::FindInvenItem(id);
    return entry ? entry->value : 0;
  }
  // What the grant path answered.
  struct Answer {
    // If neither callback has run, granted is false and failure is empty, which differs from both
    // a grant and a refusal.
    bool granted = false;
    std::string failure;
  };
  // The callbacks share ownership of the answer, so it stays alive for as long as they do. The
  // copy returned holds only what was answered before OnBuyProduct came back.
  static Answer Buy(const ShopProductData& product) {
    auto answer = std::make_shared<Answer>();
    shop()->OnBuyProduct(product, Unowned{[answer](const ShopManager::Reward&) { answer->granted = true; }},
                         Unowned{[answer](const std::string& code) { answer->failure = code; }});
    return *answer;
  }
  // Closing one screen can bring up another, so the rounds go on until none of the three buttons
  // is seen. Each button is looked for again just before its tap, since the tap before it may have
  // closed the screen.
  void CloseScreens() {
    while (Sees("nextButton") || Sees("okButton") || Sees("exitButton")) {
      for (const char* button : {"nextButton", "okButton", "exitButton"}) {
        if (Sees(button)) Tap(button);
      }
      Wait(0.5f);
    }
  }
};

TEST_F(Shop, ListsWhatIsOnSaleAndDropsWhatHasReachedItsLimit) {
  shop()->UpdateEventProducts();
  using testing::Contains;
  using testing::ElementsAre;
  using testing::Not;
  EXPECT_THAT(IdsOf(shop()->luckyBoxDataList),
              ElementsAre("free_lucky_box", "rare_lucky_box_01", "costume_box_01"));
  // The costume sets of the live events that the backend starts with are on sale with the two that always
  // are.
  EXPECT_THAT(IdsOf(shop()->costumeSetDataList),
              ElementsAre("costume_set01", "costume_set02", "costume_event_bee", "event_pirate_set"));
  EXPECT_THAT(IdsOf(shop()->dailyRewardDataList), ElementsAre("daily_gift"));
  for (const auto& [category, list] : shop()->productTable) {
    for (const char* unlisted : {"decopackage", "seasoneventpoint_small", "shop_wood_1000"})
      EXPECT_THAT(IdsOf(*list), Not(Contains(unlisted)));
  }

  // The first purchase uses up the limit of this product, and its reward screens are closed before
  // the second try is refused.
  EXPECT_TRUE(Buy(*Row("adticket_5")).granted);
  CloseScreens();
  EXPECT_EQ(Buy(*Row("adticket_5")).failure, "limit_reached");
  // The lists are brought up to date before they are read again; adticket_5 is then gone and the
  // two larger packs remain.
  shop()->UpdateEventProducts();
  EXPECT_THAT(IdsOf(shop()->adTicketDataList), ElementsAre("adticket_15", "adticket_40"));
}

TEST_F(Shop, APriceThatThePlayerCannotPayChangesNothing) {
  // A copy, so that the new currency and price stay out of the catalogue row. The gem case below
  // uses the row itself.
  ShopProductData goldPriced = *Row("gold_1h");
  goldPriced.currency = CurrencyType::Gold;
  goldPriced.price = 1000;
  const Product gemPriced = Row("gold_1h");
  struct Case {
    const ShopProductData* product;
    std::function<void()> makePoor;
    std::string failure;
  };
  // Each purse is left one short of the price: price - 1 gems, or 999 gold against 1000.
  for (const Case& c :
       {Case{gemPriced.get(), [price = gemPriced->price] { PlayData::SetGem(price - 1); }, "no_gem"},
        Case{&goldPriced, [] { PlayData::SetGold(999); }, "no_gold"}}) {
    c.makePoor();
    // Both balances are read after the purse is emptied and compared after the refusal, so a
    // charge to either currency would show.
    const double gold = PlayData::Golds().Value();
    const int gems = PlayData::Gems().Value();
    EXPECT_EQ(Buy(*c.product).failure, c.failure);
    EXPECT_EQ(PlayData::Golds().Value(), gold);
    EXPECT_EQ(PlayData::Gems().Value(), gems);
    EXPECT_EQ(Counter("gold_1h"), 0);
  }

  // Holding exactly the price is enough. Gold starts from 0, so any gold afterwards came from the
  // product.
  PlayData::SetGem(gemPriced->price);
  PlayData::SetGold(0);
  EXPECT_TRUE(Buy(*gemPriced).granted);
  EXPECT_EQ(PlayData::Gems().Value(), 0);
  EXPECT_GT(PlayData::Golds().Value(), 0);
  EXPECT_EQ(Counter("gold_1h"), 1);
}

TEST_F(Shop, AnEventProductKeepsTheLimitOfItsCatalogueRow) {
  EventShopProductInfo event;
  event.id = "start_package";
  event.p = "start_package";
  ShopManager::ProductList list;
  shop()->AddProductToList(list, event);
  // The same event is added a second time on purpose: the list must still hold one entry.
  shop()->AddProductToList(list, event);
  ASSERT_EQ(list.size(), 1u);
  // A limit of 0 does not mean unlimited here, as the second purchase below is refused.
  EXPECT_EQ(list[0]->limit, 0);
  EXPECT_EQ(list[0]->currency, CurrencyType::Cash);

  EXPECT_TRUE(Buy(*list[0]).granted);
  CloseScreens();
  EXPECT_EQ(Buy(*list[0]).failure, "limit_reached");
  EXPECT_EQ(Counter("start_package"), 1);
}

// The single gem bonus record of the older configuration: one that can't be read is no bonus at all, though
// its blank dates would otherwise count as always on.
TEST_F(Shop, ABrokenSingleGemBonusIsNoBonus) {
  GameData& game = GameData::Instance();
  // The flag belongs to the shared GameData, so its old value is kept and put back at the end for
  // the tests that follow.
  const bool alternative = std::exchange(game.useAlternativeGemBonus, false);
  const auto read = [](const char* node) {
    DBManager::Instance()->UpdateConfigs(Json::Parse(std::string(R"({"gembonus":)") + node + "}"));
  };
  read(R"({"start":"2025-06-01 00:00:00","end":"2099-12-31 23:59:59","mod":0.5})");
  // Registered before the broken records are read, since reading them is expected to log this
  // error.
  LogWatch::ExpectError(R"(configuration's "gembonus" stops here)");
  EXPECT_TRUE(shop()->IsGemBonusEvent());
  // The records lack their dates, lack their mod, or are no object at all. A good bonus is in
  // force when the loop starts, so the first null also shows that a broken record replaces it
  // instead of leaving it standing.
  for (const char* broken :
       {R"({"mod":0.5})", R"({"start":"2025-06-01 00:00:00","end":"2099-12-31 23:59:59"})", R"("nothing")"}) {
    read(broken);
    EXPECT_EQ(shop()->EventGemBonusInfo(), nullptr) << broken;
    EXPECT_FALSE(shop()->IsGemBonusEvent()) << broken;
  }
  game.useAlternativeGemBonus = alternative;
}

// A sale's record may name a product that the catalogue lacks: it is passed over, and the sale behind it
// still found.
TEST_F(Shop, ASaleOfAnUnknownProductIsPassedOverWhenACostumeIsLookedUp) {
  shop()->eventCostumes.clear();
  auto unknown = std::make_shared<EventShopProductInfo>();
  unknown->id = unknown->p = "no_such_set";
  // Placed at the front, so a search from the start of the list meets the unknown product before
  // the bee set.
  shop()->eventShopCostumeProductInfos.insert(shop()->eventShopCostumeProductInfos.begin(), unknown);
  const auto info = shop()->GetEventCostumeInfo("[beeSet]feelers");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->productName, "costume_event_bee");
  EXPECT_EQ(shop()->GetEventCostumeInfo("no_such_part"), nullptr);
}

TEST(DailyGift, IsCollectableOnAnyLaterLocalDay) {
  struct Case {
    std::string stored;
    DateTime today;
    bool collectable;
  };
  // The cases cover one minute past midnight, a change of year, and the same day and month a year
  // apart, which a comparison without the year would take for today. Late on the day of the last
  // gift it is still refused, and a stored text that is no date counts as never received.
  for (const Case& c : {Case{"1999-01-01", DateTime(2027, 1, 1, 0, 1), true},
                        Case{"2026-12-31", DateTime(2027, 1, 1, 0, 1), true},
                        Case{"2026-01-01", DateTime(2027, 1, 1, 12), true},
                        Case{"2027-01-01", DateTime(2027, 1, 1, 23, 59), false},
                        Case{"not a date", DateTime(2027, 1, 1), true}}) {
    SaveData save;
    save.SetLastDailyRewardReceiveDate(c.stored);
    EXPECT_EQ(ShopManager::AbleToGetDailyReward(save, c.today), c.collectable) << c.stored;
  }
}

TEST(LuckyBoxPrices, TakeOneDrawOffTheMultiDrawAndHalveTheDaily) {
  ShopProductData box;
  struct Case {
    int price, count;
    bool discount, daily;
    int cost;
  };
  // The multi-draw charges for one draw fewer, 30 * (11 - 1) = 300. The daily draw costs half,
  // rounded down: 30 gives 15 and 25 gives 12.
  for (const Case& c : {Case{30, 11, true, false, 300}, Case{30, 1, false, true, 15},
                        Case{25, 1, false, true, 12}, Case{100, 1, false, false, 100}}) {
    box.price = c.price;
    EXPECT_EQ(ShopManager::GachaCost(box, c.count, c.discount, c.daily), c.cost);
  }
}

TEST_F(Shop, TheQuestsFreeDrawCostsNothingAndARefusedDrawChangesNothing) {
  SaveData& save = PlayData::MyData();
  const Product box = Row(ShopManager::LuckyBoxId);
  PlayData::SetGem(0);
  save.SetIsDailyGachaAvailable(true);

  // With no gems even the half-price draw is refused, and the refusal must leave the daily offer
  // unused and the mileage at 0.
  EXPECT_FALSE(shop()->PaidGacha(*box, 1, false, true, false, ""));
  EXPECT_TRUE(save.IsDailyGachaAvailable());
  EXPECT_EQ(save.Mileage(), 0);

  auto quest = std::make_shared<QuestStatus>();
  quest->questId = "freeLuckyBox";
  quest->questPhase = QuestPhase::Started;
  save.SetMainQuest(quest);
  // The started quest lets the same empty purse draw. The draw earns mileage.
  EXPECT_TRUE(shop()->PaidGacha(*box, 1, false, false, false, "ashort"));
  EXPECT_EQ(PlayData::Gems().Value(), 0);
  EXPECT_EQ(save.Mileage(), 1);
  // Although a rate-up cat was named, the free draw does not move the count towards that cat's
  // ceiling.
  EXPECT_EQ(save.CurrentRateUpGachaPerformedCount(), 0);
}

// The item box's screen by taps: ten tickets make the multi-draw a draw of ten, a check of the time that
// fails gives the buttons back, the caption goes back to eleven once the tickets are spent, and a draw
// refused for want of gems is not counted as made.
TEST_F(Shop, TheItemBoxButtonsFollowTheTicketsAndCountOnlyTheDrawsMade) {
  std::vector<std::string> events;
  // Filtering by sink keeps an event that goes to several sinks from being listed more than once.
  Analytics::SetObserver([&events](AnalyticsSink sink, const std::string& name, const Json&) {
    if (sink == AnalyticsSink::Main && name.starts_with("luckybox_")) events.push_back(name);
  });
  // Tops the tickets up to ten whatever the save holds: with 3 held, 7 are added. With no gems,
  // tickets are the only means of paying.
  PlayData::AddFreeItemGachaTicket(10 - PlayData::FindInvenItem("freeItemGachaTicket")->value);
  PlayData::SetGem(0);
  Wait(6);
  PopupManager::Instance()->OpenShopLuckyBoxPopup();
  ASSERT_TRUE(WaitUntil(3, [] { return Sees("gacha11Button"); }));
  Wait(1);
  EXPECT_EQ(TextOf("gacha11Button/ButtonText"), "Draw 10");

  Play("network off");
  Tap("gacha11Button");
  Wait(3);
  if (Sees("dismissButton")) Tap("dismissButton");
  Play("network on");
  Wait(2);
  // This second tap can only open the reward if the failed check released the button and spent no
  // tickets.
  Tap("gacha11Button");
  ASSERT_TRUE(WaitUntil(5, [] { return Sees("RewardPopup(Clone)"); }));
  CloseScreens();
  EXPECT_FALSE(PlayData::HaveFreeItemGachaTicket(1));
  EXPECT_EQ(TextOf("gacha11Button/ButtonText"), "Draw 11");
  // Mileage grows by one for each draw, so ten tickets give 10.
  EXPECT_EQ(PlayData::MyData().Mileage(), 10);

  // Tickets and gems are both gone now, so the multi-draw and the single draw must each be
  // refused.
  for (const char* button : {"gacha11Button", "gachaButton"}) {
    Tap(button);
    ASSERT_TRUE(WaitUntil(3, [] { return Sees("messageText"); })) << button;
    EXPECT_THAT(TextOf("messageText"), testing::HasSubstr("Not enough gems"));
    Tap("dismissButton");
    Wait(0.5);
  }
  EXPECT_EQ(PlayData::MyData().Mileage(), 10);
  // One event for all the taps: neither the failed check nor the two refusals are logged. The name
  // keeps its 11 although ten were drawn.
  EXPECT_THAT(events, testing::ElementsAre("luckybox_catitem_paid11"));
  Analytics::SetObserver(nullptr);
}

// A product for money is asked for on the store's sheet, with its price; Cancel leaves everything as it was.
TEST_F(Shop, AProductForMoneyIsAskedForOnTheStoresSheet) {
  EXPECT_EQ(shop()->PriceText(*Row("gem_s")), "US$0.99");
  EXPECT_EQ(shop()->PriceText(*Row("daily_gift")), "Free");
  // The factor scales the price before it is rounded to cents: 0.99 * 2.5 = 2.475, shown as 2.48.
  EXPECT_EQ(shop()->PriceText(*Row("gem_s"), 2.5f), "US$2.48");
  Wait(6);
  int granted = 0;
  // Cancel comes first, so the check for 0 grants in the second round also proves that cancelling
  // granted nothing.
  for (const char* answer : {"cancelButton", "confirmButton"}) {
    ShopManager::TryBuyProduct("gem_m", Unowned{[&granted] { ++granted; }});
    ASSERT_TRUE(WaitUntil(3, [] { return Sees("StoreSheet(Clone)"); })) << answer;
    Wait(1);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(TextOf("priceText"), "US$2.99");
    EXPECT_EQ(TextOf("productNameText"), Locale::Get("shopItem.gem_m"));
    Tap(answer);
    EXPECT_TRUE(WaitUntil(3, [] { return !Sees("StoreSheet(Clone)"); })) << answer;
  }
  EXPECT_EQ(granted, 1);
  // What is not sold for money is not asked about.
  ShopManager::TryBuyProduct("gold_1h", Unowned{[&granted] { ++granted; }});
  // Read without any wait: the grant has already come by the time TryBuyProduct returns.
  EXPECT_EQ(granted, 2);
}

// While the quest gives the first draw away, the shop's tile says so, as the box's own button does.
TEST_F(Shop, TheLuckyBoxTileIsFreeWhileTheQuestGivesTheDraw) {
  auto quest = std::make_shared<QuestStatus>();
  quest->questId = "freeLuckyBox";
  quest->questPhase = QuestPhase::Started;
  // The quest is set before the shop is opened, so the tile is first drawn with the free draw in
  // force.
  PlayData::MyData().SetMainQuest(quest);
  Wait(6);
  Tap("Button (shop)");
  Play("until daily_gift 5\nswipe-to \"luckyBoxItem (1)\"\nwait 0.5");
  EXPECT_EQ(TextOf("luckyBoxItem (1)/button/priceRow/costText"), "Free");
  // A free draw has no currency, so the icon beside the price goes as well.
  EXPECT_FALSE(Sees("luckyBoxItem (1)/button/priceRow/costIcon"));
  Tap("luckyBoxItem (1)");
  ASSERT_TRUE(WaitUntil(3, [] { return Sees("gachaButton"); }));
  Wait(1);
  EXPECT_EQ(TextOf("gachaButton/costText"), "Free");
}

// Before the first daily quests there has been no draw of the day: half price is not shown as used.
TEST_F(Shop, HalfPriceIsNotTickedBeforeAnyDailyDraw) {
  SaveData& save = PlayData::MyData();
  save.DailyQuests().clear();
  // Unavailable would normally suggest that today's draw was made. With no daily quests either,
  // the button must show as not ready, not as completed.
  save.SetIsDailyGachaAvailable(false);
  Wait(6);
  PopupManager::Instance()->OpenShopLuckyBoxPopup();
  ASSERT_TRUE(WaitUntil(3, [] { return Sees("dailyGachaButton"); }));
  Wait(1);
  EXPECT_FALSE(Sees("dailyGachaButton/completed"));
  EXPECT_TRUE(Sees("dailyGachaButton/notReady"));
}

// A product's button is taken while the time is checked, and given back when the check fails.
TEST_F(Shop, AProductGivesItsButtonBackWhenTheTimeCannotBeChecked) {
  Wait(6);
  Tap("Button (shop)");
  Play("until daily_gift 5\nswipe-to gold_1h/button\nwait 0.5");
  Play("network off");
  Tap("gold_1h/button");
  Wait(3);
  if (Sees("dismissButton")) Tap("dismissButton");
  Play("network on");
  Wait(2);
  // The confirmation can only appear if the failed check gave the button back; a button still held
  // would ignore this tap.
  Tap("gold_1h/button");
  EXPECT_TRUE(WaitUntil(5, [] { return Sees("confirmButton"); }));
}

TEST_F(Shop, TheCeilingPaysOnceAtExactlyTheMaximum) {
  SaveData& save = PlayData::MyData();
  const int max = GameData::Instance().maxGachaCeilingCount;
  const CatBaseData* cat = GameData::Instance().AllCatBaseDatas().front();
  const int cost = GameData::Instance().catGradeStatDatas.at(static_cast<size_t>(cat->grade)).inviteItemCost;
  PlayData::AddInvenItem(cat->favoriteCatItem, 3);
  const int held = Counter(cat->favoriteCatItem);
  // Two short of the maximum, so the first call reaches max - 1 and pays nothing, and the second
  // lands on max and pays.
  save.SetCurrentRateUpGachaPerformedCount(max - 2);

  EXPECT_EQ(shop()->ProcessGachaCeiling(cat->key), nullptr);
  const auto ceiling = shop()->ProcessGachaCeiling(cat->key);
  ASSERT_NE(ceiling, nullptr);
  // The ceiling gives only what is missing for the invitation. At a cost of 10 with 4 held it
  // would give 6; with the cost already held it gives 0 and the holding stays as it is.
  EXPECT_EQ(ceiling->invenItemDic.At(cat->favoriteCatItem), std::max(0, cost - held));
  EXPECT_EQ(Counter(cat->favoriteCatItem), std::max(cost, held));
  // The count runs on to max + 1 instead of starting again, so payment depends on hitting the
  // maximum exactly. An empty cat key neither pays nor counts.
  EXPECT_EQ(shop()->ProcessGachaCeiling(cat->key), nullptr);
  EXPECT_EQ(save.CurrentRateUpGachaPerformedCount(), max + 1);
  EXPECT_EQ(shop()->ProcessGachaCeiling(""), nullptr);
  EXPECT_EQ(save.CurrentRateUpGachaPerformedCount(), max + 1);
}

// Draws from each box come out as often as its weights say.
class BoxOdds : public Shop {
 protected:
  // Tests must make exactly this many draws, as ExpectShares divides by it.
  static constexpr int Draws = 20000;

  static void ExpectShares(const std::string& boxKey, const std::map<RandomItems, int>& counts) {
    const RandomBoxData* box = RandomBoxData::Find(boxKey);
    ASSERT_NE(box, nullptr);
    // Walking the weights instead of the counts means that a kind never drawn is still checked,
    // with a share of 0.
    for (const auto& [item, weight] : box->ratioDict) {
      const double expected = static_cast<double>(weight) / box->TotalWeight();
      const double seen = static_cast<double>(counts.contains(item) ? counts.at(item) : 0) / Draws;
      // Four standard deviations.
      EXPECT_NEAR(seen, expected, 4 * std::sqrt(expected * (1 - expected) / Draws) + 1e-9)
          << boxKey << " " << EnumName(item);
    }
  }
};

TEST_F(BoxOdds, TheItemBoxGivesEachKindAsOftenAsItsWeight) {
  // A cat item of one grade can come from two kinds, and only the amount tells them apart: this
  // many means the plain kind, any other the Full one.
  const int fourOfAKind = RandomBoxData::Find("random_rareLuckyBox_01")->catItemCount;
  std::map<RandomItems, int> counts;
  for (int i = 0; i < Draws; ++i) {
    const auto reward = RewardBoxData::Find(ShopManager::LuckyBoxId);
    // Churu has its own field and is sorted out first, because the checks below expect exactly one
    // inventory item.
    if (reward->churu > 0) {
      ++counts[RandomItems::churu];
      continue;
    }
    ASSERT_EQ(reward->invenItemDic.size(), 1u);
    const auto& [key, count] = *reward->invenItemDic.begin();
    const InvenItemInfo* item = GameData::FindItem(key);
    ASSERT_NE(item, nullptr) << key;
    // Add-ons are one kind whatever their grade, so they are counted before the grade is used.
    if (item->category == InvenItemCategory::FacilityAddOn) {
      ++counts[RandomItems::facilityAddOn];
      continue;
    }
    // The text must spell a RandomItems name exactly, since it is parsed back into the enum on the
    // next line.
    const std::string kind = "catItem_" + EnumName(item->grade) + (count == fourOfAKind ? "" : "Full");
    ++counts[ParseEnum<RandomItems>(kind).value()];
  }
  ExpectShares("random_rareLuckyBox_01", counts);
}

TEST_F(BoxOdds, TheCostumeBoxAndTheMileageRewardFollowTheirWeightsToo) {
  std::map<RandomItems, int> costumes;
  std::map<RandomItems, int> mileage;
  for (int i = 0; i < Draws; ++i) {
    const auto reward = RewardBoxData::Find(ShopManager::CostumeBoxId);
    // Skeins are a kind of their own; any other draw must hold a single costume part, whose grade
    // names the kind.
    if (reward->skein > 0) {
      ++costumes[RandomItems::skein];
    } else {
      ASSERT_EQ(reward->costumeDic.size(), 1u);
      const CostumePartData* part = CostumeData::Instance().Find(reward->costumeDic.begin()->first);
      ASSERT_NE(part, nullptr);
      ++costumes[ParseEnum<RandomItems>("costume_" + EnumName(part->costumeGrade)).value()];
    }
    // The mileage reward is drawn in the same loop but tallied apart, as it has its own weights.
    // Its items are all counted as the Full kind of their grade.
    const auto prize = RewardBoxData::Find("mileage");
    const InvenItemInfo* item = GameData::FindItem(prize->invenItemDic.begin()->first);
    ++mileage[ParseEnum<RandomItems>("catItem_" + EnumName(item->grade) + "Full").value()];
  }
  ExpectShares("random_costumeBox_01", costumes);
  ExpectShares("mileageReward", mileage);
}

}  // namespace
}  // namespace pt
