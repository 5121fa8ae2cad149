#pragma once

#include <string>
#include <vector>

#include "foundation/catalogue/FacilityBaseData.h"
#include "platform/base/Action.h"
#include "platform/ui/Sprite.h"

namespace pt {

// One favourite-cat slot, as the facility screen shows it.
struct FavoriteCatListItemData {
  std::string facilityKey;
  std::string catKey;
  bool isSlotAvailable = false;  // The slot that can be bought next.
  double cost = 0;

  std::string ToString() const;
};

// The changing state of one facility. The save holds it from the moment the facility is unlocked.
class FacilityData {
 public:
  std::string key;
  int level = 0;  // 0 while it is locked.
  int seatLevel = 1;
  int specialLevel = 0;   // The cat house's expansions, or the slots that the marina may open.
  int favoriteLevel = 1;  // The favourite-cat slots bought, plus one.
  int maxFavoriteLevel = 10;
  float remainGoldEarningTime = 0;  // Seconds to the next payout.
  std::vector<std::string> favoriteCats;

  RECORD_FIELDS(key, level, seatLevel, specialLevel, favoriteLevel, maxFavoriteLevel, remainGoldEarningTime,
                favoriteCats);

  Action<> onUpgrade;

  FacilityData() = default;
  explicit FacilityData(std::string facilityKey);

  // Each of these four ends with onUpgrade.
  void Upgrade(int amount = 1);
  void AddSeat();
  void UpgradeSpecialLevel();
  void AddFavoriteCat();
  void ResetRemainGoldEarningTime();

  // Null, with an error, for an unknown key. Everything below then throws.
  const pt::FacilityBaseData* FacilityBaseData() const;

  float UsingTime() const;
  int ScorePoints() const;
  double GoldEarningPerSecond() const;
  double GoldEarningPerInterval() const;
  double GoldEarningPerSecondWithoutTemporaryBonus() const;
  double GoldEarningPerIntervalWithoutTemporaryBonus() const;
  double GoldEarningPerSecondWithoutTemporaryBonusForCloud(const SaveData& save) const;
  // What the next level adds to one payout, and to the island's score.
  double nextLvGoldDelta() const;
  double nextLvEnvPointDelta() const;
  double UpgradeCost() const;
  int CurrentBonusLevel() const;
  int MaxBonusLevel() const;
  LevelSection NextMajorUpgradeLevel() const;
  bool IsMaxSeats() const;
  // These two throw when there is nothing left to buy.
  double AddSeatCost() const;
  double SpecialUpgradeCost() const;
  std::vector<FavoriteCatListItemData> GetFavoriteCats() const;
  Sprite GetIcon() const;

 private:
  const pt::FacilityBaseData& Row() const;
};

}  // namespace pt
