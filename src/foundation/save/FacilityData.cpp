/*
 * Joins a facility's saved levels with its row in the catalogue, from which earnings, scores and
 * prices are worked out on demand. Most questions go through Row, which throws for a key without a
 * row, so a caller unsure of the key asks FacilityBaseData first. The upgrade methods change one
 * level and then call onUpgrade; they neither check a limit nor take a payment.
 */
#include "foundation/save/FacilityData.h"

#include <stdexcept>

#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pt {

std::string FavoriteCatListItemData::ToString() const {
  return Format("facilityKey: {0}, catKey: {1}, isSlotAvailable: {2}, cost: {3}", facilityKey, catKey,
                isSlotAvailable, cost);
}

FacilityData::FacilityData(std::string facilityKey) : key(std::move(facilityKey)) {
  // Asked first because ResetRemainGoldEarningTime goes through Row and would throw. With an
  // unknown key the object is still built, with its time left at 0.
  if (FacilityBaseData()) {
    ResetRemainGoldEarningTime();
  } else {
    Log::Error("FacilityBaseData is null: " + key);
  }
}

const FacilityBaseData* FacilityData::FacilityBaseData() const { return pt::FacilityBaseData::Get(key); }

const FacilityBaseData& FacilityData::Row() const {
  const pt::FacilityBaseData* row = FacilityBaseData();
  if (!row) throw std::out_of_range("FacilityBaseData is null: " + key);
  return *row;
}

void FacilityData::Upgrade(int amount) {
  // The level changes before onUpgrade, so listeners already read the new one.
  level += amount;
  onUpgrade();
}

void FacilityData::AddSeat() {
  ++seatLevel;
  onUpgrade();
}

void FacilityData::UpgradeSpecialLevel() {
  ++specialLevel;
  onUpgrade();
}

void FacilityData::AddFavoriteCat() {
  ++favoriteLevel;
  onUpgrade();
}

void FacilityData::ResetRemainGoldEarningTime() { remainGoldEarningTime = Row().goldEarningInterval; }

float FacilityData::UsingTime() const { return Row().usingTime; }
int FacilityData::ScorePoints() const { return Row().GetScorePoints(level); }
double FacilityData::GoldEarningPerSecond() const { return Row().GetGoldsEarningPerSecond(level); }
double FacilityData::GoldEarningPerInterval() const { return Row().GetGoldsEarningPerInterval(level); }

double FacilityData::GoldEarningPerSecondWithoutTemporaryBonus() const {
  return Row().GetGoldsEarningPerSecondWithoutTemporaryBonus(level);
}

double FacilityData::GoldEarningPerIntervalWithoutTemporaryBonus() const {
  return Row().GetGoldsEarningPerIntervalWithoutTemporaryBonus(level);
}

double FacilityData::GoldEarningPerSecondWithoutTemporaryBonusForCloud(const SaveData& save) const {
  // Another save may hold a facility that this version does not know.
  const pt::FacilityBaseData* row = pt::FacilityBaseData::Find(key);
  // Does not go through Row, whose exception would end the reckoning for the whole of the other
  // save.
  return row ? row->GetGoldsEarningPerSecondWithoutTemporaryBonusForCloud(save, level) : 0;
}

double FacilityData::nextLvGoldDelta() const {
  return Row().GetGoldsEarningPerInterval(level + 1) - GoldEarningPerInterval();
}
double FacilityData::nextLvEnvPointDelta() const { return Row().GetScorePoints(level + 1) - ScorePoints(); }
double FacilityData::UpgradeCost() const { return Row().GetUpgradeCost(level); }
int FacilityData::CurrentBonusLevel() const { return Row().GetCurrentBonusLevel(level); }
int FacilityData::MaxBonusLevel() const { return Row().GetMaxBonusLevel(); }
LevelSection FacilityData::NextMajorUpgradeLevel() const { return Row().GetNextBonusLevelSection(level); }
// seatLevel starts at 1, so with three costs the levels 1 to 3 can still buy and level 4 is the
// maximum.
bool FacilityData::IsMaxSeats() const { return std::ssize(Row().addSeatCosts) < seatLevel; }
double FacilityData::AddSeatCost() const {
  // The list holds upgrade levels, not prices: the seat costs what upgrading from that level
  // would. Level 1 reads entry 0.
  return Row().GetUpgradeCost(Row().addSeatCosts.at(seatLevel - 1));
}
double FacilityData::SpecialUpgradeCost() const { return Row().specialUpgradeCosts.at(specialLevel); }
Sprite FacilityData::GetIcon() const { return GameHooks::icon("Facility." + key); }

std::vector<FavoriteCatListItemData> FacilityData::GetFavoriteCats() const {
  std::vector<FavoriteCatListItemData> slots;
  // An empty place stays in the list, with both keys empty.
  for (const std::string& catKey : favoriteCats) slots.push_back({catKey.empty() ? "" : key, catKey});

  const std::vector<int>& priceLevels = Row().favoriteCatUpgradeCosts;
  // Both limits must hold for a slot to be on offer; the second also keeps the index below in
  // range. With favoriteLevel 1 the next slot is priced from entry 1.
  if (favoriteLevel < maxFavoriteLevel && favoriteLevel < std::ssize(priceLevels)) {
    slots.push_back({key, "", true, Row().GetUpgradeCost(priceLevels.at(favoriteLevel))});
  }
  return slots;
}

}  // namespace pt
