/*
 * Computes a facility's price, score and income from the coefficients of its row and a level that
 * counts from 1. Income starts in GoldCurve, is scaled by the level bonuses reached, the global
 * coefficient and the cats' share, then divided by ten and raised by the add-on items; the buff
 * and the payout interval come last. The Cloud variants take their bonuses from the SaveData
 * passed in and leave the buff out.
 */
#include "foundation/catalogue/FacilityBaseData.h"

#include <algorithm>
#include <cmath>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace pt {

// The mix of single and double precision here is part of the game's balance: keep every type as it is.

namespace {

constexpr int ScoreLevelOffset = 10;
constexpr float IncomeDivisor = 10;

}  // namespace

bool FacilityBaseData::IsShip() const { return Strings::Contains(key, "ship0"); }

// With costBase 100, level coefficient 10, exponential coefficient 5 and factor 2, level 3 costs
// 100 + 20 + 5 * 4 = 140.
double FacilityBaseData::GetUpgradeCost(int level) const {
  const float linear = costLevelCoefficient * (static_cast<float>(level) - 1);
  // The logarithm of a factor of 0 is infinite, which would turn the first level's price into no number.
  const double growth = level == 1 ? 1 : std::exp(std::log(double{costExpFactor}) * (level - 1.0));
  return costBase + linear + costExpCoefficient * growth;
}

int FacilityBaseData::GetScorePoints(int level) const {
  // The offset is added before multiplying: scorePoint 2 at level 5 gives 2 * 15 = 30.
  return RoundToInt(scorePoint * (static_cast<float>(level) + ScoreLevelOffset));
}

float FacilityBaseData::GoldCurve(int level) const {
  const float steps = static_cast<float>(level) - 1;
  return goldBase + goldLevelCoefficient * steps + goldExpCoefficient * std::pow(goldExpFactor, steps);
}

double FacilityBaseData::GetGoldsEarningPerSecondWithoutTemporaryBonus(int level) const {
  const float income = GetAccumulatedGoldBonus(level) * GoldCurve(level) *
                       GameData::Instance().goldEarningCoefficient * (1 + GameHooks::totalCatGoldBonus());
  // Add-on gold joins after the division, so no level or cat bonus scales it: an income of 50 with
  // two items gives 0.6 + 5 = 5.6.
  return GetSpecialAddOnBonus() + double{income} / IncomeDivisor;
}

double FacilityBaseData::GetGoldsEarningPerSecond(int level) const {
  // The buff multiplies the finished sum, add-on gold included.
  return GetGoldsEarningPerSecondWithoutTemporaryBonus(level) * GameHooks::goldBuffBonus(key);
}

double FacilityBaseData::GetGoldsEarningPerInterval(int level) const {
  return GetGoldsEarningPerSecond(level) * goldEarningInterval;
}

double FacilityBaseData::GetGoldsEarningPerIntervalWithoutTemporaryBonus(int level) const {
  return GetGoldsEarningPerSecondWithoutTemporaryBonus(level) * goldEarningInterval;
}

double FacilityBaseData::GetGoldsEarningPerSecondWithoutTemporaryBonusForCloud(const SaveData& data,
                                                                               int level) const {
  // Answering for a ship first spares it the walk over the resident cats.
  return IsShip()
             ? 0
             : GetGoldsEarningPerSecondWithoutTemporaryBonusForCloud(data, level, CloudGoldMultiplier(data));
}

double FacilityBaseData::GetGoldsEarningPerSecondWithoutTemporaryBonusForCloud(const SaveData& data,
                                                                               int level,
                                                                               float multiplier) const {
  if (IsShip()) return 0;
  // The factors are grouped differently from the formula for the played save, and float rounding
  // depends on grouping, so the last digits can differ.
  const float income =
      GameData::Instance().goldEarningCoefficient * (GetAccumulatedGoldBonus(level) * GoldCurve(level));
  return GetSpecialAddOnBonusForCloud(data) + income * multiplier / IncomeDivisor;
}

float FacilityBaseData::CloudGoldMultiplier(const SaveData& data) {
  float catBonus = 0;
  // Shares are added, not compounded: cats of 0.1 and 0.2 with decorations of 0.05 give 1.35.
  for (const auto& cat : data.ResidentCatDatas()) catBonus += cat->CatGoldBonus();
  return 1 + catBonus + GameHooks::decoGoldBonusForCloud(data);
}

double FacilityBaseData::GetSpecialAddOnBonus() const {
  return GameHooks::isMyData() ? GetSpecialAddOnBonusForCloud(PlayData::MyData()) : 0;
}

double FacilityBaseData::GetSpecialAddOnBonusForCloud(const SaveData& data) const {
  double count = 0;
  for (const int number : {1, 2}) {
    // A missing item adds nothing, and a negative count is taken as 0 so that it can't lower the
    // income.
    if (const auto item = data.FindInvenItem(AddOnItemKey(number))) count += std::max(item->value, 0);
  }
  return count * SpecialAddOnBonus;
}

const std::string& FacilityBaseData::AddOnItemKey(int number) const {
  // The number must be 1 or 2; at() throws for others, as 0 wraps to a huge index. The text is
  // built on first use, "cafeS1" for the key "cafe", and then kept, so a later change of key isn't
  // picked up.
  std::string& itemKey = addOnItemKeys.at(number - 1);
  if (itemKey.empty()) itemKey = Format("{0}S{1}", key, number);
  return itemKey;
}

// Bonuses compound: x2 at level 10 and x3 at level 25 make 6 at level 25, where
// GetCurrentGoldBonus gives 3.
float FacilityBaseData::GetAccumulatedGoldBonus(int level) const {
  float product = 1;
  for (const FacilityLevelBonusData& bonus : levelBonuses) {
    if (bonus.level <= level) product *= bonus.bonusMul;
  }
  return product;
}

int FacilityBaseData::GetCurrentBonusLevel(int level) const {
  return static_cast<int>(
      std::ranges::count_if(levelBonuses, [level](const auto& bonus) { return bonus.level <= level; }));
}

int FacilityBaseData::GetMaxBonusLevel() const { return static_cast<int>(levelBonuses.size()); }

float FacilityBaseData::GetCurrentGoldBonus(int level) const {
  const int reached = GetCurrentBonusLevel(level);
  // The count of bonuses reached serves as an index, which works only while levelBonuses is in
  // ascending level.
  return reached == 0 ? 1 : levelBonuses[reached - 1].bonusMul;
}

float FacilityBaseData::GetNextGoldBonus(int level) const {
  return levelBonuses.at(GetCurrentBonusLevel(level)).bonusMul;
}

LevelSection FacilityBaseData::GetNextBonusLevelSection(int level) const {
  if (levelBonuses.empty()) return {1, 1};
  int from = 1;
  // A bonus is reached at its own level: with bonuses at 10 and 25, level 9 gives {1, 10}, level
  // 10 gives {10, 25} and level 25 gives {25, -1}.
  for (const FacilityLevelBonusData& bonus : levelBonuses) {
    if (bonus.level > level) return {from, bonus.level};
    from = bonus.level;
  }
  return {from, -1};
}

}  // namespace pt
