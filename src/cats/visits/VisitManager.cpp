/*
 * Plans groups of special visitors, brings them in by boat and keeps track of them until they
 * leave. OnUpdate drives this in two steps: SetNextEventVisitCat fills visitCatDatas with records,
 * and CreateSpecialVisitCat later turns one record at a time into a cat in visitCats. The timed
 * planning waits until both lists are empty. OnVisitorLeft takes a cat out again and restarts the
 * clock after the last one, so a cat left behind in either list would hold up the next group.
 */
#include "cats/visits/VisitManager.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/animation/CatAnimator.h"
#include "core/admin/Admin.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/CostumeSetData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/boats/Boat.h"
#include "world/boats/BoatManager.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

constexpr float CheckSeconds = 3;
constexpr float ArrivalSeconds = 1;
constexpr double FirstPlanSeconds = 120;
constexpr double NextPlanSeconds = 360;
constexpr float CostumeChance = 0.6f;
constexpr float PartChance = 0.6f;
// The draw has to be above this for a friend's cat to get a slot while the shop has something on
// sale.
constexpr float TravelSlotChance = 0.5f;
constexpr float HudFadeSeconds = 1;

bool Debugging() { return GameData::Instance().debugVisit; }

void Warn(std::string_view line) {
  if (Debugging()) Log::Warning(std::string(line));
}

bool Chance(float odds) { return Random::Range(0.0f, 1.0f) < odds; }

// Adds to what the record already has. Owned and worn parts are checked apart, so a part that is
// owned but not worn is just put on, and nothing is listed twice.
void Dress(CatData& record, const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    if (!Contains(record.costumes, part)) record.costumes.push_back(part);
    if (!Contains(record.equippedCostumes, part)) record.equippedCostumes.push_back(part);
  }
}

}  // namespace

REGISTER_COMPONENT(VisitManager);

void VisitManager::OnStart() { ResetVisitTime(); }

// The short wait needs both a debug build and the admin mode: the first plan then takes 2 seconds
// in place of 120.
double VisitManager::Seconds(double normal, double debug) {
  return Runtime::IsDebugBuild() && Admin::IsOn() ? debug : normal;
}

void VisitManager::ResetVisitTime() {
  nextSpecialCatVisitTime = NetworkManager::GetCurrentTime().AddSeconds(Seconds(FirstPlanSeconds, 2));
}

int VisitManager::GetTodoVisitCatCount() const {
  return static_cast<int>(std::ranges::count_if(
      visitCats, [this](const Ref<Cat>& cat) { return cat && !Contains(receivedGoldCat, cat); }));
}

// Compares addresses, since the caller has a plain reference and the list holds Refs.
bool VisitManager::HasReceivedGold(const Cat& cat) const {
  return std::ranges::any_of(receivedGoldCat, [&cat](const Ref<Cat>& taken) { return taken.get() == &cat; });
}

void VisitManager::OnUpdate() {
  // Until all three hold, nothing moves on, neither the timer nor the arrivals.
  if (!NetworkManager::IsNetworkAvailable() || !PlayData::IsTutorialCompleteAll() || !SNGManager::IsMyData())
    return;
  timer += Time::Delta();
  if (timer > CheckSeconds) {
    timer = 0;
    const DateTime now = NetworkManager::GetCurrentTime();
    // Visitors still to sail in or already ashore hold up the next group. The time is moved on
    // even when the planning finds nobody, so the next try also waits the full 360 seconds.
    if (now > nextSpecialCatVisitTime && visitCatDatas.empty() && visitCats.empty()) {
      SetNextEventVisitCat(false);
      nextSpecialCatVisitTime = now.AddSeconds(Seconds(NextPlanSeconds, 6));
    }
  }
  if (visitCatDatas.empty() || !cooldownCheckerCreateCat.CheckTime(ArrivalSeconds, Time::Delta())) return;
  // A full harbour drops the whole plan, not just the cat whose turn it is.
  if (BoatManager::Instance()->IsFull()) {
    Warn("the harbour is full: the planned visitors stay away");
    visitCatDatas.clear();
    return;
  }
  // This copy keeps the record alive once its entry is erased. The entry goes before the boat is
  // asked for, so a record that CreateSpecialVisitCat turns down is not tried again every second.
  const CatRecord record = visitCatDatas.front();
  visitCatDatas.erase(visitCatDatas.begin());
  if (record->type == CatType::messenger) AnalyticsManager::LogEvent("sng_travel_cat_visit", true);
  CreateSpecialVisitCat(record, record->type);
}

void VisitManager::SetNextEventVisitCat(bool forceTravelCat) {
  if (!NetworkManager::IsNetworkAvailable()) return;
  const Ref<ShopManager> shop = ShopManager::Instance();
  eventShopPackages.clear();
  for (const auto& package : shop->eventShopPackageProductInfos) {
    if (ShopManager::IsProductOnEvent(*package) && !ShopManager::IsShopProductLimitReached(package->id))
      eventShopPackages.push_back(package);
  }
  eventShopCostumes.clear();
  for (const auto& costume : shop->eventShopCostumeProductInfos) {
    if (ShopManager::IsProductOnEvent(*costume) && !PlayData::HaveInvenItem(costume->id, 1))
      eventShopCostumes.push_back(costume);
  }
  const bool onPackage = !eventShopPackages.empty();
  const bool onCostume = !eventShopCostumes.empty();

  const Ref<SNGManager> socialManager = SNGManager::SngOn() ? SNGManager::Instance() : nullptr;
  const bool social = socialManager != nullptr;
  // Friends' travelling cats that have been fetched and wait to come.
  const int waitingTravelCats =
      social && socialManager->AbleToInviteTravelCat() ? socialManager->GetAbleToInviteTravelCatCount() : 0;
  // No slot could be filled: the draws are not made, so that a day without a sale plays as it did.
  if (!onPackage && !onCostume && waitingTravelCats == 0) return;
  // With the social side on, the draw goes up by one and is then held to the number of waiting
  // friends' cats, if there are any: a draw of 1 makes 2 slots, and a single waiting cat brings
  // that back to 1. With it off, a running sale gives exactly one slot, whatever was drawn.
  int slots = Random::Range(0, 2);
  if (social) {
    ++slots;
    if (waitingTravelCats > 0) slots = std::min(slots, waitingTravelCats);
  } else if (onPackage || onCostume) {
    slots = 1;
  } else {
    return;
  }
  // With nothing on sale, a waiting friend's cat gets its slot without a draw.
  const bool travelSlot = (social && waitingTravelCats > 0 &&
                           (!(onPackage || onCostume) || Random::Range(0.0f, 1.0f) > TravelSlotChance)) ||
                          (forceTravelCat && Runtime::IsDebugBuild());
  if (forceTravelCat && Runtime::IsDebugBuild()) slots = 1;

  for (int slot = 0; slot < slots; ++slot) {
    CatRecord record;
    // At most one friend's cat comes with a group, in the last slot. With two slots during a sale,
    // slot 0 is for an event guest and slot 1 for the friend's cat; without a sale, slot 0 finds
    // no record and is passed over.
    if (travelSlot && slot == slots - 1) {
      record = social ? socialManager->GetNextTravelCatData() : nullptr;
      if (!record) {
        Log::Error("no friend's cat is waiting to travel here: invite one first");
        continue;
      }
      record->type = CatType::messenger;
      visitCatDatas.push_back(record);
      continue;
    }
    // A package goes before a costume: with both on sale the cat is chosen for the package, and
    // CostumeChance decides whether it wears the costume as well.
    if (onPackage) {
      record = GetEventCat(onCostume && Chance(CostumeChance));
    } else if (onCostume) {
      record = GetRandomCat(true);
    }
    if (!record) continue;
    visitCatDatas.push_back(record);
  }
  if (Debugging()) {
    for (const CatRecord& record : visitCatDatas) Log::Info("visitCat: " + record->key);
  }
}

// Needs at least one entry in eventShopCostumes to pick from. The key is set before the reward is
// looked up, so it stays set even when this gives false and the record is left as it was.
bool VisitManager::DressInCostumeProduct(CatData& record) {
  const auto costume = Random::Pick(eventShopCostumes);
  eventCostumeKey = costume->id;
  const std::shared_ptr<RewardBoxData> reward = RewardBoxData::Find(costume->id);
  if (!reward) {
    Warn("!!!no costumeReward: " + costume->id);
    return false;
  }
  std::vector<std::string> parts;
  for (const auto& [part, count] : reward->costumeDic) parts.push_back(part);
  Dress(record, parts);
  return true;
}

// The cat is the one whose favourite item comes first in the package's reward. Without such an
// item or such a kind the result is null and the slot stays empty, while a missing reward row
// gives a randomly dressed cat instead. In each case eventPackageKey has already been set.
VisitManager::CatRecord VisitManager::GetEventCat(bool useCostume) {
  const auto package = Random::Pick(eventShopPackages);
  eventPackageKey = package->id;
  const std::shared_ptr<RewardBoxData> reward = RewardBoxData::Find(package->id);
  if (!reward) {
    Warn("!!!no packageReward: " + package->id);
    return GetRandomCatWithRandomCostume();
  }
  if (reward->invenItemDic.empty()) return nullptr;
  const std::string& inviteItem = reward->invenItemDic.begin()->first;
  const CatBaseData* kind = FindFirst(GameData::Instance().AllCatBaseDatas(), [&](const CatBaseData& base) {
    return base.favoriteCatItem == inviteItem;
  });
  if (!kind) return nullptr;
  auto record = std::make_shared<CatData>(kind->key);
  if (useCostume) {
    // A costume set without its reward row leaves the cat as it is.
    DressInCostumeProduct(*record);
  }
  record->type = CatType::eventGuest;
  return record;
}

VisitManager::CatRecord VisitManager::GetRandomCat(bool useCostume) {
  CatRecord record = CatManager::Instance()->GetSpawnableCat(CatManager::AnyGrade, true);
  if (!record) {
    Log::Error("no spawnable cat!");
    return nullptr;
  }
  // Without a reward row for the costume, this record is given up and another cat is drawn with a
  // random outfit.
  if (useCostume && !DressInCostumeProduct(*record)) return GetRandomCatWithRandomCostume();
  record->type = CatType::eventGuest;
  return record;
}

VisitManager::CatRecord VisitManager::GetRandomCatWithRandomCostume() {
  CatRecord record = CatManager::Instance()->GetSpawnableCat(CatManager::AnyGrade, true);
  if (!record) {
    Log::Error("no spawnable cat!");
    return nullptr;
  }
  std::vector<std::string> parts;
  // Half the time the cat wears a whole set. Otherwise each category is drawn for on its own at
  // odds of 0.6, so it may wear several parts or none.
  if (Chance(0.5f)) {
    const std::vector<CostumeSetItemData*> sets = CostumeSetData::Instance().All();
    if (!sets.empty()) {
      for (const CostumeSetPart& part : Random::Pick(sets)->parts) parts.push_back(part.costumeKey);
    }
  } else {
    const std::vector<CostumePartData*> all = CostumeData::Instance().All();
    // Walks the enum by value, so the order in CostumeCategory decides what takes part: whatever
    // stands from Back to Necklace.
    for (int category = static_cast<int>(CostumeCategory::Back);
         category <= static_cast<int>(CostumeCategory::Necklace); ++category) {
      if (!Chance(PartChance)) continue;
      // A fresh copy for each category, because erase_if would otherwise remove the parts that
      // later categories pick from.
      std::vector<CostumePartData*> ofCategory = all;
      std::erase_if(ofCategory, [category](const CostumePartData* part) {
        return static_cast<int>(part->category) != category;
      });
      if (!ofCategory.empty()) parts.push_back(Random::Pick(ofCategory)->name);
    }
  }
  Dress(*record, parts);
  record->type = CatType::eventGuest;
  return record;
}

void VisitManager::InviteMessengerCat(CatRecord record) {
  CreateSpecialVisitCat(std::move(record), CatType::messenger);
}

// Planned and invited cats both come through here. The checks stand before the boat is made, so a
// record they refuse brings no boat.
void VisitManager::CreateSpecialVisitCat(CatRecord record, CatType type) {
  if (!record) return Warn("no spawnable cat!!!");
  if (!record->CatBaseData()) return Warn("no CatBaseData!!!");
  if (Debugging()) Log::Info("CreateSpecialVisitCat, catData: " + record->key);
  if (!CatManager::IsPlaceable(record->key)) return;

  // True when the player's data already has a cat with this key.
  record->isDuplicate = PlayData::Data().FindCat(record->key) != nullptr;
  CatManager& cats = *CatManager::Instance();
  const Ref<Boat> boat = BoatManager::Instance()->SpawnSpecialBoat();
  const Ref<Cat> cat = cats.SailIn(boat, record, type, "");
  if (!cat) return;
  // The type is captured as the cat came, so OnVisitorLeft does not depend on what the record says
  // by then.
  cat->onLeft.Add(this, [this, type](Ref<Cat> left) { OnVisitorLeft(left, type); });
  boat->onArrived.Add(cat.get(), [cat] { cat->ShowTravelIcon(); });
  visitCats.push_back(cat);
}

void VisitManager::OnVisitorLeft(Ref<Cat> cat, CatType visitedAs) {
  std::erase(visitCatDatas, cat->data);
  std::erase(visitCats, cat);
  if (visitedAs == CatType::guest || visitedAs == CatType::eventGuest) {
    eventPackageKey.clear();
    eventCostumeKey.clear();
    std::erase(receivedGoldCat, cat);
  }
  // The last to leave replaces the time set at planning. For a group planned at second 0 whose
  // last cat leaves at second 100, the next plan is due after second 220, not 360.
  if (visitCats.empty()) {
    visitCatSelectIndex = 0;
    ResetVisitTime();
  }
}

void VisitManager::SelectSpecialVisitCat() {
  if (visitCats.empty()) return Log::Error("no visitCat!");
  // While an event guest still has its gift, the first such guest is chosen, the same one on each
  // call until the gift is taken. When nothing is left to do, each call steps on to the next cat.
  if (GetTodoVisitCatCount() == 0) {
    ++visitCatSelectIndex;
  } else {
    for (int index = 0; index < VisitCatCount(); ++index) {
      const Ref<Cat>& cat = visitCats[index];
      if (cat && IsVisitCat(*cat->data) && !Contains(receivedGoldCat, cat)) {
        visitCatSelectIndex = index;
        break;
      }
    }
  }
  // Wraps round: with three cats, 2 steps to 3 and then back to 0. It also catches an index left
  // past the end after a cat has gone.
  if (visitCatSelectIndex >= VisitCatCount()) visitCatSelectIndex = 0;

  const Ref<Cat> cat = visitCats[visitCatSelectIndex];
  if (!cat) return;
  CameraController& camera = *CameraController::Instance();
  camera.SetFocusTarget(cat->spineTransform);
  camera.SetFocusOffset(CameraController::ScreenOffsetY::cat);
  MainUI::Instance()->ShowUI(false, HudFadeSeconds);
  PopupManager::Instance()->OpenCatInfoPopup(cat, false);
}

// Only builds the record. It joins no list, and no boat sails until the record is given to
// CreateSpecialVisitCat.
VisitManager::CatRecord VisitManager::TestSpawnRateUpCat() const {
  if (!NetworkManager::IsNetworkAvailable()) return nullptr;
  const auto rateUp = ShopManager::Instance()->CurrentEventRateUpCatInfo();
  if (!rateUp) {
    Log::Error("no rateupcat!");
    return nullptr;
  }
  auto record = std::make_shared<CatData>(rateUp->id);
  record->type = CatType::eventGuest;
  return record;
}

}  // namespace pt
