#include <gmock/gmock.h>

#include "content/SimulatedPlayer.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/save/CatData.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

// When the game should bring a player to some facility levels. Players spread their gold differently, so a
// milestone counts as reached once its facilities are built and their levels add up.
struct Milestone {
  double hours;
  std::vector<int> levels;  // In unlock order, ships left out. 0 leaves a facility out too.
};

const std::vector<Milestone> Milestones = {
    {6 / 60.0, {30, 10, 1}},
    {11 / 60.0, {57, 40, 6}},
    {18 / 60.0, {51, 43, 7, 1}},
    {37 / 60.0, {75, 62, 19, 10}},
    {3.2, {130, 99, 60, 32, 11}},
    {19, {130, 130, 130, 130, 130, 130}},
    {35, {258, 229, 199, 170, 140, 109, 1}},
    {86, {297, 270, 237, 208, 178, 148, 118}},
    {158, {338, 0, 0, 0, 0, 0, 0, 0, 37}},
    {236, {393, 0, 0, 0, 0, 0, 0, 0, 0, 51}},
    {434, {475, 446, 416, 387, 357, 328, 298, 269, 239, 209, 180, 1}},
    {2200, {600, 600, 600, 588, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 334, 1}},
    {2400, {768, 738, 709, 679, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 265}},
};

bool HasReached(const SimulatedPlayer& player, const Milestone& milestone) {
  auto wanted = milestone.levels.begin();
  int surplus = 0;
  for (const FacilityBaseData& row : GameData::Instance().facilityBaseDatas) {
    if (wanted == milestone.levels.end()) break;
    if (row.goldBase == 0 || row.IsShip()) continue;
    const int level = *wanted++;
    if (level == 0) continue;
    if (player.Level(row.key) == 0) return false;
    surplus += player.Level(row.key) - level;
  }
  return surplus >= 0;
}

class Pacing : public testing::Test {
 protected:
  Pacing() { game.Initialize(); }

  Runtime runtime;
  GameData& game = GameData::Instance();
};

TEST_F(Pacing, TheFirstPlayIsShortAndNeverWaitsLongForGold) {
  SimulatedPlayer player;
  EXPECT_LE(player.PlayTutorial(), 30);
  fmt::print("The first play takes {:.1f} minutes\n", player.Hours() * 60);
  EXPECT_LT(player.Hours() * 60, 8);
}

// A player who keeps playing for the first hour always has a quest in reach within a few minutes, without an
// ad: none waits for a slow income or for an hour away.
TEST_F(Pacing, TheFirstHourAlwaysHasAGoalWithinAFewMinutes) {
  constexpr double FewMinutes = 5;
  SimulatedPlayer player(90);
  player.PlayTutorial();
  while (player.Hours() < 1.25) player.Visit();
  SimulatedPlayer::QuestTiming slowest;
  for (const SimulatedPlayer::QuestTiming& timing : player.questTimings) {
    if (timing.shownAt >= 3600) break;
    EXPECT_LE((timing.metAt - timing.shownAt) / 60, FewMinutes) << timing.quest;
    if (timing.metAt - timing.shownAt > slowest.metAt - slowest.shownAt) slowest = timing;
  }
  fmt::print("The slowest goal of the first hour, {}, takes {:.1f} minutes\n", slowest.quest,
             (slowest.metAt - slowest.shownAt) / 60);
}

// Prints the table that docs/content.md shows.
TEST_F(Pacing, EveryQuestCanBeMetInItsTurnAndOnTime) {
  constexpr double HoursInAYear = 24 * 365;
  SimulatedPlayer player;
  player.PlayTutorial();
  auto next = Milestones.begin();
  while (!player.IsFinished() && player.Hours() < HoursInAYear) {
    const double hours = player.Hours();
    player.Visit();
    for (; next != Milestones.end() && HasReached(player, *next); ++next) {
      fmt::print("| {:.2f} | {:.2f} | {} | {} | {} | {:.1e} |\n", next->hours, hours, player.IslandNumber(),
                 player.Level("fishingSpot"), player.CatCount(), player.IncomePerSecond());
      EXPECT_THAT(hours, testing::AllOf(testing::Ge(next->hours / 2), testing::Le(next->hours * 2)));
    }
  }
  ASSERT_TRUE(player.IsFinished());
  EXPECT_EQ(next, Milestones.end());
  EXPECT_THAT(player.departureHours.at(0), testing::AllOf(testing::Ge(11), testing::Le(35)));
  for (const double hours : player.departureHours) fmt::print("Moved on after {:.0f} h\n", hours);
  fmt::print("Finished after {:.0f} h\n", player.Hours());
}

TEST_F(Pacing, TheRichestPossibleIslandStaysWithinSinglePrecision) {
  constexpr int CatLevel = 200;  // Millions of treats for each cat.
  SaveData save;
  for (const CatBaseData& kind : game.catBaseDatas) {
    auto cat = std::make_shared<CatData>(kind.key);
    cat->level = CatLevel;
    cat->grade = static_cast<int>(cat->catGradeStatData().gradeUpBonuses.size());
    for (const CostumePartData* part : CostumeData::Instance().DevCostumes())
      cat->costumes.push_back(part->name);
    cat->UpdateCostumeBonus();
    save.ResidentCatDatas().push_back(cat);
  }
  for (const DecoItem& deco : game.decoItems) save.DecoRecipes().push_back(deco.name);

  EXPECT_GT(game.catCommonData.GetNextXP(CatLevel), 0);
  for (const FacilityBaseData& row : game.facilityBaseDatas) {
    // The upgrade screen also works out the level after the last.
    const int level = game.islands.back().maxLv + 1;
    EXPECT_TRUE(std::isfinite(row.GetGoldsEarningPerSecondWithoutTemporaryBonusForCloud(save, level)))
        << row.key;
  }
}

}  // namespace
}  // namespace pt
