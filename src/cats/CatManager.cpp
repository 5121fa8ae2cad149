/*
 * Puts cats into the world and keeps track of them there. Residents and boat visitors alike are
 * built by MakeCat, which remembers kinds whose model is damaged, and then join the list that the
 * finders, calls and effects work on. Residents start thinking where they are placed, while
 * visitors sit in their boat until it arrives and Cat::EnterIsland takes over. Cats for screens
 * are built the same way but stay off the list. Timed effects are kept in the save and pushed onto
 * the residents at intervals.
 */
#include "cats/CatManager.h"

#include "cats/appearance/CatRenderer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "cats/Cat.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Assets.h"
#include "platform/base/Format.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/camera/Camera.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"
#include "social/SNGManager.h"
#include "world/boats/Boat.h"
#include "world/boats/BoatManager.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraEvent.h"
#include "world/decorations/DecoManager.h"
#include "world/environment/Markers.h"

namespace pt {
namespace {

// Serves as "no limit", both for the length of the tap's ray and for the search for walkable
// ground.
constexpr float AnyDistance = 1000;
constexpr int MostCatsCalled = 7;
constexpr float GreetingChance = 0.3f;

// Kinds whose model is missing or damaged. Such a cat keeps its place in the save, but stays out of the world
// and out of boats; the player hears of the damaged files once.
ProcessState<std::set<std::string>> unplaceable;

// What the gold bonus was last worked out from: each resident's kind, level, intimacy and costume counts, and
// the decoration recipes held. The island's income asks for the total once per facility, and a screen of
// incomes asks again for each row; the save's fields are written in many places, so the inputs are compared
// rather than waited on. It lasts a run, as the catalogue that it also reads does.
struct GoldBonusInputs {
  struct Resident {
    std::string key;
    int level = 0;
    int grade = 0;
    std::array<int, 5> costumes{};

    explicit Resident(const CatData& cat)
        : key(cat.key), level(cat.level), grade(cat.grade), costumes(CostumeCounts(cat)) {}
    bool Describes(const CatData& cat) const {
      return cat.key == key && cat.level == level && cat.grade == grade && CostumeCounts(cat) == costumes;
    }
    // Snapshot and comparison both come through here, so the order of the counts can't differ
    // between them. A further count that feeds the bonus has to be added here too, or the kept
    // total would go stale.
    static std::array<int, 5> CostumeCounts(const CatData& cat) {
      return {cat.costumeNormalCount, cat.costumeRareCount, cat.costumeSpecialCount,
              cat.costumeSuperSpecialCount, cat.costumeUnderGradeCount};
    }
  };

  // Without this flag, a save with no residents and no recipes would match the empty starting
  // state, and a total that was never worked out would be returned.
  bool known = false;
  std::vector<Resident> residents;
  std::vector<std::string> recipes;
  float total = 0;

  // Compares in list order. A resident that goes from level 3 to 4, a newcomer or a mere change of
  // order makes it false, which costs no more than a fresh count.
  bool Describe(const SaveData& save) const {
    const auto describes = [](const auto& cat, const Resident& resident) { return resident.Describes(*cat); };
    return known && std::ranges::equal(save.ResidentCatDatas(), residents, describes) &&
           save.DecoRecipes() == recipes;
  }

  void Take(const SaveData& save, float newTotal) {
    known = true;
    residents.clear();
    // The values are copied, not the shared records: a record compared with itself would match
    // after any change.
    for (const auto& cat : save.ResidentCatDatas()) residents.emplace_back(*cat);
    recipes = save.DecoRecipes();
    total = newTotal;
  }
};

ProcessState<GoldBonusInputs> goldBonusInputs;

// Null when the kind's model can't be read. `place` runs first, and what it throws goes on to the caller.
Ref<Cat> MakeCat(Ref<SceneObject> parent, const CatData& record, const std::function<void(Cat&)>& place,
                 const std::function<void(Cat&)>& initialize) {
  // A kind that failed once is not tried again, so the damaged model is read and logged one time.
  if (unplaceable->contains(record.key)) return nullptr;
  const Ref<Cat> cat = Templates::Instantiate<Cat>(GameData::Instance().catTemplate, parent);
  try {
    if (place) place(*cat);
  } catch (...) {
    // The object is already in the scene, so it is taken out before the exception goes on. The
    // kind is not marked, since a failed placing says nothing about its model.
    cat->object().DestroyImmediately();
    throw;
  }
  try {
    initialize(*cat);
    return cat;
  } catch (const DamagedAsset& error) {
    Log::Exception("placing the cat " + record.key, error);
    // From here on IsPlaceable is false for the kind, so new visitors are not drawn from it.
    unplaceable->insert(record.key);
    cat->object().DestroyImmediately();
    return nullptr;
  }
}

// Gives a new list in the order of the old one, so callers may sort, shuffle or cut it without
// touching the manager's own.
template <class Condition>
CatManager::CatList Select(const CatManager::CatList& cats, Condition condition) {
  CatManager::CatList selected;
  std::ranges::copy_if(cats, std::back_inserter(selected),
                       [&](const Ref<Cat>& cat) { return condition(*cat); });
  return selected;
}

void SettleAfterCall(Cat& cat) {
  cat.ai->Think(true, true);
  // A draw of 0.42 ends here and the cat goes about its business; a draw of 0.12 has it sit down
  // and greet first.
  if (Random::Value() >= GreetingChance) return;
  const GameData& game = GameData::Instance();
  cat.animator->StartAni(CatAnimState::sit_interaction_ready, true, true);
  cat.animator->nextAni = CatAnimation{
      .state = game.animAfterCollect,
      .forceSingleAni = true,
      .loop = Random::Range(game.animAfterCollectMinLoopCount, game.animAfterCollectMaxLoopCount)};
}

}  // namespace

REGISTER_COMPONENT(CatManager);

void CatManager::Init() {
  // Their skins are read side by side, and the cats made one after another below.
  for (const CatRecord& record : PlayData::Data().ResidentCatDatas()) CatRenderer::ReadAhead(record->key);
  for (const CatRecord& record : PlayData::Data().ResidentCatDatas()) {
    if (!record->CatBaseData()) {
      Log::WarningOnce("no cat base data!: " + record->key);
      continue;
    }
    // Mends the type before spawning, as Cat::Initialize reads it. A record of grade 0 becomes
    // none and is not spawned, while one of grade 1 or more is made a resident again.
    if (record->type != CatType::resident) {
      record->type = CatType::none;
      if (record->grade < 1) continue;
      Log::Warning("*Fix cattype: " + record->key);
      record->type = CatType::resident;
    }
    SpawnResidentCat(record, true);
  }
}

// Knows only of failures so far: a kind that has not been tried yet counts as placeable.
bool CatManager::IsPlaceable(std::string_view catKey) { return !unplaceable->contains(std::string(catKey)); }

CatManager::CatList CatManager::ResidentCats() const {
  return Select(cats, [](const Cat& cat) { return IsMyCat(*cat.data); });
}

CatManager::CatList CatManager::GuestCats() const {
  return Select(cats,
                [](const Cat& cat) { return cat.data->IsVisitor() && cat.data->type != CatType::tutorial; });
}

Ref<Cat> CatManager::FindResidentCat(std::string_view catKey) const {
  return FindFirst(cats, [&](const Cat& cat) { return IsMyCat(*cat.data) && cat.data->key == catKey; });
}

// Compares the record's address, not its key, so a visiting duplicate is not taken for the
// resident of the same kind.
Ref<Cat> CatManager::FindCat(const CatData& record) const {
  return FindFirst(cats, [&](const Cat& cat) { return cat.data.get() == &record; });
}

Ref<Cat> CatManager::GetTravelCat() const {
  return FindFirst(cats,
                   [](const Cat& cat) { return IsMyCat(*cat.data) && cat.data->messengerCatData.travelCat; });
}

float CatManager::GetTotalCatGoldBonus() {
  if (!SNGManager::IsMyData()) return 0;
  const SaveData& save = PlayData::MyData();
  // The sum is made again only when something it rests on has changed. On another player's island
  // the answer is 0 before it gets this far.
  if (goldBonusInputs->Describe(save)) return goldBonusInputs->total;
  float bonus = 0;
  for (const auto& cat : save.ResidentCatDatas()) {
    if (cat->CatBaseData()) bonus += cat->CatGoldBonus();
  }
  const float total = bonus + DecoManager::GoldBonus();
  goldBonusInputs->Take(save, total);
  return total;
}

std::vector<CatAnimState> CatManager::AllPoses() {
  std::vector<CatAnimState> poses = EnumValues<CatAnimState>();
  // The enumerator's name decides: a state is offered as a pose if its name contains "pose", so
  // renaming one can add it or drop it.
  std::erase_if(poses, [](CatAnimState state) { return !Strings::Contains(EnumName(state), "pose"); });
  return poses;
}

CatManager::CatList CatManager::GetNearestIdleCats(Vec3 point) const {
  CatList idle = Select(cats, [](const Cat& cat) { return !cat.IsBusy() && !cat.ai->IsRidingBoat(); });
  // Cats at the same distance keep their order in the list.
  std::ranges::stable_sort(
      idle, {}, [point](const Ref<Cat>& cat) { return glm::distance(cat->transform().position(), point); });
  return idle;
}

CatManager::CatList CatManager::GetNearestIdleCats(const Cat& cat) const {
  CatList idle = GetNearestIdleCats(cat.transform().position());
  // The cat stands at distance 0 from itself and, when idle, would otherwise be its own nearest
  // neighbour.
  std::erase_if(idle, [&](const Ref<Cat>& other) { return other.get() == &cat; });
  return idle;
}

CatManager::CatList CatManager::GetNearestIdleCatsForInteractionDecoItem(const SceneObject& seat,
                                                                         int count) const {
  CatList idle = GetNearestIdleCats(seat);
  // Never grows the list, which would pad it with null cats: asking for 5 with 3 idle gives 3, and
  // a negative count gives none.
  idle.resize(std::clamp<size_t>(std::max(count, 0), 0, idle.size()));
  return idle;
}

Ref<Cat> CatManager::SpawnResidentCat(CatRecord record, bool useRandomPosition) {
  // The boat route hands the reward to Cat::EnterIsland. A tutorial cat made here skips that step
  // and so gets its reward now.
  if (record->type == CatType::tutorial)
    record->SetVisitReward(RewardBoxData::Find(GameData::TutorialRewardKey));
  // Runs before Initialize, which starts the cat's thinking, so that the first thought is had at
  // the right spot.
  const auto place = [&](Cat& made) {
    made.transform().SetPosition(useRandomPosition ? RandomSpawnPosition()
                                                   : BoatManager::Instance()->entryPoint->position());
    made.transform().SetEulerAngles({0, Random::Range(0, 360), 0});
  };
  const Ref<Cat> cat =
      MakeCat(nullptr, *record, place, [&](Cat& made) { made.Initialize(record, true, true); });
  if (!cat) return nullptr;
  cat->SetSlopeCheck(true);
  cats.push_back(cat);
  return cat;
}

Vec3 CatManager::RandomSpawnPosition() {
  if (!catSpawnPoints) catSpawnPoints = FindMarker("catSpawnPoints");
  // On a visit the index comes from another player's save.
  const int islands = std::min<int>(catSpawnPoints->childCount(), distanceFromCatSpawnPoint.size());
  // Draws among the islands up to the current one; the upper bound itself is not drawn. With three
  // islands, index 1 gives 0 or 1, and an index of 9 is cut to 2 and gives 0 to 2.
  const int island = Random::Range(0, std::clamp(PlayData::Data().CurrentIslandIndex(), 0, islands - 1) + 1);
  return GetRandomPosition(catSpawnPoints->child(island)->position(), distanceFromCatSpawnPoint[island]);
}

Vec3 CatManager::GetRandomPosition(Vec3 from, float range) {
  const Vec2 offset = Random::InsideUnitCircle() * range;
  const Vec3 point = from + Vec3(offset.x, 0, offset.y);
  // Moves the random point onto walkable ground. If none is found, the point is used as it is.
  return Navigation::SamplePosition(point, AnyDistance, GameData::Instance().WalkableAreaMask)
      .value_or(point);
}

// Without a record, a kind that is not here yet is drawn. Null comes back on another player's
// island, with no kind left, with no berth free or with a model that can't be placed, so callers
// must check.
Ref<Cat> CatManager::SpawnBoatVisitCat(CatRecord record, CatType type, const std::string& rewardStr,
                                       bool showEvent) {
  if (!SNGManager::IsMyData()) return nullptr;
  if (!record) record = GetSpawnableCat(AnyGrade, false);
  if (!record) {
    Log::Error("no spawnable cat!!!");
    return nullptr;
  }
  if (BoatManager::Instance()->IsFull()) {
    Log::Warning("Can't park boat anymore!!!");
    return nullptr;
  }
  // A drawn kind has passed this test already; it is for a record that the caller brings, and
  // comes before a boat is made for it.
  if (!IsPlaceable(record->key)) return nullptr;

  record->isDuplicate = PlayData::Data().FindCat(record->key) != nullptr;
  // Listed before the cat sails, so that GetSpawnableCats does not offer the same kind again
  // meanwhile. SailIn takes it off if the cat can't be made.
  GuestCatDatas.push_back(record);
  const Ref<Cat> cat = SailIn(BoatManager::Instance()->SpawnBoat(), record, type, rewardStr);
  if (!cat || !showEvent) return cat;

  CameraController& camera = *CameraController::Instance();
  // While this is set, CollectCat ignores taps.
  camera.onEventSequence = true;
  if (PlayData::IsTutorialComplete(TutorialProgress::CatVisit)) {
    camera.EnterEvent(camera.CamEvent()->VisitEvent(&cat->object()), BlendStyle::HardOut);
  } else {
    camera.EnterEvent(camera.CamEvent()->FirstVisitEvent(&cat->object()), BlendStyle::Cut);
  }
  return cat;
}

Ref<Cat> CatManager::SailIn(Ref<Boat> boat, CatRecord record, CatType type, const std::string& rewardStr) {
  const Ref<Cat> cat =
      MakeCat(&boat->object(), *record, {}, [&](Cat& made) { made.Initialize(record, false, false); });
  if (!cat) {
    // Undoes what was done for the voyage: the guest's entry, the boat's place with the manager
    // and the boat itself.
    std::erase(GuestCatDatas, record);
    BoatManager::Instance()->RemoveBoat(boat);
    boat->object().Destroy();
    return nullptr;
  }
  cat->onLeft.Set(this, &CatManager::DespawnCat);
  cat->animator->StartAni(CatAnimState::sit_idle_wait);
  cats.push_back(cat);

  const Vec3 berth = BoatManager::Instance()->GetParkPosition();
  boat->transform().LookAt(berth);
  // Set before the boat starts, so the arrival can't be missed. Type and reward are copied, as the
  // voyage outlasts this call.
  boat->onArrived.Set(cat.get(), [cat, boat, type, rewardStr] { cat->EnterIsland(boat, type, rewardStr); });
  boat->StartRoutine(boat->Go(berth));
  return cat;
}

Ref<Cat> CatManager::SpawnBoatCat(CatRecord record, const std::string& rewardStr, bool showEvent) {
  return SpawnBoatVisitCat(std::move(record), CatType::guest, rewardStr, showEvent);
}

void CatManager::SpawnMessengertCat(CatRecord record, const std::string& rewardStr) {
  SpawnBoatVisitCat(std::move(record), CatType::messenger, rewardStr, true);
}

void CatManager::SpawnTutorialCat() {
  const auto record = std::make_shared<CatData>(GameData::TutorialCatKey);
  // Set before either way of spawning, because Cat::Initialize picks the length of the visit by
  // type.
  record->type = CatType::tutorial;
  // Once the first visit has been played, the cat appears at the entry point instead of sailing in
  // again.
  if (PlayData::IsTutorialComplete(TutorialProgress::CatVisit)) {
    SpawnResidentCat(record, false);
  } else {
    SpawnBoatVisitCat(record, CatType::tutorial, GameData::TutorialRewardKey, true);
  }
}

// The cat is not added to the list, so finders, effects and emoticons pass it by, and its life is
// in the hands of the caller or the parent.
Ref<Cat> CatManager::SpawnRenderOnlyCat(CatRecord record, Ref<SceneObject> parent, bool setLayerUI) {
  Log::Warning(Format("SpawnRenderOnlyCat: {0}", record ? record->key : "null"));
  if (!record) {
    Log::Error("SpawnRenderOnlyCat: catData is null!");
    return nullptr;
  }
  const Ref<Cat> cat = MakeCat(parent, *record, {}, [&](Cat& made) { made.InitializeForDisplay(record); });
  if (!cat) return nullptr;
  if (setLayerUI) {
    // Done after the body is built, so that the parts made with it change layer too.
    cat->object().SetLayerRecursively(Layer::Named("UI"));
    cat->transform().Rotate({0, 180, 0});
  }
  return cat;
}

// Only takes the cat off the list; its object is not destroyed here.
void CatManager::DespawnCat(Ref<Cat> cat) { std::erase(cats, cat); }

std::vector<CatBaseData*> CatManager::GetSpawnableCats(int grade, bool enableDuplicate) const {
  // Looks at both the save and the guest records, so a kind that is merely visiting also counts as
  // here.
  const auto isHere = [this](const std::string& key) {
    return PlayData::Data().FindCat(key) ||
           FindFirst(GuestCatDatas, [&](const CatData& guest) { return guest.key == key; });
  };
  std::vector<CatBaseData*> kinds = GameData::Instance().AllCatBaseDatas();
  // Drops kinds that can't be placed, those of another grade unless AnyGrade is asked for, and,
  // without duplicates, those already here.
  std::erase_if(kinds, [&](const CatBaseData* kind) {
    return !IsPlaceable(kind->key) || (grade != AnyGrade && static_cast<int>(kind->grade) != grade) ||
           (!enableDuplicate && isHere(kind->key));
  });
  return kinds;
}

CatManager::CatRecord CatManager::GetSpawnableCat(int grade, bool enableDuplicate) const {
  return GetSpawnableCat(GetSpawnableCats(grade, enableDuplicate));
}

// Makes a fresh record that is not in any list yet; null when there are no kinds to draw from.
CatManager::CatRecord CatManager::GetSpawnableCat(const std::vector<CatBaseData*>& kinds) {
  if (kinds.empty()) return nullptr;
  const auto record = std::make_shared<CatData>(Random::Pick(kinds)->key);
  record->remainTime = GameData::Instance().catCommonData.visitTime;
  return record;
}

// One effect per kind at a time: if one is listed, the new one is dropped and the running one is
// neither replaced nor prolonged. Nothing tells the caller, so check beforehand if an item is
// spent on it.
void CatManager::SetCatEffect(const std::string& catKey, CatEffect effect, std::int64_t dueTick) {
  SharedList<CatEffectStatus>& effects = PlayData::MyData().CatEffects();
  if (const auto running =
          FindFirst(effects, [&](const CatEffectStatus& status) { return status.catKey == catKey; })) {
    if (Runtime::IsDebugBuild()) Log::Info(Format("{0} already have effect {1}", catKey, running->effect));
    return;
  }
  effects.push_back(std::make_shared<CatEffectStatus>(CatEffectStatus{catKey, effect, dueTick}));
}

int CatManager::GiantCatCount() {
  return static_cast<int>(
      std::ranges::count(PlayData::MyData().CatEffects(), CatEffect::Giant, &CatEffectStatus::effect));
}

// With a limit of 3, two giants leave room for one more and three do not.
bool CatManager::CanMakeGiantCat() { return GiantCatCount() < GameData::Instance().maxGiantCatCount; }

void CatManager::OnUpdate() {
  // The timer stands still while there are no cats or no network, and goes on from where it
  // stopped.
  if (cats.empty() || !NetworkManager::IsNetworkAvailable()) return;
  catEffectTimer += Time::Delta();
  if (catEffectTimer < catEffectUpdateCheckInterval) return;
  catEffectTimer = 0;
  UpdateCatEffects();
}

void CatManager::UpdateCatEffects() {
  if (!PlayData::HasData()) return;
  SharedList<CatEffectStatus> running;
  for (const auto& status : PlayData::Data().CatEffects()) {
    const bool valid = status->IsValid();
    if (valid) running.push_back(status);
    if (const Ref<Cat> cat = FindResidentCat(status->catKey)) {
      // An effect that has run out is sent as None before its entry is dropped; after that no
      // later check would reach the cat to restore it.
      cat->UpdatCatEffect(valid ? status->effect : CatEffect::None);
    } else if (IsPlaceable(status->catKey)) {
      Log::Error("UpdateCatEffects no cat: " + status->catKey);
    }
  }
  // Replaced only after the loop, so the list is not changed while it is being walked.
  PlayData::Data().SetCatEffects(std::move(running));
}

void CatManager::CollectCat(Vec2 screenPosition) {
  if (CameraController::Instance()->onEventSequence) return;
  const GameData& game = GameData::Instance();
  const std::optional<RaycastHit> hit =
      Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPosition), AnyDistance, LayerMask::Of({"Map"}));
  const std::optional<Vec3> ground =
      hit ? Navigation::SamplePosition(hit->point, game.collectGroundDistance, Navigation::AllAreas)
          : std::nullopt;
  // Nothing happens if the tap misses the map or there is no navigable ground near enough to the
  // spot.
  if (!ground) return;
  collectFx->transform().SetPosition(*ground + WorldUp);
  collectFx->Play();

  CatList called = GetNearestIdleCats(*ground);
  // With 10 idle cats the bound is 8, which is itself not drawn, so 1 to 7 are called.
  const size_t count = Random::Range(1, std::min<int>(called.size(), MostCatsCalled + 1));
  // Mixes the cats, which come sorted by distance, so that the ones called are not simply the
  // nearest.
  Random::Shuffle(called);
  // With no idle cat the list stays empty, whatever was drawn, and only the effect plays.
  called.resize(std::min(count, called.size()));
  for (const Ref<Cat>& cat : called) {
    cat->ai->Collect(*ground, game.collectMarginDistance, {cat.get(), [cat] { SettleAfterCall(*cat); }});
  }
}

void CatManager::ShowCatEmoticon(bool show) {
  for (const Ref<Cat>& cat : cats) cat->ShowCatEmoticon(show);
}

}  // namespace pt
