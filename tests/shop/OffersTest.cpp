#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SuggestionShopData.h"
#include "online/OnlineGame.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "shop/ShopManager.h"
#include "shop/screens/ItemInfoPopup.h"
#include "support/GameFixture.h"
#include "support/PlayerTest.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> IdsOf(const ShopManager::ProductList& list) {
  std::vector<std::string> ids;
  for (const auto& product : list) ids.push_back(product->ID);
  return ids;
}

// The first island's next locked facility is the tube rental, which brings an offer of its own.
class Offers : public GameFixture {
 protected:
  void SetUp() override { Start("island1"); }
  static Ref<ShopManager> shop() { return ShopManager::Instance(); }
  static SaveData& save() { return PlayData::MyData(); }
  // What the unlock screen does on closing: the offer's day starts, and its screen keeps the end.
  static std::shared_ptr<SuggestionShopData> StartOffer(const std::string& id,
                                                        TimeSpan ago = TimeSpan::FromSeconds(1)) {
    ShopManager::AddSuggestionShopItem(id);
    const auto offer = save().SuggestionShopData().back();
    offer->startDateTick -= ago.Ticks();
    PlayData::SetCooldown(id, offer->endDate().Ticks());
    return offer;
  }
  static void Built(const std::string& key, int level) {
    for (const auto& facility : save().FacilityDatas()) {
      if (facility->key == key) return void(facility->level = level);
    }
    auto facility = std::make_shared<FacilityData>(key);
    facility->level = level;
    save().FacilityDatas().push_back(facility);
  }
};

TEST_F(Offers, TheNextLockedFacilityPicksItsOfferOnceForEachNewOffer) {
  struct Case {
    std::string facility;
    std::string offer;
  };
  for (const Case& c :
       {Case{"tubelent", "suggestion_tubelent"}, Case{"fancyRestaurant", "suggestion_catbooster"},
        Case{"ship01", "suggestion_ship01"}, Case{"ship02", "suggestion_ship02"},
        Case{"cave", "suggestion_facilityunlock"}, Case{"ship03", ""}, Case{"sunbed", ""}}) {
    EXPECT_EQ(ShopManager::GetSuggestionShopProductId(c.facility), c.offer) << c.facility;
  }

  shop()->TryResetIAPSuggestion();
  EXPECT_EQ(save().NextFacilityKey(), "tubelent");
  EXPECT_EQ(save().CurrentIAPSuggestionId(), "suggestion_tubelent");
  EXPECT_TRUE(save().ShowSuggestionPopup());
  // The same offer again is not due again.
  shop()->TryResetIAPSuggestion();
  EXPECT_FALSE(save().ShowSuggestionPopup());
}

TEST_F(Offers, AnOfferSellsOnlyWhileItsDayRunsAndUntilItIsTaken) {
  shop()->TryResetIAPSuggestion();
  const auto offer = StartOffer("suggestion_tubelent");
  EXPECT_TRUE(ShopManager::IsIAPSuggestionValid(offer.get()));
  shop()->UpdateEventProducts();
  EXPECT_THAT(IdsOf(shop()->AvailableSuggestions()), ElementsAre("suggestion_tubelent"));
  EXPECT_TRUE(shop()->HasLimitedOffer());

  // Starting again the same day keeps one record.
  ShopManager::AddSuggestionShopItem("suggestion_tubelent");
  EXPECT_EQ(save().SuggestionShopData().size(), 1u);

  // Taken once, it is gone from the shop; a second grant is refused.
  shop()->OnBuyProduct(*GameData::FindShopProduct("suggestion_tubelent"));
  EXPECT_FALSE(ShopManager::IsIAPSuggestionValid(offer.get()));
  shop()->UpdateEventProducts();
  EXPECT_THAT(shop()->AvailableSuggestions(), IsEmpty());
  std::string failure;
  shop()->OnBuyProduct(*GameData::FindShopProduct("suggestion_tubelent"), {},
                       Unowned{[&failure](const std::string& code) { failure = code; }});
  EXPECT_EQ(failure, "limit_reached");
}

TEST_F(Offers, AnOfferEndsADayAfterItStarted) {
  shop()->TryResetIAPSuggestion();
  StartOffer("suggestion_tubelent", TimeSpan::FromHours(23));
  shop()->UpdateEventProducts();
  EXPECT_THAT(IdsOf(shop()->AvailableSuggestions()), ElementsAre("suggestion_tubelent"));
  save().SuggestionShopData().clear();
  const auto over = StartOffer("suggestion_tubelent", TimeSpan::FromHours(25));
  EXPECT_FALSE(ShopManager::IsIAPSuggestionValid(over.get()));
  shop()->UpdateEventProducts();
  EXPECT_THAT(shop()->AvailableSuggestions(), IsEmpty());
}

TEST_F(Offers, EachKindOfOfferHasItsOwnTest) {
  shop()->TryResetIAPSuggestion();
  // The tube rental's offer, only while the tube rental is next.
  const auto tube = StartOffer("suggestion_tubelent");
  save().SetNextFacilityKey("drinkShop");
  EXPECT_FALSE(ShopManager::IsIAPSuggestionValid(tube.get()));
  // Nor once it is built, though no other unlock screen has named the next facility since.
  save().SetNextFacilityKey("tubelent");
  EXPECT_TRUE(ShopManager::IsIAPSuggestionValid(tube.get()));
  Built("tubelent", 1);
  EXPECT_FALSE(ShopManager::IsIAPSuggestionValid(tube.get()));

  // The facility bundle, while a facility of the list is next and none was taken.
  const auto bundle = StartOffer("suggestion_facilityunlock");
  save().SetNextFacilityKey("cave");
  EXPECT_TRUE(ShopManager::IsIAPSuggestionValid(bundle.get()));
  Built("cave", 1);
  EXPECT_FALSE(ShopManager::IsIAPSuggestionValid(bundle.get()));
  Built("cave", 0);
  save().SetBoughtFacilitySuggestion(true);
  EXPECT_FALSE(ShopManager::IsIAPSuggestionValid(bundle.get()));

  // A ship's offer, until the player holds it; it is no offer of a facility.
  const auto ship = StartOffer("suggestion_ship01");
  EXPECT_TRUE(ShopManager::IsTransferSuggestionValid(ship.get()));
  EXPECT_FALSE(ShopManager::IsIAPSuggestionValid(ship.get()));
  PlayData::AddInvenItem("suggestion_ship01", 1, "shop");
  EXPECT_FALSE(ShopManager::IsTransferSuggestionValid(ship.get()));
  EXPECT_FALSE(ShopManager::IsTransferSuggestionValid(nullptr));
}

// The welcome back offers a running offer as it closes, but not over a reward that is being collected.
TEST_F(Offers, TheWelcomeBackOffersTheRunningOfferButNotOverAReward) {
  shop()->TryResetIAPSuggestion();
  StartOffer("suggestion_tubelent");
  Wait(0.5);
  Background(600);
  Play("until OfflineRewardPopup 3\nwait 1\nback\nwait 1");
  EXPECT_TRUE(PopupManager::Instance()->IsCurrentIAPSuggestionPopupOpen());
  Play("home\nwait 1");

  auto reward = std::make_shared<RewardBoxData>();
  reward->gem = 5;
  PopupManager::Instance()->ShowRewards(reward, {});
  Background(600);
  Play("until OfflineRewardPopup 3\nwait 1\nback\nwait 1");
  EXPECT_FALSE(PopupManager::Instance()->IsCurrentIAPSuggestionPopupOpen());
  EXPECT_TRUE(PopupManager::Instance()->IsRewardPopupOpen());
}

TEST_F(Offers, TheOfferScreenGivesItsButtonBackWhenTheTimeCannotBeChecked) {
  shop()->TryResetIAPSuggestion();
  StartOffer("suggestion_tubelent");
  PopupManager::Instance()->OpenIAPSuggestionPopupPopup("suggestion_tubelent", true);
  Wait(1);
  Play("network off");
  Tap("buyButton");
  Wait(3);
  // The connection alert, then the button once more.
  if (Sees("dismissButton")) Tap("dismissButton");
  Wait(1);
  Play("network on");
  Wait(2);
  Tap("buyButton");
  ASSERT_TRUE(WaitUntil(5, [] { return Sees("StoreSheet(Clone)"); }));
  Wait(1);
  Tap("confirmButton");
  ASSERT_TRUE(WaitUntil(5, [] { return Sees("RewardPopup(Clone)") || Sees("nextButton"); }));
  EXPECT_TRUE(PlayData::HaveInvenItem("suggestion_tubelent", 1));
}

TEST_F(Offers, AnEventBundleIsTakenOnceThoughTheShopBuildsItWithoutALimit) {
  shop()->UpdateEventProducts();
  const auto bundle = FindFirst(shop()->packageDataList,
                                [](const ShopProductData& row) { return row.ID == "siamese_package"; });
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->limit, 0);
  shop()->OnBuyProduct(*bundle);
  shop()->UpdateEventProducts();
  EXPECT_FALSE(FindFirst(shop()->packageDataList,
                         [](const ShopProductData& row) { return row.ID == "siamese_package"; }));
}

// "Limited" must mean it: each bundle, costume set and gem bonus of the shipped live events runs two weeks or
// so, and they follow each other, so that a bundle and a gem bonus are on offer at every hour from the first
// run of today's to the end.
TEST_F(Offers, TheShippedOffersRunAFortnightEachAndOneFollowsAnother) {
  const Json tree = Json::Load("assets/backend/trees/main/shop.json");
  struct Run {
    std::string id;
    DateTime start, end;
  };
  std::map<std::string, std::vector<Run>> runs;
  DateTime last = DateTime::MinValue();
  for (const auto& [path, node] : tree.members()) {
    const std::string kind = path.substr(0, path.rfind('/'));
    if (kind != "config/package1-21-5" && kind != "config/costume1-23-11" && kind != "config/gembonus2")
      continue;
    const Run run{path.substr(path.rfind('/') + 1), *DateTime::TryParse(node["start"].AsString()),
                  *DateTime::TryParse(node["end"].AsString())};
    if (kind != "config/gembonus2") {
      const auto row = GameData::FindShopProduct(run.id);
      ASSERT_TRUE(row && row->useDBOpen) << run.id;
    }
    EXPECT_LE(run.end - run.start, TimeSpan::FromDays(15)) << run.id;
    runs[kind].push_back(run);
    last = std::max(last, run.end);
  }
  for (const std::string kind : {"config/package1-21-5", "config/gembonus2"}) {
    const auto onSale = [&](DateTime at) {
      return std::ranges::any_of(runs[kind], [&](const Run& run) { return run.start < at && at < run.end; });
    };
    EXPECT_TRUE(onSale(DateTime(2025, 6, 11, 9))) << kind;
    for (DateTime at(2026, 12, 21, 1); at < last; at = at.AddHours(1))
      ASSERT_TRUE(onSale(at)) << kind << " " << at.ToString();
  }
  EXPECT_GE(last, DateTime(2027, 12, 31));

  // A featured cat has its fortnight, and the next cat's starts as it ends, so that the featured box is there
  // all along and its dates never promise more than two weeks.
  std::vector<Run> featured;
  for (const auto& [path, node] : tree.members()) {
    if (path.substr(0, path.rfind('/')) != "config/rateupcat") continue;
    featured.push_back({path.substr(path.rfind('/') + 1), *DateTime::TryParse(node["start"].AsString()),
                        *DateTime::TryParse(node["end"].AsString())});
    EXPECT_LE(featured.back().end - featured.back().start, TimeSpan::FromDays(15)) << featured.back().id;
  }
  const auto featuredAt = [&](DateTime at) {
    return std::ranges::count_if(featured, [&](const Run& run) { return run.start < at && at < run.end; });
  };
  EXPECT_EQ(featuredAt(DateTime(2025, 6, 11, 9)), 1);
  for (DateTime at(2026, 12, 21, 0, 30); at < DateTime(2027, 12, 31, 23, 30); at = at.AddHours(1))
    ASSERT_EQ(featuredAt(at), 1) << at.ToString();
}

// Two gem bonus runs that overlap are one bonus to the player: the shop's banner counts down to the later
// end, and stays when the earlier run ends.
TEST_F(Offers, TheGemBonusBannerCountsDownToTheLastOfOverlappingRuns) {
  const auto run = [](const std::string& id, const std::string& start, const std::string& end) {
    auto info = std::make_shared<EventGemBonusInfo>();
    info->id = id;
    info->start = start;
    info->end = end;
    info->mod = 0.5f;
    return info;
  };
  Wait(6);
  const DateTime now = NetworkManager::GetCurrentTime().ToLocalTime();
  shop()->eventGemBonusInfos = {run("older", "2025-06-01 00:00:00", now.AddSeconds(30).ToString()),
                                run("newer", now.AddHours(-1).ToString(), "2025-06-25 00:00:00")};
  Play("tap \"Button (shop)\"\nuntil daily_gift 5\nwait 1\nswipe-to gemBonusTimer\nwait 1");
  ASSERT_TRUE(Sees("gemBonusTimer"));
  EXPECT_THAT(TextOf("gemBonusTimer"), testing::StartsWith("13d 14h"));
  Wait(40);
  ASSERT_TRUE(Sees("gemBonusTimer"));
  EXPECT_THAT(TextOf("gemBonusTimer"), testing::StartsWith("13d 14h"));
}

// The extra gems of a bonus are counted apart from their name, which Russian would otherwise have to decline
// after the number ("+30 самоцветов", not "+30 Самоцветы").
TEST_F(Offers, TheGemBonusCountsItsExtraGemsApartFromTheirName) {
  auto info = std::make_shared<EventGemBonusInfo>();
  info->id = "fortnight";
  info->start = "2025-06-01 00:00:00";
  info->end = "2025-06-25 00:00:00";
  info->mod = 0.5f;
  shop()->eventGemBonusInfos = {info};
  Wait(6);
  const std::string extra = Format("{0:0}", 0.5f * static_cast<float>(RewardBoxData::Find("gem_s")->gem));
  for (const auto& [language, text] : {std::pair{SystemLanguage::Russian, "Самоцветы: +" + extra},
                                       std::pair{SystemLanguage::English, "+" + extra + " Gems"}}) {
    Locale::SetLocale(language);
    Play("tap \"Button (shop)\"\nuntil daily_gift 5\nwait 1\nswipe-to gem_s_event/bonusGemText\nwait 1");
    EXPECT_EQ(TextOf("gem_s_event/bonusGemText"), text) << EnumName(language);
    Play("home");
  }
}

TEST_F(Offers, TheCatListAdvertisesARunningBundleThatOpensItsOwnScreen) {
  // Without a featured cat the running event bundle is the one advert; the other published bundle is left
  // out.
  shop()->eventRateUpCatInfos.clear();
  std::erase_if(shop()->eventShopPackageProductInfos,
                [](const auto& info) { return info->id != "siamese_package"; });
  shop()->UpdateEventProducts();
  // Past the welcome, as a player would be.
  Wait(6);
  Tap("Button (cat)");
  ASSERT_TRUE(WaitUntil(3, [] { return Sees("packageItem"); }));
  EXPECT_THAT(TextOf("packageItem"), testing::HasSubstr("Siamese Parcel"));
  Tap("packageItem/button");
  ASSERT_TRUE(WaitUntil(3, [] { return Sees("ShopSpecialPackagePopup(Clone)"); }));
  EXPECT_FALSE(Sees("CatsPopup(Clone)"));
  Tap("CloseButton");
  EXPECT_TRUE(WaitUntil(3, [] { return Sees("Button (cat)"); }));

  // Once it is taken, the list advertises nothing.
  shop()->OnBuyProduct(*GameData::FindShopProduct("siamese_package"));
  Play("home");
  Tap("Button (cat)");
  Wait(1);
  EXPECT_FALSE(Sees("packageItem"));
  EXPECT_FALSE(Sees("rateUpItem"));
}

// The featured cat's cell takes the top bar away with the rest of the HUD as it opens the shop; closing the
// shop brings all of it back, gold and gems included.
TEST_F(Offers, TheShopOpenedFromTheFeaturedCatGivesTheTopBarBack) {
  // Without a bundle the featured cat is the one advert.
  shop()->eventShopPackageProductInfos.clear();
  shop()->UpdateEventProducts();
  Wait(6);
  Tap("Button (cat)");
  ASSERT_TRUE(WaitUntil(3, [] { return Sees("rateUpItem"); }));
  Tap("rateUpItem");
  ASSERT_TRUE(WaitUntil(3, [] { return Sees("ShopPopup(Clone)"); }));
  Wait(1);
  Tap("CloseButton");
  ASSERT_TRUE(WaitUntil(3, [] { return Sees("Button (cat)"); }));
  Wait(1);
  EXPECT_TRUE(Sees("topBar"));
}

TEST_F(Offers, ThirtyWatchedAdsPayOneFreeDrawTicket) {
  save().SetAdWatchedCount(29);
  Tap("Button (shop)");
  Play("until daily_gift 5");
  Play("swipe-to getRewardButton");
  Tap("getRewardButton");
  Wait(1);
  EXPECT_FALSE(PlayData::HaveFreeItemGachaTicket(1));

  save().SetAdWatchedCount(31);
  Wait(1.5);
  Tap("getRewardButton");
  EXPECT_TRUE(PlayData::HaveFreeItemGachaTicket(1));
  EXPECT_EQ(save().AdWatchedCount(), 1);
}

class CostumeRotation : public GameFixture {};

TEST_F(CostumeRotation, ASetNamedByTheRemoteSettingsIsTitledByItsOwnName) {
  Start("island1");
  EXPECT_FALSE(ShopManager::Instance()->costumeSetRotationDataList.empty());
  OnlineGame::Publish(GameData::RemoteConfigKeyCostumeRotationSet2, "wizardSet");
  Restart();
  const auto& sets = ShopManager::Instance()->costumeSetRotationDataList;
  ASSERT_GE(sets.size(), 2u);
  EXPECT_EQ(sets[0]->ID, "rotation_balletSet");
  EXPECT_EQ(sets[1]->ID, "rotation_wizardSet");
  // Its reward keeps the id of the set it took the place of.
  EXPECT_EQ(sets[1]->costumeRotationReward->ID, "balletSet");
  EXPECT_TRUE(sets[1]->costumeRotationReward->costumeDic.Contains("[wizardSet]hat"));

  PopupManager::Instance()->OpenShopCostumePackagePopup(sets[1]);
  Wait(1);
  EXPECT_EQ(TextOf("productTitleText"), "Wizard Set");
}

// A set of the week has no price of its own: its tile asks what its screen asks, the price of its grade.
TEST_F(CostumeRotation, EachSetOfTheWeekIsPricedOnItsTileAsOnItsScreen) {
  Start("island1");
  const auto& sets = ShopManager::Instance()->costumeSetRotationDataList;
  ASSERT_FALSE(sets.empty());
  for (const auto& set : sets) {
    SCOPED_TRACE(set->ID);
    const std::string tile = ShopManager::Instance()->PriceText(*set);
    EXPECT_NE(tile, Locale::Get("ui.btn.free"));
    PopupManager::Instance()->OpenShopCostumePackagePopup(set);
    Wait(1);
    EXPECT_EQ(TextOf("buyButtonText"), tile);
    Play("home");
  }
}

// The sets that an event opens are built without a price: their tiles ask the price of their own rows, as
// the store's sheet does.
TEST_F(Offers, AnEventsCostumeSetIsPricedAsItsRow) {
  shop()->UpdateEventProducts();
  std::map<std::string, std::string> prices;
  for (const auto& set : shop()->costumeSetDataList) prices[set->ID] = shop()->PriceText(*set);
  EXPECT_EQ(prices["costume_event_bee"], "US$4.99");
  EXPECT_EQ(prices["event_pirate_set"], "US$6.99");
}

// On the shop's page a bundle and a costume set of an event both count down to the end of their runs.
TEST_F(Offers, AnEventsBundleAndCostumeSetCountDownOnTheirTiles) {
  Play("tap \"Button (shop)\"\nuntil daily_gift 5\nswipe-to costume_event_bee/button\nwait 1");
  EXPECT_TRUE(Sees("costume_event_bee/limitedTimeBanner"));
  EXPECT_THAT(TextOf("costume_event_bee/limitedTimeBanner/eventTimer"), testing::StartsWith("3d"));
  Play("swipe-to siamese_package/button up");
  EXPECT_THAT(TextOf("siamese_package/limitedTimeBanner/eventTimer"), testing::StartsWith("3d"));
}

class ItemInfo : public PlayerTest {};

TEST_F(ItemInfo, EachKindOfItemSaysWhatItIsFor) {
  const std::pair<const char*, const char*> cases[] = {
      {"feather_blue", "ui.ItemInfoPopup.CatItem"},
      {"tubelentS1", "ui.ItemInfoPopup.specialAddon"},
      {"shootingStar", "ui.ItemInfoPopup.decoresource"},
      {"churu", "ui.ItemInfoPopup.Churu"},
      {"sandGlass", "ui.ItemInfoPopup.sandglass"},
      {"freeItemGachaTicket", "ui.ItemInfoPopup.freeItemGachaTicket"},
      {"giantCandy", "ui.ItemInfoPopup.giantCandy"},
      // The pass says nothing more than its name, and an unknown key nothing at all.
      {"seasonEventPass", ""},
      {"noSuchItem", ""},
  };
  for (const auto& [item, key] : cases) {
    EXPECT_EQ(ItemInfoPopup::MessageKey(item), key) << item;
    if (*key) EXPECT_TRUE(Locale::IsExist(key)) << key;
  }
}

}  // namespace
}  // namespace pt
