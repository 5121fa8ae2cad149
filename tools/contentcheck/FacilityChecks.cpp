/*
 * Checks the islands, the facilities that stand on them and the purchases a new player is led
 * through. CheckFacilities takes the islands first, then the facility keys that other tables and
 * the game refer to, then each facility by itself. The order of the facility rows carries meaning:
 * it must follow the islands, and the first four rows are fixed because CheckFirstPurchases reads
 * prices by position. Level caps come from the island rows, so a change to an island can make a
 * facility fail.
 */
#include "contentcheck/Checks.h"

namespace pt::contentcheck {

namespace {

constexpr char Table[] = "facilityBaseDatas";
// These three numbers are repeated as plain text in the messages below, so change both together.
constexpr size_t MaxLevelBonuses = 9;
constexpr size_t FavoriteSlotPrices = 10;
constexpr int TutorialBonusLevel = 10;

void CheckIslands(Report& report, const GameData& game) {
  report.At("islands").Require(game.islands.size() == game.roomLimitPerSpecialLv.size(),
                               "needs one entry of roomLimitPerSpecialLv for each island");
  report.At("roomLimitPerSpecialLv").Require(std::ranges::is_sorted(game.roomLimitPerSpecialLv), "must rise");
  int number = 0;
  for (const IslandBaseData& island : game.islands) {
    const Row row = report.At("islands", island.key);
    // An island's key is tied to its place in the table: the third row must have the prefix
    // followed by "03". Swapping two rows therefore reports both.
    row.Require(island.key == fmt::format("{}{:02}", GameData::IslandKeyPrefix, ++number), "is out of order");
    row.Require(island.moveNextIslandLv <= island.maxLv, "moveNextIslandLv is above maxLv");
    row.NeedsText("islandName." + island.key);
    row.NeedsIcon("Island." + island.key);
    // The first, bare entry asks for the island's own template; the others are its companions,
    // such as "Island/<key>_NavMesh".
    for (const char* suffix : {"", "_NavMesh", "_CameraPanLimit", "_underWater"}) {
      row.NeedsTemplate("Island/" + island.key + suffix);
    }
    // The first island needs no entering lines. The second needs enterIsland02_00 and
    // enterIsland02_01.
    if (number == 1) continue;
    for (const int line : {0, 1}) row.NeedsText(fmt::format("enterIsland{:02}_{:02}", number, line));
  }
}

void CheckLevelBonuses(const Row& row, const FacilityBaseData& facility, int levelCap) {
  row.Require(facility.levelBonuses.size() <= MaxLevelBonuses, "has more than 9 level bonuses");
  // Starting from 1 makes level 2 the lowest that a bonus can have, and the strict comparison also
  // rejects two bonuses at one level.
  int previous = 1;
  int number = 0;
  for (const FacilityLevelBonusData& bonus : facility.levelBonuses) {
    row.Require(bonus.level > previous, "level bonuses must ascend from level 2");
    row.Require(bonus.level <= levelCap, "has a level bonus that can't be reached");
    // The icon is numbered by the bonus's position, not by its level. With bonuses at levels 10
    // and 25, the second needs the icon ending in "Lv2".
    row.NeedsIcon(fmt::format("FacilityBonus.{}Lv{}", facility.key, ++number));
    previous = bonus.level;
  }
}

void CheckFacility(const Row& row, const FacilityBaseData& facility, const GameData& game) {
  row.NeedsText("facilityName." + facility.key);
  row.NeedsText("facilityName." + facility.key + ".desc");
  row.NeedsIcon("Facility." + facility.key);
  row.NeedsTemplate("Facility/" + facility.key);
  row.Require(facility.goldEarningInterval > 0, "goldEarningInterval must be above 0");
  row.Require(facility.costExpFactor > 0, "costExpFactor must be above 0");
  const auto island = std::ranges::find(game.islands, facility.islandKey, &IslandBaseData::key);
  // The cap below is read through this iterator, so an unknown island has to end the check here.
  if (!row.Require(island != game.islands.end(), "stands on an unknown island")) return;
  // A ship stops at the level that opens the next island, while any other facility may rise to the
  // last island's maxLv, whichever island it stands on. Calling back() is valid because an island
  // was just found.
  CheckLevelBonuses(row, facility, facility.IsShip() ? island->moveNextIslandLv : game.islands.back().maxLv);

  // These three are excused from the rules on earnings, visit time, favourite cats and seats that
  // follow.
  if (facility.key == GameData::Marina || facility.key == GameData::CatHouse ||
      facility.key == GameData::Atelier) {
    return;
  }
  row.Require(facility.goldBase > 0, "earns nothing");
  row.Require(facility.usingTime > 5, "usingTime must be above 5 seconds");
  row.Require(facility.favoriteCatUpgradeCosts.size() >= FavoriteSlotPrices,
              "needs 10 favoriteCatUpgradeCosts");
  const bool carriesOneCat =
      facility.key == "springride" || facility.key == "balloonRider" || facility.key == "hotAirBalloon";
  row.Require(!carriesOneCat || facility.addSeatCosts.empty(), "its ride has only one seat");
  row.Require(facility.key != "stoneMountainObservatory" || facility.addSeatCosts.size() <= 1,
              "has shows for only two seats");
}

// The first play holds the player inside screens until these have been bought.
void CheckFirstPurchases(Report& report, const GameData& game) {
  const std::vector<std::string> firstRows = {GameData::Marina, "fishingSpot", GameData::CatHouse,
                                              "scratcher"};
  // Later lines use fixed positions in this table: 0 is the marina, 1 the fishing spot and 2 the
  // cat house.
  const auto& rows = game.facilityBaseDatas;
  // The comparison also fails when there are fewer than four rows, so the return keeps the
  // indexing below within the table.
  if (!report.At(Table).Require(
          std::ranges::equal(rows | std::views::take(4), firstRows, {}, &FacilityBaseData::key),
          "must begin with marina, fishingSpot, catHouse and scratcher")) {
    return;
  }
  // Both purchases come out of the same starting gold: at prices of 50 and 100, initialGolds must
  // be at least 150.
  report.At("initialGolds")
      .Require(game.initialGolds >= rows[0].unlockCost + rows[1].unlockCost,
               "must cover the marina and the fishing spot");
  report.At(Table, rows[1].key)
      .Require(rows[1].GetNextBonusLevelSection(1).to == TutorialBonusLevel,
               "needs its first bonus at level 10");
  // std::ssize gives a signed size, which avoids comparing signed with unsigned.
  report.At(Table, rows[2].key)
      .Require(std::ssize(rows[2].specialUpgradeCosts) >= GameData::MaxCatHouseSpecialLevel,
               "needs a price for each expansion");
}

}  // namespace

void CheckFacilities(Report& report, GameData& game) {
  CheckIslands(report, game);
  const auto keys = report.UniqueIds(Table, game.facilityBaseDatas, &FacilityBaseData::key);
  // Every name in FacilityType must have a row, so a new enum member fails here until its facility
  // is added.
  report.RequireIds(Table, keys, MemberNames<FacilityType>());
  report.RequireIds(Table, keys, game.suggestionFacilities);
  report.RequireIds(Table, keys, {GameData::Atelier, GameData::CatBoosterFacility, "flyFish", "nailShop"});
  // There is one ship fewer than there are islands: four islands need ship01, ship02 and ship03.
  for (size_t number = 1; number < game.islands.size(); ++number) {
    report.RequireIds(Table, keys, {fmt::format("ship{:02}", number)});
  }
  // The keys are compared as text, which matches the island order because their numbers are padded
  // to two digits.
  report.At(Table).Require(std::ranges::is_sorted(game.facilityBaseDatas, {}, &FacilityBaseData::islandKey),
                           "the unlock order must go island by island");
  for (const FacilityBaseData& facility : game.facilityBaseDatas) {
    CheckFacility(report.At(Table, facility.key), facility, game);
  }
  CheckFirstPurchases(report, game);
  for (const std::string& type : MemberNames<ScoreType>()) {
    report.At(Table).NeedsText("scoreType." + type);
    report.At(Table).NeedsIcon("ScoreType." + type);
  }
}

}  // namespace pt::contentcheck
