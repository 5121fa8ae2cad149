#pragma once

// The facilities of every island reached so far: their order, their joint income and scores, unlocking, and
// whether the player may move on. What depends on the save alone is static.

#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/CatRows.h"
#include "foundation/singletons/Singleton.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/TimeSpan.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityEarningData.h"

namespace pt {

class FacilityManager : public Singleton<FacilityManager> {
 public:
  using Facilities = std::vector<Ref<Facility>>;

  // In the scene's order, switched-off ones and the ships of islands left behind included.
  Facilities facilities;
  Action<const std::shared_ptr<FacilityData>&> onUnlockFacility;

  // Call it once the islands are in the scene.
  void Init();

  Facilities UnlockedFacilities() const;
  Facilities LockedFacilities() const;
  Facilities CatUsableFacilities() const;
  std::vector<std::shared_ptr<FacilityData>> CurrentIslandFacilities() const;
  // In unlock order, and only those that the player can have.
  Facilities OrderedFacilities() const { return GetOrderedFacilities(facilities); }
  Facilities OrderedUnlockedFacilities() const { return GetOrderedFacilities(UnlockedFacilities()); }
  Facilities OrderedLockedFacilities() const { return GetOrderedFacilities(LockedFacilities()); }

  // These are empty when the scene has no such facility.
  Ref<Facility> FindFacility(std::string_view key) const;
  Ref<Facility> NextUnlockableFacility() const;
  Ref<Facility> CatHouse() const;
  Ref<Facility> Marina() const;
  Ref<Facility> Atelier() const;
  Ref<Facility> Ship(int islandNumber) const;

  // Islands are counted from 1 here, unlike in the save.
  static int CurrentIslandIndex();
  static int NextIslandIndex() { return CurrentIslandIndex() + 1; }
  static std::string IslandKey(int islandNumber);
  static std::string ShipKey(int islandNumber);
  static std::string CurrentIslandKey() { return IslandKey(CurrentIslandIndex()); }
  static std::string NextIslandKey() { return IslandKey(NextIslandIndex()); }
  // Null for an island that the catalogue lacks.
  static const IslandBaseData* CurrentIslandData();
  static const IslandBaseData* NextIslandData();
  // Without its ship.
  static std::vector<const FacilityBaseData*> NextIslandFacilityBaseDatas();
  // The highest level that an earning facility or a ship may reach on this island.
  static int LevelCap(const FacilityData& facility);

  // `admin` skips the price test and the cloud save.
  bool UnlockFacility(const std::string& facilityKey, bool showEffect = true, bool admin = false);
  void ShowNextUnlockableFacility();
  void HideNextUnlockableFacility();
  void ShowUnlockableFacility(std::string_view key);
  void FadeUnlockFacilityUI(float alpha, float duration);
  void UpdateSpecialAddons();

  // The income of that many seconds, with and without the temporary buffs; nothing on a friend's island.
  static double GetElapseTimeGoldEarning(double elapsedSeconds);
  static double GetElapseTimeGoldEarningWithoutBonus(double elapsedSeconds);
  OrderedMap<std::string, FacilityEarningData> GetGoldsEarningPerSecondWithoutTemporaryBonusPerFacility()
      const;

  int ScorePoints(ScoreType type) const;
  int CatHouseRoomCount() const;
  int EmptyCatHouseRoomCount() const;
  int FacilityLevel(FacilityType type) const;
  // How long the income takes to cover the unlock price.
  static TimeSpan GetUnlockLeftTime(Ref<Facility> facility);
  TimeSpan GetNextFacilityUnlockLeftTime() const;
  bool CanTransferIsland() const;
  bool IsFacilityFullLevel() const;

 private:
  static bool IsSwitchedOff(std::string_view key);
  static Facilities GetOrderedFacilities(const Facilities& among);
  static double IncomePerSecond(double (FacilityData::*rate)() const);
};

}  // namespace pt
