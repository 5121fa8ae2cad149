#pragma once

// The cats of the island that is shown. It spawns the residents, brings visitors by boat, lets them move in,
// keeps item effects running and makes the display-only cats of screens. What depends only on the save and
// the catalogue is static.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/save/CatData.h"
#include "foundation/save/CatEffectStatus.h"
#include "foundation/singletons/Singleton.h"

namespace pt {

class Boat;
class Cat;
class ParticleSystem;
class WorldDrop;

// One row of a kind's invitation checklist.
struct InviteConditionData {
  InviteConditionType mainType = InviteConditionType::none;
  std::string subType;  // The name of the score type or the facility type.
  int currentPoint = 0;
  int requiredPoint = 0;
  std::string favoriteItemKey;

  bool IsMet() const { return currentPoint >= requiredPoint; }
};

class CatManager : public Singleton<CatManager> {
 public:
  using CatList = std::vector<Ref<Cat>>;
  using CatRecord = std::shared_ptr<CatData>;

  static constexpr int AnyGrade = -1;

  // Every cat in the world, oldest first.
  CatList cats;
  // The records of those that visit by boat.
  std::vector<CatRecord> GuestCatDatas;
  std::vector<Ref<WorldDrop>> currentDrops;
  Action<CatData&> onInviteCat;
  Action<> onCatInteraction;

  // By island.
  std::vector<float> distanceFromCatSpawnPoint{24};
  float catEffectUpdateCheckInterval = 1;

  RECORD_FIELDS(distanceFromCatSpawnPoint, catEffectUpdateCheckInterval)

  // Spawns the residents of the shown save.
  void Init();
  // False for a kind whose model turned out to be missing or damaged. Such a cat is left out of the world,
  // and its record stays as it is.
  static bool IsPlaceable(std::string_view catKey);

  CatList ResidentCats() const;
  CatList GuestCats() const;
  // The resident of that kind, or the cat of that very record.
  Ref<Cat> FindResidentCat(std::string_view catKey) const;
  Ref<Cat> FindCat(const CatData& record) const;
  // The resident that is away at a friend's.
  Ref<Cat> GetTravelCat() const;
  static bool IsMyCat(const CatData& record) { return record.type == CatType::resident; }
  // What the residents and the completed decoration sets add to the income; nothing on a friend's island. It
  // is worked out again only when something that it reads has changed since the last time.
  static float GetTotalCatGoldBonus();
  static std::vector<CatAnimState> AllPoses();

  // The cats ashore that are free, nearest first.
  CatList GetNearestIdleCats(Vec3 point) const;
  CatList GetNearestIdleCats(const SceneObject& seat) const { return GetNearestIdleCats(seat.position()); }
  CatList GetNearestIdleCats(const Cat& cat) const;
  CatList GetNearestIdleCatsForInteractionDecoItem(const SceneObject& seat, int count) const;

  // Spawning. Each gives null for a kind that cannot be placed.
  Ref<Cat> SpawnResidentCat(CatRecord record, bool useRandomPosition);
  // Without a record, any kind that is not here yet comes.
  Ref<Cat> SpawnBoatVisitCat(CatRecord record, CatType type, const std::string& rewardStr, bool showEvent);
  Ref<Cat> SpawnBoatCat(CatRecord record, const std::string& rewardStr, bool showEvent);
  void SpawnMessengertCat(CatRecord record, const std::string& rewardStr);
  void SpawnTutorialCat();
  // Seats a new cat in the boat and sends it to its berth, where the cat goes ashore.
  Ref<Cat> SailIn(Ref<Boat> boat, CatRecord record, CatType type, const std::string& rewardStr);
  // A cat that only stands there and plays what it is told. It dies with its parent.
  static Ref<Cat> SpawnRenderOnlyCat(CatRecord record, Ref<SceneObject> parent, bool setLayerUI);
  void DespawnCat(Ref<Cat> cat);
  // A walkable point within about `range`.
  static Vec3 GetRandomPosition(Vec3 from, float range);

  // Who may visit. The grade is a base grade's number, or AnyGrade. The records are new; null when no kind is
  // left.
  std::vector<CatBaseData*> GetSpawnableCats(int grade, bool enableDuplicate) const;
  CatRecord GetSpawnableCat(int grade, bool enableDuplicate) const;
  static CatRecord GetSpawnableCat(const std::vector<CatBaseData*>& kinds);

  // Invitations. What takes a kind's key throws for an unknown one.
  Ref<Cat> InviteCat(CatRecord record);
  static bool IsInvitable(const std::string& catKey);
  static std::vector<InviteConditionData> GetInviteConditions(const std::string& catKey);
  static bool IsInviteConditionMet(const std::vector<InviteConditionData>& conditions);
  static InviteConditionData GetInviteConditionCatItem(const std::string& catKey);
  static bool IsInviteItemCollected(const std::string& catKey);
  static bool IsInviteItemCollected();
  static bool CanMakeResidentCat();
  static int GetInviteItemCost(const std::string& catKey);
  static const CatGradeStatData& GetCatGradeStatData(const std::string& catKey);
  static double GetNotInvitedDays();
  void TestInviteBoatCat();

  // Item effects. A cat that has one already keeps it.
  static void SetCatEffect(const std::string& catKey, CatEffect effect, std::int64_t dueTick);
  static int GiantCatCount();
  static bool CanMakeGiantCat();

  // Calls a few cats to the ground under the screen position.
  void CollectCat(Vec2 screenPosition);
  void ShowCatEmoticon(bool show);

 protected:
  void OnUpdate() override;

 private:
  Vec3 RandomSpawnPosition();
  void UpdateCatEffects();

  Bound<ParticleSystem> collectFx{this, "collectFx"};
  Ref<SceneObject> catSpawnPoints;
  float catEffectTimer = 0;
};

}  // namespace pt
