// What it takes for a visitor to move in, and its moving in.

#include <algorithm>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/meals/CatMealManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/preferences/PrefsKeys.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/storage/Preferences.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "social_screens/chat/UserChatManager.h"
#include "ui/hud/MainUI.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// The reference points into the catalogue, so no copy is made. An unknown key throws and never
// yields a null; the functions below that take a kind's key rely on this and do no check of their
// own.
const CatBaseData& KindOf(const std::string& catKey) {
  const CatBaseData* kind = CatBaseData::Find(catKey);
  if (!kind) throw std::invalid_argument("GetInviteConditions: no catBaseData - " + catKey);
  return *kind;
}

bool IsResident(const std::string& catKey) { return PlayData::Data().FindCat(catKey) != nullptr; }

// Stops at the first kind that passes, so the cost depends on how early a match comes. With no
// match it visits the whole catalogue, and an empty catalogue gives false.
bool AnyKind(bool (*condition)(const std::string& catKey)) {
  return std::ranges::any_of(GameData::Instance().AllCatBaseDatas(), condition, &CatBaseData::key);
}

// Gives nullopt for a type that is neither score nor facility. GetInviteConditions then leaves out
// the row, so such a condition is logged but does not hold up the invitation.
std::optional<int> PointsTowards(const InviteCondition& condition) {
  const FacilityManager& facilities = *FacilityManager::Instance();
  if (condition.mainType == InviteConditionType::score) {
    return facilities.ScorePoints(ParseEnum<ScoreType>(condition.requiredType).value());
  }
  if (condition.mainType == InviteConditionType::facility) {
    return facilities.FacilityLevel(ParseEnum<FacilityType>(condition.requiredType).value());
  }
  Log::Error(Format("no such type!: {0}", condition.mainType));
  return std::nullopt;
}

void NoteInvitationToday() {
  Preferences::SetString(PrefsKeys::LAST_INVITE_CAT_DATE, Clock::Today().ToString("yyyy-MM-dd HH:mm:ss"));
}

// Only a SuperSpecial cat, or the one whose key is the current event's rate-up id, is announced.
// Without a shop there is no rate-up to compare, and the grade alone decides.
void Announce(const CatBaseData& kind) {
  const Ref<ShopManager> shop = ShopManager::Find();
  const auto rateUp = shop ? shop->CurrentEventRateUpCatInfo() : nullptr;
  const bool isNews = kind.grade == Grade::SuperSpecial || (rateUp && rateUp->id == kind.key);
  const Ref<UserChatManager> chat = UserChatManager::Instance();
  if (!isNews || !chat) return;
  AnalyticsManager::LogEvent("announce_invite_cat", true);
  chat->AnnounceInviteCat(kind);
}

}  // namespace

// Turns a visitor's record into a resident's. The very same record moves from the guest list to
// the save, so a cat that already holds it becomes the resident without being replaced. Gives null
// on a friend's island, where nothing changes, and also when the cat cannot be placed, though the
// record is saved by then.
Ref<Cat> CatManager::InviteCat(CatRecord record) {
  if (!SNGManager::IsMyData()) return nullptr;
  Log::Warning("InviteCat: " + record->key);
  // Compares pointers, so another guest of the same kind stays in the list. The by-value parameter
  // keeps the record alive even if the list held the last other reference.
  std::erase(GuestCatDatas, record);
  record->SetType(CatType::resident);
  // Runs before the save, so a record with grade 0 is not stored as a resident without first going
  // through GradeUp.
  if (record->grade == 0) record->GradeUp();
  PlayData::MyData().ResidentCatDatas().push_back(record);
  PlayData::SaveToServer(SaveReason::inviteCat);

  // The marina may have brought two of a kind, and the save has room for one.
  for (const Ref<Cat>& other : cats) {
    // The record check spares the cat that moves in. With two "black" visitors, the one invited
    // keeps its flag and the other is marked as a duplicate.
    if (other->data != record && other->data->key == record->key) other->data->isDuplicate = true;
  }
  // A visitor on the island is found by its record and stays where it is. Only a record without a
  // cat gets a new one, at a random position.
  Ref<Cat> cat = FindCat(*record);
  if (!cat) cat = SpawnResidentCat(record, true);
  onInviteCat(*record);
  NoteInvitationToday();

  // A cat that cannot be placed has moved in all the same, without the welcome.
  if (cat) {
    MainUI::Instance()->ShowUI(false, 1, true);
    CatMealManager::Instance()->HideUI();
    cat->StartInviteEvent();
  }
  // KindOf throws for an unknown key. By this point the record is saved and the welcome has begun,
  // so neither depends on the announcement.
  Guard("the announcement of a new cat", [&] { Announce(KindOf(record->key)); });
  return cat;
}

// The item check comes first and also rejects a kind that is already resident, so the facility
// rows are worked out only for kinds that pass it.
bool CatManager::IsInvitable(const std::string& catKey) {
  return IsInviteItemCollected(catKey) && IsInviteConditionMet(GetInviteConditions(catKey));
}

// The rows come in a fixed order: the favourite item, the free room, then the kind's own
// conditions as the catalogue lists them. Even a kind without conditions therefore has two rows to
// meet.
std::vector<InviteConditionData> CatManager::GetInviteConditions(const std::string& catKey) {
  std::vector<InviteConditionData> rows{GetInviteConditionCatItem(catKey)};
  // One empty room is enough: 0 rooms fails because 0 >= 1 is false, while 1 or more passes.
  rows.push_back({.mainType = InviteConditionType::house,
                  .currentPoint = FacilityManager::Instance()->EmptyCatHouseRoomCount(),
                  .requiredPoint = 1});
  for (const InviteCondition& condition : KindOf(catKey).conditions) {
    if (const std::optional<int> points = PointsTowards(condition)) {
      rows.push_back({condition.mainType, condition.requiredType, *points, condition.requiredScore});
    }
  }
  return rows;
}

// An empty list counts as met, because all_of is true when there is nothing to test.
bool CatManager::IsInviteConditionMet(const std::vector<InviteConditionData>& conditions) {
  return std::ranges::all_of(conditions, &InviteConditionData::IsMet);
}

// An item that is not in the inventory counts as 0 held. With a cost of 3, holding 2 gives a row
// that is not met and holding 3 gives one that is.
InviteConditionData CatManager::GetInviteConditionCatItem(const std::string& catKey) {
  const std::string& itemKey = KindOf(catKey).favoriteCatItem;
  const auto held = PlayData::FindInvenItem(itemKey);
  return {.mainType = InviteConditionType::inviteItem,
          .currentPoint = held ? held->value : 0,
          .requiredPoint = GetInviteItemCost(catKey),
          .favoriteItemKey = itemKey};
}

// Checks more than the item: a kind that already lives here gives false however many are held.
bool CatManager::IsInviteItemCollected(const std::string& catKey) {
  return GetInviteConditionCatItem(catKey).IsMet() && !IsResident(catKey);
}

// The name has two overloads; the parameter type of AnyKind picks the one that takes a key.
bool CatManager::IsInviteItemCollected() { return AnyKind(&CatManager::IsInviteItemCollected); }
bool CatManager::CanMakeResidentCat() { return AnyKind(&CatManager::IsInvitable); }

int CatManager::GetInviteItemCost(const std::string& catKey) {
  return GetCatGradeStatData(catKey).inviteItemCost;
}

// The grade's number is the index, so the table must hold its rows in the order of the Grade
// values. A grade beyond the table makes at() throw.
const CatGradeStatData& CatManager::GetCatGradeStatData(const std::string& catKey) {
  return GameData::Instance().catGradeStatDatas.at(static_cast<size_t>(KindOf(catKey).grade));
}

// When no date is stored, or it does not parse, today's is written and the count starts from that
// same value. The first call therefore has a side effect, and later calls measure from the date
// that it stored.
double CatManager::GetNotInvitedDays() {
  const std::optional<DateTime> last =
      DateTime::TryParse(Preferences::GetString(PrefsKeys::LAST_INVITE_CAT_DATE));
  if (!last) NoteInvitationToday();
  return (Clock::Now() - last.value_or(Clock::Today())).TotalDays();
}

void CatManager::TestInviteBoatCat() {
  if (!SNGManager::IsMyData()) return;
  PlayData::AddInvenItem("mouseDoll", 3);
  const auto record = std::make_shared<CatData>("black");
  SpawnBoatCat(record, "", true);
  const int freeRooms = FacilityManager::Instance()->EmptyCatHouseRoomCount();
  // Raises the level by the shortfall to one free room: 0 free adds 1, and -2 free would add 3.
  if (freeRooms < 1) FacilityManager::Instance()->CatHouse()->data->specialLevel += 1 - freeRooms;
  // The lambda holds its own reference to the record, so it lives until the delayed call.
  After(2, [this, record] { InviteCat(record); });
}

}  // namespace pt
