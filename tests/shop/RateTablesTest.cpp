/*
 * Checks the tables of draw chances for the item box and the costume box. Rates are fractions of
 * one draw, so a plain table must sum to one within a small float tolerance. The featured table is
 * the exception: it multiplies the rows of one cat without lowering the rest, and is therefore
 * compared with a plain table built from the same data.
 */
#include <numeric>

#include "foundation/catalogue/GameData.h"
#include "shop/ShopManager.h"
#include "shop/rates/ItemRateInfo.h"
#include "support/PlayerTest.h"

namespace pt {
namespace {

using testing::FloatNear;

float Sum(const std::vector<ItemRateInfo>& rows) {
  return std::accumulate(rows.begin(), rows.end(), 0.0f,
                         [](float sum, const ItemRateInfo& row) { return sum + row.rate; });
}

int CatsOf(Grade grade) {
  int cats = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const CatBaseData* cat : GameData::Instance().AllCatBaseDatas()) cats += cat->grade == grade;
  return cats;
}

class RateTablesTest : public PlayerTest {};

// Every row shares out its box's weights, so each table adds up to the whole box.
TEST_F(RateTablesTest, EachTableOfTheItemBoxAddsUpToOneDraw) {
  const RateTables tables = RateTables::ForItems(false);
  EXPECT_THAT(Sum(tables.byType), FloatNear(1, 1e-4f));
  EXPECT_THAT(Sum(tables.byEachItem), FloatNear(1, 1e-4f));
  EXPECT_THAT(Sum(tables.byMileage), FloatNear(1, 1e-4f));

  const float rare = RandomBoxData::GetProbability(RateTables::LuckyBox, RandomItems::catItem_Rare);
  // The search stops at the cat's first row, so these checks also need the row of single items to
  // come before the one of the full package.
  const auto siamese = std::ranges::find(tables.byEachItem, "siamese", &ItemRateInfo::catName);
  ASSERT_NE(siamese, tables.byEachItem.end());
  // The grade's chance is split evenly among its cats: a chance of 0.3 over 10 cats would give
  // 0.03 each.
  EXPECT_THAT(siamese->rate, FloatNear(rare / static_cast<float>(CatsOf(Grade::Rare)), 1e-6f));
  EXPECT_EQ(siamese->count, 4);
  EXPECT_FALSE(siamese->isFullPackage);
  // Highest grades first, and the treats last.
  EXPECT_EQ(tables.byEachItem.front().grade, Grade::SuperSpecial);
  EXPECT_EQ(tables.byEachItem.back().itemName, "churu");
}

// The featured cat's two rows lead, multiplied; the others keep their rates, so the table adds up to more.
TEST_F(RateTablesTest, TheRateUpTableLeadsWithTheFeaturedCatAndSumsAboveOne) {
  const Ref<ShopManager> shop = AddManager<ShopManager>();
  auto rateUp = std::make_shared<EventRateUpCatInfo>();
  rateUp->id = "siamese";
  // The run is wide enough to be going on whatever the clock says.
  rateUp->start = "2000-01-01 00:00:00";
  rateUp->end = "2099-01-01 00:00:00";
  rateUp->mod = 3;
  shop->eventRateUpCatInfos.push_back(rateUp);

  // Both tables are built with the event already in the manager's list, so only the argument makes
  // the difference between them.
  const RateTables plain = RateTables::ForItems(false);
  const RateTables featured = RateTables::ForItems(true);
  // The featured rows are moved to the front, not added a second time.
  ASSERT_EQ(featured.byEachItem.size(), plain.byEachItem.size());
  const ItemRateInfo& item = featured.byEachItem[0];
  const ItemRateInfo& package = featured.byEachItem[1];
  EXPECT_EQ(item.catName, "siamese");
  EXPECT_FALSE(item.isFullPackage);
  EXPECT_TRUE(package.isFullPackage);
  EXPECT_TRUE(item.isRateUp && package.isRateUp);
  const auto plainItem = std::ranges::find(plain.byEachItem, "siamese", &ItemRateInfo::catName);
  EXPECT_FLOAT_EQ(item.rate, plainItem->rate * 3);
  // A row multiplied by 3 has grown by two thirds of its new rate. For example 0.01 becomes 0.03,
  // and the extra 0.02 is 2 * 0.03 / 3. The factor follows from mod and must change with it.
  EXPECT_THAT(Sum(featured.byEachItem) - Sum(plain.byEachItem),
              FloatNear(2 * (item.rate + package.rate) / 3, 1e-5f));
  EXPECT_THAT(featured.byType.size(), plain.byType.size());
}

TEST_F(RateTablesTest, TheCostumeBoxTablesShowNoCountForGradesAndFifteenForYarn) {
  const RateTables tables = RateTables::ForCostumes();
  EXPECT_THAT(Sum(tables.byType), FloatNear(1, 1e-4f));
  EXPECT_THAT(Sum(tables.byEachItem), FloatNear(1, 1e-4f));
  for (const ItemRateInfo& row : tables.byType)
    EXPECT_EQ(row.count, row.itemName == "skein" ? 15 : 0) << row.itemName;
  // An empty mileage table is allowed here, and its sum of zero would fail the check.
  if (!tables.byMileage.empty()) EXPECT_THAT(Sum(tables.byMileage), FloatNear(1, 1e-4f));
}

}  // namespace
}  // namespace pt
