#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/catalogue/ScoreType.h"
#include "foundation/collections/DataTable.h"
#include "platform/base/RecordFields.h"

namespace pt {

class SaveData;

// From `level` on, a facility's income is multiplied by `bonusMul`.
struct FacilityLevelBonusData {
  std::string key;
  int level = 0;
  float bonusMul = 1;

  RECORD_FIELDS(key, level, bonusMul);
};

// The levels between two level bonuses; `to` is -1 after the last bonus.
struct LevelSection {
  int from = 1;
  int to = 1;

  bool operator==(const LevelSection&) const = default;
};

// One kind of facility, with the formulas that turn its level into a price, a score and an income.
struct FacilityBaseData : DataTable<FacilityBaseData> {
  static constexpr std::string_view TableName = "FacilityBaseData";
  static constexpr double SpecialAddOnBonus = 0.3;  // Gold per second for each add-on item held.

  std::string key;
  double unlockCost = 0;
  float goldEarningInterval = 0;  // Seconds between payouts.
  double costBase = 0;
  float costLevelCoefficient = 0;
  float costExpCoefficient = 0;
  float costExpFactor = 1;
  float goldBase = 0;
  float goldLevelCoefficient = 0;
  float goldExpCoefficient = 0;
  float goldExpFactor = 1;
  float scorePoint = 0;
  float usingTime = 0;  // Seconds that a cat stays.
  ScoreType scoreType = ScoreType::relax;
  std::string islandKey;
  std::vector<int> dropCardProbabilities;
  std::vector<double> specialUpgradeCosts;  // Gold, by special level.
  std::vector<int> addSeatCosts;            // The levels whose upgrade price a seat costs, by seat level - 1.
  std::vector<FacilityLevelBonusData> levelBonuses;  // In ascending level.
  std::vector<int> favoriteCatUpgradeCosts;          // The same for favourite slots, by favourite level.

  RECORD_FIELDS(key, unlockCost, goldEarningInterval, costBase, costLevelCoefficient, costExpCoefficient,
                costExpFactor, goldBase, goldLevelCoefficient, goldExpCoefficient, goldExpFactor, scorePoint,
                usingTime, scoreType, islandKey, dropCardProbabilities, specialUpgradeCosts, addSeatCosts,
                levelBonuses, favoriteCatUpgradeCosts);

  const std::string& GetID() const { return key; }
  bool IsShip() const;

  // The price of going from `level` to the next.
  double GetUpgradeCost(int level) const;
  int GetScorePoints(int level) const;

  double GetGoldsEarningPerSecond(int level) const;
  double GetGoldsEarningPerInterval(int level) const;
  double GetGoldsEarningPerSecondWithoutTemporaryBonus(int level) const;
  double GetGoldsEarningPerIntervalWithoutTemporaryBonus(int level) const;
  double GetSpecialAddOnBonus() const;

  // The same for a save that is not being played.
  double GetGoldsEarningPerSecondWithoutTemporaryBonusForCloud(const SaveData& data, int level) const;
  // With the save's cats' and decorations' share, which is every facility's, reckoned once for a sum over
  // all.
  double GetGoldsEarningPerSecondWithoutTemporaryBonusForCloud(const SaveData& data, int level,
                                                               float multiplier) const;
  static float CloudGoldMultiplier(const SaveData& data);
  double GetSpecialAddOnBonusForCloud(const SaveData& data) const;

  float GetAccumulatedGoldBonus(int level) const;
  int GetCurrentBonusLevel(int level) const;
  int GetMaxBonusLevel() const;
  float GetCurrentGoldBonus(int level) const;
  // Throws when every bonus has been reached.
  float GetNextGoldBonus(int level) const;
  LevelSection GetNextBonusLevelSection(int level) const;

  // The inventory key of the facility's first or second add-on item.
  const std::string& AddOnItemKey(int number) const;

 private:
  float GoldCurve(int level) const;

  mutable std::array<std::string, 2> addOnItemKeys;
};

struct IslandBaseData {
  std::string key;
  int maxLv = 0;             // The highest facility level on this island.
  int moveNextIslandLv = 0;  // The ship level that opens the way to the next island.
  int startingGold = 0;

  RECORD_FIELDS(key, maxLv, moveNextIslandLv, startingGold);
};

}  // namespace pt
