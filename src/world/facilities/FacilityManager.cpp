/*
 * Holds the scene's facilities and works out from them what is unlocked, what comes next and
 * whether the player may sail. Init gathers them and gives each its saved record; the lists,
 * lookups and scores then filter that one collection, so they find nothing before it. The ordered
 * lists follow the catalogue's rows instead of the scene. UnlockFacility leaves the decision to
 * the facility and, on success, handles the logging, the marker, the save and the listeners. The
 * income sums go through the player's own save and don't need Init.
 */
#include "world/facilities/FacilityManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "social/SNGManager.h"
#include "ui/sound/SoundManager.h"
#include "world/facilities/markers/UnlockFacilityUI.h"

namespace pt {
namespace {

// The main quest that each island's ship waits for.
constexpr std::array MoveQuests = {"moveNextIsland", "moveNextIsland02", "moveNextIsland03",
                                   "moveNextIsland04"};
// Later unlocks tell the attribution service nothing new.
constexpr int AttributedUnlocks = 9;
// Well inside what a time span holds (4.6e11 s), so that a date that far ahead still fits too.
constexpr double LongestWaitSeconds = 1e11;

// Works on its own copy of the list, so the manager's stays whole, and keeps the order of what
// remains.
template <class Test>
FacilityManager::Facilities Where(FacilityManager::Facilities facilities, Test test) {
  std::erase_if(facilities, [&](const Ref<Facility>& facility) { return !test(*facility); });
  return facilities;
}

// The pointer leads into the catalogue itself; it is null when no row has the key.
const IslandBaseData* FindIsland(const std::string& key) {
  const auto& islands = GameData::Instance().islands;
  const auto found = std::ranges::find(islands, key, &IslandBaseData::key);
  return found == islands.end() ? nullptr : &*found;
}

// A ship belongs to the island that it leaves, and is gone once it has sailed or while it has nowhere to go.
bool IsOnOpenIsland(const FacilityBaseData& row) {
  // With 4 as the last island and the player on 2, the ships of islands 2 and 3 pass; that of 1
  // has sailed and that of 4 has no goal. Other facilities are refused only on the island right
  // after the last.
  const int lastIsland = GameData::Instance().LastIslandIndex();
  if (!row.IsShip()) return row.islandKey != FacilityManager::IslandKey(lastIsland + 1);
  for (int island = FacilityManager::CurrentIslandIndex(); island < lastIsland; ++island) {
    if (row.key == FacilityManager::ShipKey(island)) return true;
  }
  return false;
}

// Looked up afresh on each call and possibly empty, so callers test it.
Ref<UnlockFacilityUI> Marker() { return FindOfType<UnlockFacilityUI>(Search::All); }

}  // namespace

REGISTER_COMPONENT(FacilityManager);

void FacilityManager::Init() {
  facilities = FindAllOfType<Facility>();
  const auto& saved = PlayData::Data().FacilityDatas();
  for (const Ref<Facility>& facility : facilities) {
    // A switched-off facility stays in `facilities`, but hidden and without being initialized.
    if (IsSwitchedOff(facility->key)) {
      if (Runtime::IsDebugBuild()) Log::Warning("-----hide " + facility->key + "!");
      facility->baseObj.SetActive(false);
      facility->UpdateCollider();
      continue;
    }
    const auto record = std::ranges::find(saved, facility->key, &FacilityData::key);
    // A facility that the save doesn't know starts with a new record made from its key alone.
    facility->Initialize(record != saved.end() ? *record : std::make_shared<FacilityData>(facility->key));
  }
}

// Only these two keys depend on a catalogue switch; any other key counts as switched on.
bool FacilityManager::IsSwitchedOff(std::string_view key) {
  const GameData& game = GameData::Instance();
  return (key == "flyFish" && !game.useFlyFish) || (key == "nailShop" && !game.useNailShop);
}

FacilityManager::Facilities FacilityManager::UnlockedFacilities() const {
  return Where(facilities, [](const Facility& facility) { return facility.IsUnlocked(); });
}

FacilityManager::Facilities FacilityManager::LockedFacilities() const {
  return Where(facilities, [](const Facility& facility) { return !facility.IsUnlocked(); });
}

// Ships are not left out here, and the island isn't tested.
FacilityManager::Facilities FacilityManager::CatUsableFacilities() const {
  return Where(facilities, [](const Facility& facility) {
    return facility.IsUnlocked() && facility.key != GameData::CatHouse && facility.key != GameData::Marina &&
           facility.key != GameData::Atelier;
  });
}

// These are the shared records themselves, not copies, so a change to one shows everywhere. The
// list covers what CatUsableFacilities returns, whatever island it stands on.
std::vector<std::shared_ptr<FacilityData>> FacilityManager::CurrentIslandFacilities() const {
  std::vector<std::shared_ptr<FacilityData>> records;
  for (const Ref<Facility>& facility : CatUsableFacilities()) records.push_back(facility->data);
  return records;
}

// Walking the catalogue gives the result its order. A facility without a row there drops out.
FacilityManager::Facilities FacilityManager::GetOrderedFacilities(const Facilities& among) {
  Facilities ordered;
  for (const FacilityBaseData& row : GameData::Instance().facilityBaseDatas) {
    const auto found = std::ranges::find(among, row.key, &Facility::key);
    if (found != among.end() && !IsSwitchedOff(row.key) && IsOnOpenIsland(row)) ordered.push_back(*found);
  }
  return ordered;
}

Ref<Facility> FacilityManager::FindFacility(std::string_view key) const {
  const auto found = std::ranges::find(facilities, key, &Facility::key);
  return found == facilities.end() ? nullptr : *found;
}

Ref<Facility> FacilityManager::NextUnlockableFacility() const {
  const Facilities locked = OrderedLockedFacilities();
  return locked.empty() ? nullptr : locked.front();
}

Ref<Facility> FacilityManager::CatHouse() const { return FindFacility(GameData::CatHouse); }
Ref<Facility> FacilityManager::Marina() const { return FindFacility(GameData::Marina); }
Ref<Facility> FacilityManager::Atelier() const { return FindFacility(GameData::Atelier); }
Ref<Facility> FacilityManager::Ship(int islandNumber) const { return FindFacility(ShipKey(islandNumber)); }

int FacilityManager::CurrentIslandIndex() { return PlayData::Data().CurrentIslandIndex() + 1; }

// The number has two digits, so island 2 ends in "02". The result is compared as text with the
// catalogue's keys and has to match them exactly.
std::string FacilityManager::IslandKey(int islandNumber) {
  return Format("{0}{1:00}", GameData::IslandKeyPrefix, islandNumber);
}

std::string FacilityManager::ShipKey(int islandNumber) { return Format("ship0{0}", islandNumber); }
const IslandBaseData* FacilityManager::CurrentIslandData() { return FindIsland(CurrentIslandKey()); }
const IslandBaseData* FacilityManager::NextIslandData() { return FindIsland(NextIslandKey()); }

std::vector<const FacilityBaseData*> FacilityManager::NextIslandFacilityBaseDatas() {
  const std::string island = NextIslandKey();
  std::vector<const FacilityBaseData*> rows;
  for (const FacilityBaseData& row : GameData::Instance().facilityBaseDatas) {
    if (row.islandKey == island && !row.IsShip() && !IsSwitchedOff(row.key)) rows.push_back(&row);
  }
  return rows;
}

// The cap comes from the island that the player is on, not from the one where the facility stands.
// A ship's cap is the very level that CanTransferIsland asks for. Without a row for the island the
// cap is 0.
int FacilityManager::LevelCap(const FacilityData& facility) {
  const IslandBaseData* island = CurrentIslandData();
  if (!island) return 0;
  return facility.key.starts_with(GameData::ShipFacility) ? island->moveNextIslandLv : island->maxLv;
}

bool FacilityManager::UnlockFacility(const std::string& facilityKey, bool showEffect, bool admin) {
  const Ref<Facility> facility = FindFacility(facilityKey);
  if (!facility) {
    Log::Error("no facility named " + facilityKey);
    return false;
  }
  // A refusal ends it here: nothing is logged or saved, and no listener is called.
  if (!facility->Unlock(showEffect, admin)) return false;

  // The marina goes its own way: it is neither logged nor saved here, and during the tutorial the
  // marker is hidden instead of moved on.
  if (facilityKey != GameData::Marina) {
    // Counted after the unlock, so this facility is included. The flag below is true for counts 1
    // to 8.
    const int count = static_cast<int>(UnlockedFacilities().size());
    AnalyticsManager::LogEvent("m_facility_unlock", {{"key", facilityKey}}, true);
    AnalyticsManager::LogEvent(Format("m_facility_unlock_{0:00}", count), count < AttributedUnlocks);
    ShowNextUnlockableFacility();
    if (!admin) PlayData::SaveToServer(SaveReason::facilityUnlock);
  } else if (!PlayData::IsTutorialCompleteAll()) {
    HideNextUnlockableFacility();
  }
  // Called last, so that listeners find the facility unlocked and the marker already updated.
  onUnlockFacility(facility->data);
  if (showEffect) SoundManager::PlaySfx(SfxClip::fx_congratulation_facility);
  return true;
}

void FacilityManager::ShowNextUnlockableFacility() {
  if (const Ref<Facility> next = NextUnlockableFacility()) ShowUnlockableFacility(next->key);
}

void FacilityManager::HideNextUnlockableFacility() {
  if (const auto marker = Marker()) marker->SetActive(false);
}

void FacilityManager::ShowUnlockableFacility(std::string_view key) {
  const auto marker = Marker();
  const Ref<Facility> facility = FindFacility(key);
  if (marker && facility) marker->Show(facility);
}

void FacilityManager::FadeUnlockFacilityUI(float alpha, float duration) {
  const auto marker = Marker();
  if (!marker) return;
  // A fade that is still running would work against the new one.
  marker->canvasGroup->KillTweens();
  marker->canvasGroup->FadeTo(alpha, duration);
  // Set at once, not at the end of the fade: a marker that is fading out stops taking taps
  // immediately.
  marker->SetInteractable(alpha > 0.5f);
}

void FacilityManager::UpdateSpecialAddons() {
  for (const Ref<Facility>& facility : UnlockedFacilities()) facility->UpdateSpecialAddons();
}

// It reads the save rather than the scene, so a reward can be worked out before the island is set up.
double FacilityManager::IncomePerSecond(double (FacilityData::*rate)() const) {
  // `rate` picks the record's method, so the sums with and without temporary buffs count exactly
  // the same facilities.
  if (!SNGManager::IsMyData()) return 0;
  double perSecond = 0;
  for (const auto& facility : PlayData::MyData().FacilityDatas()) {
    // Records at level 0, without a catalogue row or switched off add nothing. The row is tested
    // before the rate is asked for.
    if (facility->level > 0 && FacilityBaseData::IsExist(facility->key) && !IsSwitchedOff(facility->key)) {
      perSecond += (*facility.*rate)();
    }
  }
  return perSecond;
}

double FacilityManager::GetElapseTimeGoldEarning(double elapsedSeconds) {
  return IncomePerSecond(&FacilityData::GoldEarningPerSecond) * elapsedSeconds;
}

double FacilityManager::GetElapseTimeGoldEarningWithoutBonus(double elapsedSeconds) {
  return IncomePerSecond(&FacilityData::GoldEarningPerSecondWithoutTemporaryBonus) * elapsedSeconds;
}

// The amounts are per payout interval, each stored with its interval in seconds. `leftTime` starts
// at a full interval, so with an interval of 4 the first payout is 4 s away.
OrderedMap<std::string, FacilityEarningData>
FacilityManager::GetGoldsEarningPerSecondWithoutTemporaryBonusPerFacility() const {
  OrderedMap<std::string, FacilityEarningData> earnings;
  for (const Ref<Facility>& facility : UnlockedFacilities()) {
    const FacilityData& data = *facility->data;
    const float interval = data.FacilityBaseData()->goldEarningInterval;
    earnings[data.key] = {data.key, data.GoldEarningPerIntervalWithoutTemporaryBonus(), interval, interval};
  }
  return earnings;
}

int FacilityManager::ScorePoints(ScoreType type) const {
  int points = 0;
  for (const Ref<Facility>& facility : UnlockedFacilities()) {
    if (facility->data->FacilityBaseData()->scoreType == type) points += facility->data->ScorePoints();
  }
  return points;
}

int FacilityManager::CatHouseRoomCount() const {
  const Ref<Facility> house = CatHouse();
  // The first level brings no room: level 4 gives 3 rooms, and levels 1 and 0 both give none.
  return house ? std::max(house->data->level - 1, 0) : 0;
}

int FacilityManager::EmptyCatHouseRoomCount() const {
  return CatHouseRoomCount() - static_cast<int>(PlayData::Data().ResidentCatDatas().size());
}

// The enumerator's name serves as the key, so renaming one breaks the lookup and yields level 0.
int FacilityManager::FacilityLevel(FacilityType type) const {
  const Ref<Facility> facility = FindFacility(EnumName(type));
  return facility ? facility->data->level : 0;
}

TimeSpan FacilityManager::GetUnlockLeftTime(Ref<Facility> facility) {
  const double missing = facility->data->FacilityBaseData()->unlockCost - PlayData::Golds().Value();
  if (missing <= 0) return {};
  // Income counts as at least 1 gold per second, which also avoids dividing by zero. With a price
  // of 1000, 400 in hand and 7 per second, 600 / 7 = 85.7 becomes 86 s.
  const double seconds = missing / std::max(GetElapseTimeGoldEarningWithoutBonus(1), 1.0);
  // Up to the next whole second, so that a wait is never shown as over before it is; and at most the cap,
  // also for a balance that is no number.
  const double whole = std::ceil(seconds);
  // The order of this comparison matters: a NaN fails it and so gets the cap, whereas
  // std::min(whole, LongestWaitSeconds) would hand the NaN on.
  return TimeSpan::FromSeconds(whole < LongestWaitSeconds ? whole : LongestWaitSeconds);
}

// The wait is zero when the next facility isn't in the scene or is unlocked already.
TimeSpan FacilityManager::GetNextFacilityUnlockLeftTime() const {
  const Ref<Facility> next = FindFacility(PlayData::MyData().NextFacilityKey());
  return next && !next->IsUnlocked() ? GetUnlockLeftTime(next) : TimeSpan{};
}

bool FacilityManager::CanTransferIsland() const {
  if (!SNGManager::IsMyData()) return false;
  const int island = CurrentIslandIndex();
  const Ref<Facility> ship = Ship(island);
  const auto& quest = PlayData::MyData().MainQuest();
  // The range test protects the index below: island 2 reads entry 1, "moveNextIsland02", and an
  // island past the list has no quest to wait for.
  if (island < 1 || island > std::ssize(MoveQuests) || !ship || !quest || !CurrentIslandData()) return false;
  // Quests are compared by their place in the catalogue, so a player who is already past the
  // island's quest qualifies too.
  return ship->data->level >= CurrentIslandData()->moveNextIslandLv &&
         GameData::MainQuestIndex(quest->questId) >= GameData::MainQuestIndex(MoveQuests.at(island - 1));
}

// True when fewer levels are left to buy than the quest asks for. With a cap of 50 and levels 49,
// 48 and 50, 3 are missing: a goal of 5 gives true, a goal of 3 false. The max keeps a facility
// above the cap from making up for another's missing levels.
bool FacilityManager::IsFacilityFullLevel() const {
  const auto& status = PlayData::MyData().MainQuest();
  const QuestData* quest = status ? GameData::FindQuest(status->questId) : nullptr;
  if (!quest) return false;
  int missingLevels = 0;
  for (const auto& data : CurrentIslandFacilities())
    missingLevels += std::max(LevelCap(*data) - data->level, 0);
  return missingLevels < quest->goalCount;
}

}  // namespace pt
