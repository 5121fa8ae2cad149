/*
 * Checks the rules that read the catalogue: merging of its files, prices, income, cat levels,
 * costumes, poses, decorations and the costume rotation. Most cases run on a small catalogue with
 * round numbers, so the expected values can be worked out by hand, and one case checks the shipped
 * files for consistency. Cats, items and decorations are put straight into the player's save,
 * which the tested code reads.
 */
#include <functional>

#include "cats/CatManager.h"
#include "foundation/catalogue/CatalogueFiles.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/CostumeSetData.h"
#include "foundation/catalogue/JumpData.h"
#include "foundation/catalogue/UserLevelData.h"
#include "shop/ShopManager.h"
#include "support/PlayerTest.h"

namespace pt {

namespace {

using testing::ElementsAre;
using CatalogueTest = SmallCatalogueTest;
using ShippedCatalogueTest = PlayerTest;

// One joined string lets a test compare the sets, their order and their repeats at once.
std::string NamesOf(const std::vector<SimpleCostumeSet>& sets) {
  std::string names;
  for (const SimpleCostumeSet& set : sets) names += set.name;
  return names;
}

// The cat is raised to grade 1 before it moves in. The pointer returned is the one in the save, so
// later changes through it reach the player's data.
std::shared_ptr<CatData> AddResident(const std::string& key) {
  const auto cat = std::make_shared<CatData>(key);
  cat->GradeUp();
  return PlayData::MyData().ResidentCatDatas().emplace_back(cat);
}

TEST_F(ShippedCatalogueTest, TheFilesOfAnAssetMerge) {
  const GameData& data = GameData::Instance();
  EXPECT_EQ(data.allQuests.size(),
            data.mainQuests.size() + data.dailyQuests.size() + data.seasonEventQuests.size());
  EXPECT_EQ(data.WalkableAreaMask & data.FacilityAreaMask, 0);
  // Every bit of the pair mask must also be in the walkable mask, while the facility mask above
  // shares none with it.
  EXPECT_EQ(data.WalkableAreaMask & data.PairAniSafeMask, data.PairAniSafeMask);
  for (const CostumePartData* part : CostumeData::Instance().All())
    EXPECT_FALSE(part->targetNameCatListPairs.empty()) << part->name;
  EXPECT_FALSE(CostumeSetData::Instance().All().empty());
  EXPECT_LT(JumpData::Instance().jumpUpData.duration, 1);
}

TEST_F(CatalogueTest, AnOverlayMergesRowsByKey) {
  // Rows are matched by key: the cave gets a new unlockCost but keeps its costBase of 100, and the
  // pond is added. An object such as catCommonData merges field by field, so baseCost stays 10.
  // The overlay is set before Restart, which loads the catalogue again.
  CatalogueFiles::SetOverlay("GameData", Json::Parse(R"({"initialGolds": 7, "MaxMileageLimits": [4],
      "catCommonData": {"visitTime": 9}, "facilityBaseDatas": [{"key": "cave", "unlockCost": 3}, {"key": "pond"}]})"));
  Restart();
  const GameData& data = GameData::Instance();
  EXPECT_EQ(data.initialGolds, 7);
  EXPECT_THAT(data.MaxMileageLimits, ElementsAre(4));
  EXPECT_EQ(data.catCommonData.baseCost, 10);
  EXPECT_EQ(FacilityBaseData::Get("cave")->unlockCost, 3);
  EXPECT_EQ(FacilityBaseData::Get("cave")->costBase, 100);
  EXPECT_TRUE(FacilityBaseData::IsExist("pond"));
}

TEST_F(CatalogueTest, ServerRowsCloseUntilTheServerOpensThem) {
  // The ending " (2)" of a copied template is ignored in the search.
  EXPECT_TRUE(GameData::FindDecoItemByTemplateName("[cherryBlossom]cushion (2)"));
  GameData::Instance().InitDBOpenDatas();
  EXPECT_FALSE(GameData::FindDecoItem("[cherryBlossom]cushion"));
  EXPECT_FALSE(GameData::Instance().GetDecoSetsToShow().Contains("cherryBlossom"));
  // A closed item is still found and just marked as not open, while the closed cushion above is no
  // longer found at all.
  EXPECT_FALSE(GameData::FindItem("star")->isOpen);
  EXPECT_EQ(GameData::Instance().AllCatBaseDatas().size(), 2u);
  EXPECT_TRUE(CatBaseData::IsExist("guestStar"));
}

TEST_F(CatalogueTest, FacilityPricesScoresAndSections) {
  FacilityData cave("cave");
  struct Case {
    int level;
    double cost;
    int score;
    LevelSection section;
  };
  // The costs fit 100, plus 10 for each level above the first, plus 5 doubled as often: at level 3
  // that is 100 + 20 + 20 = 140. Level 25 already belongs to the section it opens, and -1 says
  // that no major level follows.
  for (const Case& expected :
       {Case{1, 105, 28, {1, 2}}, Case{3, 140, 32, {2, 25}}, Case{25, 83886420, 88, {25, -1}}}) {
    cave.level = expected.level;
    EXPECT_NEAR(cave.UpgradeCost(), expected.cost, expected.cost * 1e-12);
    EXPECT_EQ(cave.ScorePoints(), expected.score);
    EXPECT_EQ(cave.NextMajorUpgradeLevel(), expected.section);
  }

  EXPECT_EQ(cave.AddSeatCost(), 105);
  EXPECT_EQ(cave.GetFavoriteCats().back().cost, 105);
  cave.seatLevel = 3;
  cave.favoriteLevel = 10;
  EXPECT_TRUE(cave.IsMaxSeats());
  EXPECT_TRUE(cave.GetFavoriteCats().empty());
}

TEST_F(CatalogueTest, IncomeTakesEachBonusInItsPlace) {
  FacilityData cave("cave");
  cave.level = 3;
  AddResident("ashort");
  // The cat's bonus is 0.5, so a bare 22.5 becomes 22.5 * 1.5 = 33.75. The bare income per second
  // is 4.5, as the visit to a friend shows below, which makes the interval 5 seconds.
  EXPECT_EQ(cave.GoldEarningPerInterval(), 33.75);

  PlayData::AddInvenItem("caveS1", 2);
  PlayData::AddInvenItem("caveS2", 1);
  PlayData::MyData().DecoRecipes().push_back("[cherryBlossom]cushion");
  // The completed decoration set adds 0.5 to the cat's 0.5, and the sum is applied once: 4.5 * 2 =
  // 9. The facility's items then multiply that by 1.1, which gives 9.9. Adding all the bonuses
  // together would give 9.45.
  EXPECT_DOUBLE_EQ(cave.GoldEarningPerSecond(), 9.9);
  EXPECT_DOUBLE_EQ(cave.GoldEarningPerSecondWithoutTemporaryBonusForCloud(PlayData::MyData()), 9.9);
  PlayData::MyData().FacilityHelpGoldBuff()["cave"] = DateTime::MaxTicks;
  // The factor is the single-precision 1.2f. A double 1.2 would miss by more than this comparison
  // allows.
  EXPECT_DOUBLE_EQ(cave.GoldEarningPerSecond(), 9.9 * 1.2f);

  VisitFriend();
  EXPECT_EQ(cave.GoldEarningPerSecondWithoutTemporaryBonus(), 4.5);
  FacilityData ship("ship01");
  ship.level = 1;
  EXPECT_EQ(ship.GoldEarningPerSecond(), double{0.1f} / 10)
      << "single precision, widened before the division";
  EXPECT_EQ(ship.GoldEarningPerSecondWithoutTemporaryBonusForCloud(PlayData::MyData()), 0);
}

// Each step changes one thing that the total reads, right after the total was asked for.
TEST_F(CatalogueTest, TheGoldBonusFollowsEachOfItsInputs) {
  const auto cat = AddResident("ashort");
  auto& residents = PlayData::MyData().ResidentCatDatas();
  // The steps build on one another, so their order matters. Each total is written as its parts: at
  // level 11 the ten levels above the first add 0.01 each, and 0.5 + 0.25 + 0.1 + 0.08 make the
  // 0.93 used from then on. Writing the level in place and erasing a resident go past the cat's
  // own methods, so a remembered total must notice those changes too.
  const struct {
    const char* change;
    std::function<void()> make;
    float total;
  } steps[] = {
      {"the start", [] {}, 0.25f + 0.25f},
      {"a level", [&] { cat->AddXp(11); }, 0.25f + 0.25f + 0.01f},
      {"intimacy", [&] { cat->GradeUp(); }, 0.5f + 0.25f + 0.01f},
      {"a costume", [&] { cat->AddCostume("hatA"); }, 0.5f + 0.25f + 0.01f + 0.08f},
      {"a level written in place", [&] { cat->level = 11; }, 0.5f + 0.25f + 0.1f + 0.08f},
      {"a cat moving in", [] { AddResident("bobTail")->GradeUp(); }, 0.93f + 1},
      {"a completed decoration set",
       [] { PlayData::MyData().DecoRecipes().push_back("[cherryBlossom]cushion"); }, 1.93f + 0.5f},
      {"a cat moving out", [&] { residents.erase(residents.begin()); }, 1 + 0.5f},
      {"a friend's island", [] { VisitFriend(); }, 0},
      {"home again", [] { ComeHome(); }, 1.5f},
      {"another save", [] { LoadText(R"({"residentCatDatas":[{"key":"ashort","grade":1}]})"); }, 0.5f},
  };
  for (const auto& step : steps) {
    step.make();
    EXPECT_FLOAT_EQ(CatManager::GetTotalCatGoldBonus(), step.total) << "after " << step.change;
  }
}

TEST_F(CatalogueTest, CatsLevelOneStepAtATimeUpToTheirLimit) {
  const auto cat = AddResident("ashort");
  // One call raises one level at most: 11 points are spent and 89 stay, although level 4 asks for
  // just 33.
  cat->AddXp(100);
  EXPECT_EQ(cat->level, 2);
  EXPECT_EQ(cat->xp, 89);

  cat->level = 4;
  EXPECT_EQ(cat->NextXP(), 33);
  cat->level = 10;
  EXPECT_TRUE(cat->CanLevelUp());
  cat->level = 400;
  EXPECT_FALSE(cat->CanLevelUp());
  // At the limit the next level costs the largest int, so no amount of experience reaches it.
  EXPECT_EQ(cat->NextXP(), std::numeric_limits<int>::max());

  EXPECT_FALSE(cat->IsGradeRewardAvailable());
  EXPECT_EQ(cat->GradeUpBonusDelta(), 0.5f);
  // The grade stops at 5 however often it is raised. The level limit grows with the grade, so
  // level 400, which was too high before, can rise again.
  for (int i = 0; i < 9; ++i) cat->GradeUp();
  EXPECT_EQ(cat->grade, 5);
  EXPECT_TRUE(cat->CanLevelUp() && cat->IsGradeRewardAvailable());

  EXPECT_EQ(UserLevelData::RequiredExp(1), 11);
  EXPECT_EQ(UserLevelData::RequiredExp(2), 12);
}

TEST_F(CatalogueTest, CostumesCountByGradeAndUnknownPartsAreKept) {
  const auto cat = AddResident("ashort");
  for (const char* key : {"crown", "hatA", "fromTheFuture"}) cat->AddCostume(key);
  EXPECT_EQ(cat->CostumeBonus(), 0.08f + 0.02f);
  // The grade is written directly, so the bonus has to be counted anew. The hat keeps its 0.08,
  // the crown goes from 0.02 to 0.25, and the unknown part adds nothing.
  cat->grade = 3;
  cat->UpdateCostumeBonus();
  EXPECT_EQ(cat->CostumeBonus(), 0.08f + 0.25f);
  EXPECT_TRUE(cat->HaveCostume("fromTheFuture"));
}

TEST_F(CatalogueTest, NewPosesNeverRepeat) {
  const auto cat = AddResident("ashort");
  const std::vector<CatAnimState> poses = CatManager::AllPoses();
  ASSERT_EQ(poses.size(), 27u);
  std::vector<CatAnimState> drawn;
  // There are as many slots as poses, so the last slot must get the single pose still left.
  for (std::size_t slot = 0; slot < poses.size(); ++slot) {
    cat->AddPose({std::to_string(slot)});
    drawn.push_back(cat->poseDatas.back().anim);
  }
  EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(poses));
  // Slot 0 already has its pose, so asking for it again must not lengthen the list.
  cat->AddPose({"0"});
  EXPECT_EQ(cat->poseDatas.size(), poses.size());
}

TEST_F(CatalogueTest, DecorationsAreLimitedWhenGainedButNeverLostWhenTakenDown) {
  DecoData& decos = PlayData::MyData().DecoData();
  const DecoItem& cushion = *GameData::FindDecoItem("[cherryBlossom]cushion");
  // Nothing is in stock yet, so there is nothing to put up.
  EXPECT_FALSE(decos.AddInstalledItem(cushion, nullptr, 0, 0, 0));
  EXPECT_TRUE(decos.AddDecoToInven(cushion, 1, false));
  EXPECT_TRUE(decos.AddInstalledItem(cushion, nullptr, 0, 0, 0));
  EXPECT_TRUE(decos.inventoryDecos.empty());
  // The limit counts what is put up as well as what is stored: one and five make six, and a
  // seventh is refused. Taking the decorations down later brings the stack to six without passing
  // through that refusal.
  EXPECT_TRUE(decos.AddDecoToInven(cushion, 5, false));
  EXPECT_FALSE(decos.AddDecoToInven(cushion, 1, false));

  const DecoItem& tree = *GameData::FindDecoItem("[defaultDeco]tree");
  // The trees are written straight into the installed list, as a built-in decoration that was
  // never gained. Taking them down must still store all three and remember that those of island 2
  // are owned.
  for (int i = 0; i < 3; ++i) {
    const auto& builtIn = decos.installedDecos.emplace_back(std::make_shared<InstalledDecoData>());
    builtIn->name = tree.name;
    builtIn->islandIndex = 2;
  }
  EXPECT_EQ(decos.GetCurrentDecoCost(), 90);
  decos.MoveDecoMapToInvenByMaterial(0);
  EXPECT_EQ(decos.FindStack(tree.name)->count, 3);
  EXPECT_EQ(decos.FindStack(cushion.name)->count, 6);
  EXPECT_TRUE(decos.HavingDefaultDecos()[2]);
}

TEST_F(CatalogueTest, TheRotationFollowsTheServersOrderOnceItArrives) {
  const auto shop = AddManager<ShopManager>();
  CostumeData& costumes = CostumeData::Instance();
  LogWatch::ExpectError("data is empty");
  // Without an order from the server the catalogue's own rotation is used, and the missing order
  // is logged.
  costumes.GetCurrentCostumeRotation(DateTime(2025, 1, 1));
  EXPECT_EQ(NamesOf(costumes.rotationTable), "ABCDC");

  // The number 4 stands for D, 2 for B, 1 for A and 3 for C. The x, the repeated 4, the unknown 5
  // and the empty place drop out, which leaves DBAC. Up to three sets are shown at a time, so a
  // turn that starts at C has just that one.
  shop->costumeRotationInfo.data = "4, x,2,4,5,,1,3";
  EXPECT_EQ(NamesOf(costumes.GetCurrentCostumeRotation(DateTime(2025, 1, 1))), "C") << "it does not wrap";
  EXPECT_EQ(NamesOf(costumes.GetCurrentCostumeRotation(DateTime(2025, 1, 22))), "DBA");

  GameData::Instance().shopRotationColumn = 7;
  shop->costumeRotationInfo.data = "";
  // With an empty order the table comes from the catalogue again, now read from another column.
  EXPECT_EQ(NamesOf(costumes.InitCostumeRotationTable()), "ABCDCD");
}

}  // namespace

}  // namespace pt
