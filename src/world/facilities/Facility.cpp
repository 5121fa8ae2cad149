/*
 * Runs one facility: its gold payouts, unlocking, upgrades, add-ons and seats. OnBuilt gathers the
 * model's nodes and makes a placeholder record, which Initialize replaces with the saved one,
 * moving the upgrade listener along with it. Unlock and Upgrade charge gold, raise the level and
 * mark the save dirty. The looks are derived from the record: UpdateStatus sets the main object,
 * the sign and the seats, ApplyAddOns the add-ons, and UpdateCollider whether the facility can be
 * tapped.
 */
#include "world/facilities/Facility.h"

#include <algorithm>

#include "cats/meals/CatMealManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/player/PlayData.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "ui/sound/SoundManager.h"
#include "world/effects/EffectManager.h"
#include "world/facilities/FacilityCollider.h"

namespace pt {
namespace {

constexpr int LevelAddOnCount = 9;
constexpr int SpecialAddOnCount = 2;
constexpr int LevelsPerAnalyticsEvent = 5;

bool IsFree(const Ref<SceneObject>& seat) { return seat->activeSelf(); }

// The list is passed by value, so dropping the occupied seats here leaves the facility's own list
// whole. Switching the chosen seat off is what marks it as taken, until ReturnSeat switches it on
// again.
Ref<SceneObject> TakeAny(Facility::Objects seats) {
  std::erase_if(seats, std::not_fn(IsFree));
  if (seats.empty()) return nullptr;
  const Ref<SceneObject> seat = Random::Pick(seats);
  seat->SetActive(false);
  return seat;
}

void ShowFirst(const Facility::Objects& objects, int count) {
  // A count of 0 hides all of them, and one beyond the list's size shows all.
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i < count);
}

}  // namespace

REGISTER_COMPONENT(Facility);

void FacilityAddOnObject::SetActive(bool active) const {
  for (const Ref<SceneObject>& addOn : addOns) addOn->SetActive(active);
}

void Facility::OnBuilt() {
  data = std::make_shared<FacilityData>();
  data->key = key;
  originalFacilityScale = facilityObject_main->localScale();

  facilityObject_seat = Entries("facilityObject_seat");
  availableSeats = Entries("availableSeats");
  waitingSeats = Entries("waitingSeats");
  openCongratulationSeats = Entries("openCongratulationSeats");
  eventPoints = Entries("eventPoints");
  if (const auto node = object().FindNearest("facilityAnimator"))
    facilityAnimator = node->GetComponent<Animator>();
  for (const auto& node : Entries("facilityAnimators"))
    facilityAnimators.push_back(node->GetComponent<Animator>());
  for (const auto& seat : facilityObject_seat) {
    const Ref<SceneObject> painted = seat->FindDescendant("textureSwitch");
    if (painted) textureSwitchTargetRenderers.push_back(painted->RequireComponent<MeshRenderer>());
  }

  // The add-ons of "Lv1" land at index 0, those of "Lv2" at index 1 and so on; ApplyAddOns relies
  // on this order.
  for (int n = 1; n <= LevelAddOnCount; ++n)
    facilityLevelUpAddOns_show.push_back(FindAddOns(Format("Lv{0}", n)));
  for (int n = 1; n <= SpecialAddOnCount; ++n)
    facilitySpecialAddOns_show.push_back(FindAddOns(Format("S{0}", n)));
}

void Facility::OnCreate() {
  facilityCollider = touchCollider->GetOrAddComponent<FacilityCollider>();
  UpdateCollider();
}

Facility::Objects Facility::Entries(std::string_view list) const {
  const Ref<SceneObject> group = object().FindNearest(list);
  return group ? group->children() : Objects{};
}

FacilityAddOnObject Facility::FindAddOns(const std::string& mark) const {
  Objects found = baseObj->Descendants();
  // The mark may stand anywhere in the name. With nine levels no mark is part of another, but a
  // tenth would make "Lv1" match "Lv10" as well.
  std::erase_if(found, [&](const auto& node) { return node->name().find(mark) == std::string::npos; });
  return {found};
}

void Facility::Initialize(std::shared_ptr<FacilityData> record) {
  // Tested before data is touched, so a record with an unknown key hides the facility and leaves
  // the present record in place.
  if (!FacilityBaseData::IsExist(record->key)) {
    Log::Error("FacilityBaseData not exist: " + record->key);
    return SetActive(false);
  }
  // The old record has to drop its listener while data still points to it; afterwards its upgrades
  // would go on refreshing this facility.
  data->onUpgrade.Remove(this);
  data = std::move(record);
  data->onUpgrade.Add(this, &Facility::UpdateStatus);
  ShowFirst(availableSeats, data->seatLevel);
  ApplyAddOns();
  UpdateStatus();
  UpdateCollider();
}

void Facility::OnUpdate() {
  // While the facility is locked or another player's island is shown, the countdown itself stands
  // still, so no payout builds up.
  if (!IsUnlocked() || !SNGManager::IsMyData()) return;
  data->remainGoldEarningTime -= Time::Delta();
  if (data->remainGoldEarningTime >= 0) return;
  // A payout drops the overshoot, so a slow frame never pays twice.
  data->ResetRemainGoldEarningTime();
  const double gold = data->GoldEarningPerInterval();
  PlayData::AddGold(gold, "fac");
  onGoldEarning(gold);
}

bool Facility::Unlock(bool showEffect, bool admin) {
  const double cost = data->FacilityBaseData()->unlockCost;
  auto& owned = PlayData::MyData().FacilityDatas();
  // An admin skips only the test for gold. Both refusals come before the charge, so a failed
  // unlock costs nothing.
  if (!admin && !PlayData::HaveGold(cost)) return false;
  if (std::ranges::find(owned, key, &FacilityData::key) != owned.end()) return false;

  PlayData::AddGold(-cost, "unlock_" + key);
  // Has to come before UpdateCollider and ApplyAddOns, which read the level and would still take
  // the facility for locked.
  data->Upgrade();
  owned.push_back(data);
  PlayData::SetDirty();
  if (showEffect) DropIn(facilityObject_main->children());
  if (key == GameConstants::CatHouse) {
    if (const auto meals = CatMealManager::Find()) meals->Init();
  }
  UpdateCollider();
  ApplyAddOns();
  return true;
}

void Facility::Upgrade() {
  // AddGold tests and charges in one step; when it returns false, the level, the sound and the
  // quests are left untouched.
  if (!PlayData::AddGold(-data->UpgradeCost(), "fac_up")) return;
  SoundManager::PlayLevelupSound();
  data->Upgrade();
  if (const auto quests = QuestManager::Find()) quests->onFacilityUpgrade();
  PlayLevelUpEffect();

  const std::vector<EventParam> reached{{"id", key}, {"lv", data->level}};
  // The level is already the new one here. The add-ons are put on before the routine starts, and
  // both go by the same bonus level.
  if (data->level == data->NextMajorUpgradeLevel().from) {
    AnalyticsManager::LogEvent("m_facility_major_upgrade", reached, true);
    ApplyAddOns();
    StartRoutine(PlayMajorLevelUpEffect(data->CurrentBonusLevel()));
  }
  // Sent at levels 5, 10, 15 and so on, also when the major event has just been sent for the same
  // level.
  if (data->level % LevelsPerAnalyticsEvent == 0)
    AnalyticsManager::LogEvent("m_facility_upgrade", reached, true);
  PlayData::SetDirty();
}

void Facility::AddSeat() {
  // The seat is recorded and the save marked before the model is looked at, so a seat that was
  // paid for counts even when there is no point to show for it.
  data->AddSeat();
  PlayData::SetDirty();
  // What stands in for a missing model has no seats to show.
  if (data->seatLevel > std::ssize(availableSeats)) return;
  // seatLevel counts from one and the list from zero: the third seat is at index 2.
  const Ref<SceneObject> seat = availableSeats.at(data->seatLevel - 1);
  seat->SetActive(true);
  EffectManager::Instance()->PlayLevelUpFx(seat);
}

void Facility::UpgradeSpecialLevel_catHouseExpand() {
  data->UpgradeSpecialLevel();
  PlayData::SetDirty();
  if (const auto quests = QuestManager::Find()) quests->onCatHouseSpecialUpgrade();
  // The list covers the add-ons of all levels earned so far, not just the newest group.
  DropIn(ApplyAddOns());
}

Facility::Objects Facility::ApplyAddOns() {
  // The cat house earns level add-ons by its special level, other facilities by their bonus level.
  // With 3 earned, "Lv1" to "Lv3" at indexes 0 to 2 are shown and the other six groups are hidden.
  const int earned = key == GameConstants::CatHouse ? data->specialLevel : data->CurrentBonusLevel();
  Objects shown;
  for (int i = 0; i < std::ssize(facilityLevelUpAddOns_show); ++i) {
    const FacilityAddOnObject& group = facilityLevelUpAddOns_show[i];
    group.SetActive(i < earned);
    if (i < earned) shown.insert(shown.end(), group.addOns.begin(), group.addOns.end());
  }
  for (int n = 1; n <= SpecialAddOnCount; ++n) {
    // Special add-ons depend on an inventory item, not on the level, but stay hidden while the
    // facility is locked.
    const bool owned = PlayData::HaveInvenItemForObjectShow(data->FacilityBaseData()->AddOnItemKey(n), 1);
    facilitySpecialAddOns_show.at(n - 1).SetActive(IsUnlocked() && owned);
  }
  return shown;
}

void Facility::UpdateStatus() {
  facilityObject_main.SetActive(IsUnlocked());
  unlockSign.SetActive(!IsUnlocked());
  // A locked facility shows no seats, whatever its seatLevel says.
  ShowFirst(facilityObject_seat, IsUnlocked() ? data->seatLevel : 0);
  for (const auto& renderer : textureSwitchTargetRenderers) renderer->material().SetFloat("_progress", 0);
}

void Facility::UpdateCollider() { facilityCollider->UpdateCollider(); }

bool Facility::CanTakeSeat() const { return std::ranges::any_of(availableSeats, IsFree); }
bool Facility::CanTakeWaitingSeat() const { return std::ranges::any_of(waitingSeats, IsFree); }
// The cat has no influence on the choice.
Ref<SceneObject> Facility::TakeSeat(Ref<Cat>) { return TakeAny(availableSeats); }
Ref<SceneObject> Facility::TakeWaitingSeat() { return TakeAny(waitingSeats); }

void Facility::ReturnSeat(Ref<SceneObject> seat) {
  if (!seat) return Log::Error("ReturnSeat: no seat!");
  seat->SetActive(true);
}

CatAnimState Facility::ActivityAnim() const {
  // The fallback also keeps Pick from getting an empty list.
  return ActivityAnims.empty() ? CatAnimState::sit_idle_wait : Random::Pick(ActivityAnims);
}

void Facility::SetTextureSwitchMaterialValue(int index, std::string_view propertyName, float value) {
  // An index outside the list throws std::out_of_range.
  textureSwitchTargetRenderers.at(index)->material().SetFloat(propertyName, value);
}

}  // namespace pt
