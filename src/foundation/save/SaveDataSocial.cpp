/*
 * Keeps a save's social records: friends' actions grouped by sender, visits in both directions,
 * quests and what was already given today. Daily records are stored with a day key, and several
 * methods first compare it with the current day and drop what is out of date, so even some that
 * only seem to ask a question change the save. Some methods call PlayData::SetSaveData themselves
 * after a change; others, such as FriendActions_Add and AddTodayGoVisit, do not.
 */
#include <algorithm>

#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveRecords.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pt {

// What the save remembers of the social side: friends' actions, visits, quests and daily limits.

namespace {

// The local day of server time.
std::string DayKey(int daysAgo = 0) {
  // The days are subtracted after the change to local time, so the key turns over at local
  // midnight. On the 10th, DayKey(1) names the 9th.
  return GameHooks::serverTime().ToLocalTime().AddDays(-daysAgo).ToString(DateTime::DayPattern);
}

template <class T>
std::shared_ptr<T> FindByUid(const SharedList<T>& list, const std::string& uid) {
  return FindFirst(list, [&uid](const T& entry) { return entry.uid == uid; });
}

std::shared_ptr<FriendActionListOptimized> FindSender(const SharedList<FriendActionListOptimized>& senders,
                                                      const std::string& uid) {
  return FindFirst(senders, [&uid](const FriendActionListOptimized& sender) { return sender.u == uid; });
}

pt::FriendActions Expand(const SharedList<FriendActionListOptimized>& senders) {
  pt::FriendActions actions;
  for (const auto& sender : senders) sender->ToFriendActions(actions);
  return actions;
}

}  // namespace

void SaveData::FriendActions_Add(const FriendAction& action) {
  auto sender = FindSender(friendActionsOpt, action.uid);
  // One entry per uid: later actions of the same sender join it, and the lookups here rely on
  // finding the first match.
  if (!sender) {
    sender = std::make_shared<FriendActionListOptimized>(action.uid, action.snsId, action.nickname);
    friendActionsOpt.push_back(sender);
  }
  sender->Add(action);
}

void SaveData::FriendActions_Remove(const FriendAction& action) {
  if (const auto sender = FindSender(friendActionsOpt, action.uid)) {
    sender->Remove(action);
    // A sender whose last action is gone is dropped, so that no empty entries pile up in the save.
    if (!sender->HasActions()) std::erase(friendActionsOpt, sender);
  }
  // The older list is matched by address, so an equal copy of an action removes nothing here. This
  // comes last because the erase may destroy the very object that action refers to; the predicate
  // compares only the address taken beforehand.
  std::erase_if(friendActions, [removed = &action](const auto& entry) { return entry.get() == removed; });
}

void SaveData::FriendActions_Clear() {
  friendActions.clear();
  friendActionsOpt.clear();
}

void SaveData::FriendActions_ClearOld() {
  const std::string cutOff = DayKey(2);
  for (const auto& sender : friendActionsOpt) sender->RemoveOld(cutOff);
  std::erase_if(friendActionsOpt, [](const auto& sender) { return sender->f.empty(); });
}

void SaveData::FriendActions_RemoveFacilityHelp(const std::string& facilityKey) {
  for (const auto& sender : friendActionsOpt) sender->RemoveFacilityHelp(facilityKey);
  std::erase_if(friendActionsOpt, [](const auto& sender) { return !sender->HasActions(); });
}

void SaveData::FriendActions_RemoveBugIcon() {
  const std::string ownUid = GameHooks::userId();
  // If the player is not among the senders, the search gives null, which equals no entry, and
  // nothing is erased.
  std::erase(friendActionsOpt, FindSender(friendActionsOpt, ownUid));
  std::erase_if(friendActions, [&ownUid](const auto& action) { return action->uid == ownUid; });
}

SharedList<FriendAction> SaveData::GetFriendActions() const {
  SharedList<FriendAction> actions = Expand(friendActionsOpt);
  // These are the stored objects themselves, not copies, which is what lets FriendActions_Remove
  // recognise one by its address later.
  actions.insert(actions.end(), friendActions.begin(), friendActions.end());
  return actions;
}

SharedList<FriendAction> SaveData::GetFacilityHelpActions() const {
  SharedList<FriendAction> actions;
  for (const auto& action : friendActions)
    if (action->actionType == FriendActionType::FacilityHelp) actions.push_back(action);
  // Without expanding the rest, which may be many thousands of lines.
  for (const auto& sender : friendActionsOpt) sender->FacilityHelps(actions);
  return actions;
}

int SaveData::TodayContributionPoint() const {
  // The stored count is not cleared when the day changes, only hidden. Code that moves
  // todayVisitDate to today must also set the count, or the points of the earlier day show again.
  return todayVisitDate == DayKey() ? todayContributionPoint : 0;
}

int SaveData::RewarededInviteFriendCount() {
  return static_cast<int>(std::ranges::count_if(PlayData::MyData().invitedFriends,
                                                [](const auto& invited) { return invited->getReward; }));
}

void SaveData::StartGoVisitDay() {
  // IsWentIslandToday and AddTodayGoVisit both pass through here first, so a list from another day
  // is emptied before it is searched or extended.
  if (todayGoVisitCheckDate == DayKey()) return;
  SetTodayGoVisitCheckDate(DayKey());
  todayGoVisitList.clear();
}

bool SaveData::IsWentIslandToday(const std::string& snsId) {
  StartGoVisitDay();
  return Contains(todayGoVisitList, snsId);
}

void SaveData::AddTodayGoVisit(const std::string& snsId) {
  StartGoVisitDay();
  AddUnique(todayGoVisitList, snsId);
}

void SaveData::UpdateTodayComeVisit() {
  const std::string today = DayKey();
  const std::string yesterday = DayKey(1);
  for (const auto& visit : todayComeVisitList) {
    // An entry without a date is taken as today's. This must precede the erase below, which would
    // otherwise count the empty date as old.
    if (visit->date.empty()) visit->date = today;
  }
  const auto isOld = [&](const auto& visit) { return visit->date != today && visit->date != yesterday; };
  if (std::erase_if(todayComeVisitList, isOld) > 0) PlayData::SetSaveData();
}

void SaveData::AddComeVisit(TodayVisitData visit) {
  UpdateTodayComeVisit();
  const auto isSame = [&visit](const TodayVisitData& other) {
    // The same friend may stand in the list twice, once for yesterday and once for today, but not
    // twice for one day.
    return other.uid == visit.uid && other.date == visit.date;
  };
  if (!FindFirst(todayComeVisitList, isSame))
    todayComeVisitList.push_back(std::make_shared<TodayVisitData>(std::move(visit)));
}

void SaveData::AddTodayComeVisit(const std::string& uid, const std::string& snsId,
                                 const std::string& nickname) {
  AddComeVisit({uid, snsId, nickname, DayKey()});
}

void SaveData::TestAddYesterdayComeVisit(const std::string& uid, const std::string& snsId,
                                         const std::string& nickname) {
  AddComeVisit({uid, snsId, nickname, DayKey(1)});
}

void SaveData::AddSngQuestData(std::shared_ptr<SNGQuestInfo> quest) { sngQuest.push_back(std::move(quest)); }

void SaveData::RemoveOldSngQuestData() {
  // The dates are compared as text, which follows the calendar only while they are written year
  // first with padded numbers.
  std::erase_if(sngQuest, [today = DayKey()](const auto& quest) { return quest->createDate < today; });
}

void SaveData::CompleteSngQuest(SNGQuestInfo& quest) {
  // Changes only the object passed in, so it has to be the one held in sngQuest for the save to
  // keep the result.
  quest.completed = true;
  quest.getReward = true;
}

bool SaveData::AbleToGiveActionOnFriendIsland(const std::string& uid, FriendActionType friendActionType,
                                              const std::string& key) {
  // On a new day nothing has been given yet, so the answer is yes whatever the action.
  if (sngNonQuestlastDate != DayKey()) {
    SetSngNonQuestlastDate(DayKey());
    sngNonQuestDailyInfos.clear();
    PlayData::SetSaveData();
    return true;
  }

  const auto given = FindByUid(sngNonQuestDailyInfos, uid);
  if (!given) return true;
  // Hearts and chats are limited per cat, visits and meals per friend: after a heart for one cat,
  // another cat of the same friend may still get one. Other actions have no limit here.
  // AddNonSngQuestData is what records an action as given.
  switch (friendActionType) {
    case FriendActionType::GiveHeartToIslandCat: return !Contains(given->giveHeart, key);
    case FriendActionType::ChatOnIslandCat: return !Contains(given->chat, key);
    case FriendActionType::Visit: return !given->visit;
    case FriendActionType::CatMeal: return !given->giveCatMeal;
    default: return true;
  }
}

void SaveData::AddNonSngQuestData(const std::string& uid, FriendActionType friendActionType,
                                  const std::string& key) {
  if (sngNonQuestlastDate != DayKey()) {
    // Written straight to the field, since the setter does nothing while a friend's island is
    // shown; the old date would then stay and the next call would clear the list again.
    sngNonQuestlastDate = DayKey();
    sngNonQuestDailyInfos.clear();
  }

  auto given = FindByUid(sngNonQuestDailyInfos, uid);
  if (!given)
    given =
        sngNonQuestDailyInfos.emplace_back(std::make_shared<SNGNonQuestDailyInfo>(SNGNonQuestDailyInfo{uid}));

  // A cat already listed changes nothing, so the save is not stored again.
  if (friendActionType == FriendActionType::GiveHeartToIslandCat && !AddUnique(given->giveHeart, key)) return;
  if (friendActionType == FriendActionType::ChatOnIslandCat && !AddUnique(given->chat, key)) return;
  if (friendActionType == FriendActionType::Visit) given->visit = true;
  if (friendActionType == FriendActionType::CatMeal) given->giveCatMeal = true;
  PlayData::SetSaveData();
}

int SaveData::TodayFriendCatTouchCount() {
  const DateTime countedDay = DateTime::TryParse(todayFriendTouchDate).value_or(DateTime::MinValue());
  // Only a later day resets the count: with the 10th stored, a clock that reads the 9th keeps it.
  // A stored date that cannot be parsed counts as the earliest one and so leads to a reset.
  if (DateTime::Parse(DayKey()) > countedDay) {
    todayFriendTouchDate = DayKey();
    todayFiendCatTouchCount = 0;
    Log::Error("Reset todayFiendCatTouchCount");
  }
  return todayFiendCatTouchCount;
}

void SaveData::AddFriendCatInteraction() {
  // Reading through the method first lets a new day start from 0 before the one is added.
  const int before = TodayFriendCatTouchCount();
  Log::Info(Format("before AddFriendCatInteraction {0} / {1}", before, todayFriendTouchDate));
  // The sum stops at the largest int instead of overflowing, and bypasses the setter, which would
  // drop it during a visit.
  todayFiendCatTouchCount = SaturatingAdd(before, 1);
  Log::Info(Format("after AddFriendCatInteraction {0} / {1}", todayFiendCatTouchCount, todayFriendTouchDate));
  PlayData::SetSaveData();
}

void SaveData::StartAttendance7() {
  SaveData& own = PlayData::MyData();
  own.SetAttendance7On(true);
  own.SetLastAttendance7CheckCount(0);
  own.SetLastAttendance7CheckDate("2000-01-01");
  PlayData::SetSaveData();
}

bool SaveData::IsSngGuideClear(int index) const {
  // The list grows only as far as the highest step cleared, so an index past its end simply reads
  // as not cleared.
  return index >= 0 && index < std::ssize(sngGuide) && sngGuide[index] == 1;
}

void SaveData::SetClearSngGuide(int index) {
  // Steps skipped over are filled with 0 and stay uncleared: with one entry stored, index 2 makes
  // three, and only the last is set. A negative index passes this test and makes at() throw
  // std::out_of_range.
  if (index >= std::ssize(sngGuide)) sngGuide.resize(index + 1);
  sngGuide.at(index) = 1;
}

}  // namespace pt
