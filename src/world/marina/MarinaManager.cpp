/*
 * Moves each saved slot through a cycle: Idle, OnGoing after a search, VisitReady once the wait is
 * over, and Idle again when the visitor is admitted. The slots live in the player's save and are
 * shared by pointer with the panel's rows, which watch the phase to redraw themselves. Searches
 * and invitations run inside SyncAction and test the phase there, since it may have changed since
 * the click. Ad skips and the decoration effect don't touch the phase; they change reducedHours,
 * and OnUpdate notices when the wait has ended.
 */
#include "world/marina/MarinaManager.h"

#include <algorithm>
#include <optional>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/random/RandomGenerator.h"
#include "online/ads/AdOffers.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Reporting.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "world/boats/BoatManager.h"
#include "world/decorations/DecoManager.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/screens/FacilityBasePopup.h"

namespace pt {
namespace {

// Each skip takes this much off the wait, whether paid for with a ticket or an ad.
constexpr float HoursPerSkip = 4;
constexpr double DebugSkipCooldownSeconds = 5;

// This is the save's own list, not a copy, so changes made through it are changes to the save.
SharedList<MarinaSlotData>& Slots() { return PlayData::MyData().CatVisits(); }

bool AnySlotIs(CatVisitPhase phase) {
  return std::ranges::any_of(Slots(), [phase](const auto& slot) { return slot->phase == phase; });
}

// Empty for a grade without a wait of its own; callers that take the grade from the catalogue have
// to handle that.
std::optional<float> WaitHours(Grade grade) {
  switch (grade) {
    case Grade::Normal: return GameData::VisitCatWaitHourNormal;
    case Grade::Rare: return GameData::VisitCatWaitHourRare;
    case Grade::Special: return GameData::VisitCatWaitHourSpecial;
    default: return std::nullopt;
  }
}

// The modifier is the share of the wait that remains: with 0.75, an 8 hour wait is reduced by 2
// hours.
float DecoReduction(float hours) { return hours * (1 - GameData::Instance().ReduceMarinaWaitTimeMod); }

const CatBaseData* FindKind(const std::string& catKey) {
  const std::vector<CatBaseData*> kinds = GameData::Instance().AllCatBaseDatas();
  const auto found = std::ranges::find(kinds, catKey, &CatBaseData::key);
  return found == kinds.end() ? nullptr : *found;
}

}  // namespace

REGISTER_COMPONENT(MarinaManager);

int MarinaManager::MarinaLeftAdCount() {
  // Stopping at zero matters to callers that test for exactly 0 to refuse a skip.
  return std::max(0, GameData::MarinaAdMaxCount - PlayData::MyData().MarinaAdWatchCount());
}

bool MarinaManager::IsMarinaIdle() { return AnySlotIs(CatVisitPhase::Idle); }
bool MarinaManager::IsMarinaVisitReady() { return AnySlotIs(CatVisitPhase::VisitReady); }

// The answer is for the marina as a whole: one running wait in any slot is enough, so a caller
// that means a particular slot must check its phase itself.
bool MarinaManager::IsMarinaAdAvailable() {
  return AnySlotIs(CatVisitPhase::OnGoing) && MarinaLeftAdCount() > 0 &&
         PlayData::IsCooldownFinished(GameData::MarinaAd);
}

bool MarinaManager::IsTravelEnd() {
  if (!SNGManager::SngOn() || !SNGManager::IsMyData()) return false;
  const Ref<CatManager> cats = CatManager::Instance();
  const Ref<Cat> cat = cats ? cats->GetTravelCat() : nullptr;
  return cat && cat->data->messengerCatData.travelCat && cat->data->messengerCatData.IsFinishTravel();
}

bool MarinaManager::IsDecoBonusReceived() { return DecoManager::IsReduceMarinaWaitTime(); }
bool MarinaManager::IsSpecialRateRaised() { return DecoManager::IsMoreMarinaSpecialRate(); }

MarinaManager::Slot MarinaManager::GetMarinaSlotData(int slotNum) {
  if (slotNum >= 0 && slotNum < std::ssize(Slots())) return Slots()[slotNum];
  Log::Warning(Format("GetMarinaSlotData-outofindex: {0}", slotNum));
  return nullptr;
}

// Slots are only added, never removed. A level 3 marina with one saved slot gets two fresh ones,
// and the existing slot keeps its visitor.
void MarinaManager::FixCatVisitData() {
  const int level = FacilityManager::Instance()->Marina()->data->level;
  if (std::ssize(Slots()) < level) Log::Warning("----create marina slot data to match savedata's slot count");
  while (std::ssize(Slots()) < level) Slots().push_back(std::make_shared<MarinaSlotData>());
}

void MarinaManager::OnUpdate() {
  if (!SNGManager::IsMyData() || !PlayData::HasMyData()) return;
  for (const Slot& slot : Slots()) {
    // The change isn't marked for saving. It follows from the saved dates, so a slot loaded as
    // OnGoing is moved on again by the same test.
    if (slot->phase == CatVisitPhase::OnGoing && IsWaitOver(*slot)) slot->phase = CatVisitPhase::VisitReady;
  }
}

bool MarinaManager::IsWaitOver(const MarinaSlotData& data) {
  return data.GetFinishDate() < NetworkManager::GetCurrentTime();
}

void MarinaManager::SearchVisitCat(const Slot& data, const Action<>& onComplete) {
  if (data->phase != CatVisitPhase::Idle) return;
  const auto start = [data, onComplete] {
    // A second request must not roll a new visitor over the first one's.
    if (data->phase != CatVisitPhase::Idle) return;
    // ConfirmVisitCat parses this date to work out the finish, so it has to be set first.
    data->startDate = NetworkManager::GetCurrentTime().ToString(GameData::DateTimeFormat);
    // When no cat is found the slot stays Idle and onComplete doesn't run, so the player can
    // search again.
    if (!ConfirmVisitCat(*data)) return;
    data->phase = CatVisitPhase::OnGoing;
    PlayData::SetDirty();
    onComplete();
  };
  NetworkManager::Instance()->SyncAction({this, start});
}

Grade MarinaManager::ConfirmVisitCatGrade() {
  // What the decoration adds to the special share comes equally out of the other two.
  const float special = GameData::Instance().MoreMarinaSpecialRateMod - 1;
  const float given = IsSpecialRateRaised() ? (special - GameData::VisitCatProbabilitySpecial) / 2 : 0;
  RandomGenerator<Grade> grades;
  grades.Add(Grade::Normal, GameData::VisitCatProbabilityNormal - given);
  grades.Add(Grade::Rare, GameData::VisitCatProbabilityRare - given);
  grades.Add(Grade::Special, 0);
  return grades.Get();
}

std::string MarinaManager::GetRandomCatKey(Grade grade) {
  const auto cat = CatManager::Instance()->GetSpawnableCat(static_cast<int>(grade), true);
  return cat ? cat->key : "";
}

// Rolls the grade first, then a cat of that grade, and fills in the dates from startDate. With the
// decoration active and a modifier of 0.75, an 8 hour wait is stored as a finish 6 hours after the
// start. The flag records that this cut is already in finishDate, so ReduceWaitTimeByDeco won't
// make it a second time.
bool MarinaManager::ConfirmVisitCat(MarinaSlotData& data) {
  data.grade = ConfirmVisitCatGrade();
  data.catKey = GetRandomCatKey(data.grade);
  data.rewardItemKey = Format("visitCatReward{0}", data.grade);
  if (data.catKey.empty()) return false;

  data.isReducedByDeco = IsDecoBonusReceived();
  const Ref<TutorialManager> tutorial = TutorialManager::Find();
  const bool isFirstSearch = tutorial && tutorial->currentMiniTutorial == MiniTutorial::Quest;
  const float hours = isFirstSearch
                          ? FirstSearchHours
                          : WaitHours(data.grade).value() *
                                (data.isReducedByDeco ? GameData::Instance().ReduceMarinaWaitTimeMod : 1);
  data.finishDate = DateTime::Parse(data.startDate).AddHours(hours).ToString(GameData::DateTimeFormat);
  // Skips from the slot's previous visitor must not shorten this wait.
  data.reducedHours = 0;
  if (const auto tutorial = TutorialManager::Find()) tutorial->GuideCompleteCatVisit();
  if (const auto quests = QuestManager::Find()) quests->onCatVisit();
  return true;
}

void MarinaManager::InviteCat(const Slot& data, const Action<>& onComplete, const Action<>& onFail) {
  const auto invite = [this, data, onComplete, onFail] {
    // A refusal here is silent: neither callback runs. The same holds when the boat can't be sent,
    // as onFail speaks only for a lack of room.
    if (!CanBeInvited(*data)) return;
    Log::Warning(Format("PlayData.GuestCatDatas.Count: {0}", CatManager::Instance()->GuestCatDatas.size()));
    // Room is checked before Admit, because Admit empties the slot.
    if (!HasRoomForVisitor()) return onFail();
    if (SendBoat(Admit(data), true)) onComplete();
  };
  NetworkManager::Instance()->SyncAction({this, invite});
}

// One reading of the clock serves them all, so no visitor waits for another's answer.
void MarinaManager::StartBatchVisit(std::vector<Slot> slots) {
  if (slots.empty()) return;
  const auto invite = [this, slots = std::move(slots)] {
    for (const Slot& slot : slots) {
      // Each admitted visitor joins the queue that HasRoomForVisitor counts, so the next check
      // already includes it. With a limit of 10 and 8 guests, two are admitted and the third stays
      // in its slot. A slot listed twice is Idle the second time and is passed over.
      if (CanBeInvited(*slot) && HasRoomForVisitor()) batchVisitActions.push_back(Admit(slot));
    }
    // A batch still running picks up the new entries itself; a second routine would empty the same
    // queue alongside it.
    if (!batch) StartRoutine(batch, SendBatch());
  };
  NetworkManager::Instance()->SyncAction({this, invite});
}

// An idle slot keeps the dates of its last search, so the time alone would let its visitor come twice.
bool MarinaManager::CanBeInvited(const MarinaSlotData& data) {
  return data.phase != CatVisitPhase::Idle && IsWaitOver(data);
}

// Queued visitors have neither a guest entry nor a boat yet, so they are added to both counts.
// Otherwise an invitation made during a batch could take a place already promised.
bool MarinaManager::HasRoomForVisitor() const {
  const auto queued = std::ssize(batchVisitActions);
  const auto harbour = BoatManager::Instance();
  return std::ssize(CatManager::Instance()->GuestCatDatas) + queued < GameData::MaxMarinaCat &&
         harbour->AllBoatCount() + queued < harbour->ParkingPointCount();
}

// The caller must have checked CanBeInvited and the room. The keys and the phase are copied before
// the slot is emptied, because a new search may overwrite the slot while this visitor's boat is
// still queued.
MarinaManager::Visit MarinaManager::Admit(const Slot& data) {
  AnalyticsManager::LogEvent("marina_invite");
  const Visit visit{data->catKey, data->rewardItemKey, data, data->phase};
  data->phase = CatVisitPhase::Idle;
  PlayData::SetDirty();
  return visit;
}

bool MarinaManager::SendBoat(const Visit& visit, bool showEvent) {
  if (CatManager::Instance()->SpawnBoatCat(std::make_shared<CatData>(visit.catKey), visit.rewardItemKey,
                                           showEvent))
    return true;
  // The visitor goes back only if its kind can't be placed and the slot is still Idle. A search
  // started in the meantime owns the slot, and its visitor must not be disturbed.
  if (!CatManager::IsPlaceable(visit.catKey) && visit.slot->phase == CatVisitPhase::Idle) {
    visit.slot->phase = visit.phase;
    PlayData::SetDirty();
  }
  return false;
}

Routine MarinaManager::SendBatch() {
  while (!batchVisitActions.empty()) {
    const Visit visit = batchVisitActions.front();
    // The entry leaves the queue before its boat is sent, so it isn't counted both as queued and
    // as a guest.
    batchVisitActions.pop_front();
    Guard("a marina visitor's boat", [&] { SendBoat(visit, false); });
    // The queue is tested again after each pause, so visitors admitted meanwhile are sent by this
    // same routine.
    co_await Seconds(GameData::Instance().batchCatVisitInterval);
  }
}

void MarinaManager::OnSkipAdConfirm(const Slot& data) {
  // The count is taken again because the confirmation may have stayed open since the button was
  // pressed.
  if (MarinaLeftAdCount() == 0) return;
  PlayData::HaveAdTicket(1) ? SkipByTicket(data) : SkipByAd(data);
}

void MarinaManager::SkipByTicket(const Slot& data) {
  AdOffers::SpendTicket("marina");
  ReduceMarinaCooldown(*data);
  // Saved at once, after both changes, so the spent ticket and the shortened wait reach the disk
  // together.
  PlayData::SaveToDisk();
}

void MarinaManager::SkipByAd(const Slot& data) {
  PopupManager::Instance()->ShowWaitingPopup();
  // The wait is shortened only in the callback. The lambda holds the slot by shared pointer, so
  // the data outlives a closed panel.
  AdOffers::Watch("marina", {this, [data] { ReduceMarinaCooldown(*data); }});
}

// With 7 hours left, one skip leaves 3 and a second ends the wait; OnUpdate then makes the slot
// ready. Ticket and ad both come through here, so both use up the day's count and start the
// cooldown, which is stored as the moment it ends.
void MarinaManager::ReduceMarinaCooldown(MarinaSlotData& data) {
  data.reducedHours += HoursPerSkip;
  SaveData& save = PlayData::MyData();
  save.SetMarinaAdWatchCount(save.MarinaAdWatchCount() + 1);
  const TimeSpan pause = Runtime::IsDebugBuild() ? TimeSpan::FromSeconds(DebugSkipCooldownSeconds)
                                                 : TimeSpan::FromMinutes(GameData::MarinaAdCooldownMinute);
  PlayData::SetCooldown(GameData::MarinaAd, (NetworkManager::GetCurrentTime() + pause).Ticks());
  PlayData::SetDirty();
  // The player may have closed the panel while the ad was playing.
  if (const auto panel = PopupManager::Instance()->CurrentFacilityPopup) panel->UpdateDisplay();
  if (const auto tutorial = TutorialManager::Find()) tutorial->GuideCompleteWatchAd();
}

void MarinaManager::ReduceWaitTimeByDeco() {
  for (const Slot& slot : Slots()) {
    if (slot->phase != CatVisitPhase::OnGoing || slot->isReducedByDeco) continue;
    // A slot that can't be shortened is left as it is, and the others are still shortened.
    const CatBaseData* kind = FindKind(slot->catKey);
    if (!kind) {
      Log::Error("ReduceWaitTimeByDeco: no catData: " + slot->catKey);
      continue;
    }
    const std::optional<float> hours = WaitHours(kind->grade);
    if (!hours) {
      Log::Error(Format("ReduceWaitTimeByDeco: grade not valid: {0}", kind->grade));
      continue;
    }
    // The flag is set only once the reduction is known, so a slot skipped above isn't lengthened
    // later by RevertWaitTimeByDeco.
    slot->isReducedByDeco = true;
    slot->reducedHours += DecoReduction(*hours);
  }
}

void MarinaManager::RevertWaitTimeByDeco() {
  for (const Slot& slot : Slots()) {
    if (slot->phase != CatVisitPhase::OnGoing || !slot->isReducedByDeco) continue;
    slot->isReducedByDeco = false;
    const CatBaseData* kind = FindKind(slot->catKey);
    if (!kind) {
      slot->reducedHours = 0;
      CrashReporter::Report("RevertWaitTimeByDeco: no catData: " + slot->catKey);
    } else if (const std::optional<float> hours = WaitHours(kind->grade)) {
      // Only the decoration's share is taken back, so hours from ad skips remain. For a visitor
      // found while the effect was active, reducedHours may go below zero: an 8 hour wait stored
      // as 6 gets -2, which puts the finish back at 8 hours.
      slot->reducedHours -= DecoReduction(*hours);
    } else {
      CrashReporter::Report("RevertWaitTimeByDeco: no grade: " + slot->catKey);
    }
  }
}

}  // namespace pt
