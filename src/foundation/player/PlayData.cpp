/*
 * Gives access to the own save and the friend's, and keeps the own balances and item counters, all
 * held in PlayerState. After a save is set, RefreshLiveValues has to run: it takes gold and gems
 * over as numbers and points each counter at its inventory entry. The Have methods then test these
 * live values, and the Add methods change them and mark or write the save.
 */
#include "foundation/player/PlayData.h"

#include <cmath>
#include <stdexcept>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/AuditLog.h"
#include "foundation/player/PlayerState.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace pt {

// The saves, the balances and the seven item counters.

namespace {

SaveData& Require(const std::shared_ptr<SaveData>& save) {
  if (!save) throw MissingReference("no save is loaded");
  return *save;
}

// A counter is empty until RefreshLiveValues has filled it, so an earlier call throws here instead
// of following a null pointer.
InvenItemData& EntryOf(const PlayData::Counter& counter) {
  if (!counter.Value()) throw MissingReference("no save is loaded");
  return *counter.Value();
}

// Changes the inventory entry in place, so the save holds the new count at once. The audit entry
// is written after the change because it carries the resulting count.
void AddAndAudit(const PlayData::Counter& counter, int amount, std::string_view reason) {
  InvenItemData& entry = EntryOf(counter);
  AddTo(entry.value, amount);
  AuditLog::Write(amount > 0 ? DBLogEventType::ItemAdd : DBLogEventType::ItemRemove, entry.key, amount,
                  reason, entry.value);
}

// For counters that need nothing between the change and the write. Tickets and season points call
// AddAndAudit themselves, as they have a step to fit in before saving.
void AddAndSave(const PlayData::Counter& counter, int amount, std::string_view reason) {
  AddAndAudit(counter, amount, reason);
  PlayData::SaveToDisk();
}

}  // namespace

PlayData::Flags& PlayData::flags() { return PlayerState::Get().flags; }

SaveData& PlayData::MyData() { return Require(PlayerState::Get().myData); }
SaveData& PlayData::FriendData() { return Require(PlayerState::Get().friendData); }
SaveData& PlayData::Data() { return GameHooks::isMyData() ? MyData() : FriendData(); }
bool PlayData::HasMyData() { return PlayerState::Get().myData != nullptr; }
bool PlayData::HasFriendData() { return PlayerState::Get().friendData != nullptr; }
bool PlayData::HasData() { return GameHooks::isMyData() ? HasMyData() : HasFriendData(); }
// Compares addresses, not contents: a copy of the own save does not count as own, and with no save
// loaded the answer is false.
bool PlayData::IsOwnSave(const SaveData& save) { return PlayerState::Get().myData.get() == &save; }
// Until RefreshLiveValues runs, the counters still point into the previous save, and an amount
// added in between would land there.
void PlayData::SetMyData(std::shared_ptr<SaveData> save) { PlayerState::Get().myData = std::move(save); }

Observable<double>& PlayData::Golds() { return PlayerState::Get().golds; }
Observable<int>& PlayData::Gems() { return PlayerState::Get().gems; }
bool PlayData::HaveGold(double amount) { return amount <= Golds().Value(); }
bool PlayData::HaveGem(int amount) { return Gems().Value() >= amount; }
// The two setters replace the balance as it is, without a test, an audit entry or a dirty mark.
void PlayData::SetGold(double amount) { Golds().Set(amount); }
void PlayData::SetGem(int amount) { Gems().Set(amount); }

bool PlayData::AddGold(double amount, std::string_view reason) {
  // Only a spend can fall short: 30 held with -50 added gives -20 and changes nothing, while a
  // gain passes even if the balance stays below zero.
  const double balance = Golds().Value() + amount;
  // A balance that is no number would pass every price test for ever, and be saved as 0.
  if ((amount < 0 && balance < 0) || std::isnan(balance)) {
    Log::Info(Format("AddGold() no coin: {0}", amount));
    return false;
  }
  Golds().Set(balance);
  SetDirty();
  return true;
}

// The balance is not tested here, so a spend needs HaveGem first.
void PlayData::AddGem(int amount, std::string_view reason) {
  Gems().Set(SaturatingAdd(Gems().Value(), amount));
  AuditLog::Write(amount > 0 ? DBLogEventType::GemAdd : DBLogEventType::GemRemove, "gem", amount, reason,
                  Gems().Value());
  // The first argument is a text and not an event type, which selects the Write overload for
  // untyped entries.
  AuditLog::Write(Format("curGem-{0}", Gems().Value()));
  SaveToDisk();
}

PlayData::Counter& PlayData::Churu() { return PlayerState::Get().churu; }
PlayData::Counter& PlayData::AdTicket() { return PlayerState::Get().adTicket; }
PlayData::Counter& PlayData::Catnip() { return PlayerState::Get().catnip; }
PlayData::Counter& PlayData::Skein() { return PlayerState::Get().skein; }
PlayData::Counter& PlayData::SeasonEventPoint() { return PlayerState::Get().seasonEventPoint; }
PlayData::Counter& PlayData::SandGlass() { return PlayerState::Get().sandGlass; }
PlayData::Counter& PlayData::FreeItemGachaTicket() { return PlayerState::Get().freeItemGachaTicket; }

// These tests throw when the counter has no entry yet; they do not answer false.
bool PlayData::HaveChuru(int amount) { return EntryOf(Churu()).value >= amount; }
bool PlayData::HaveAdTicket(int amount) { return EntryOf(AdTicket()).value >= amount; }
bool PlayData::HaveCatnip(int amount) { return EntryOf(Catnip()).value >= amount; }
bool PlayData::HaveSkein(int amount) { return EntryOf(Skein()).value >= amount; }
bool PlayData::HaveSandGlass(int amount) { return EntryOf(SandGlass()).value >= amount; }
bool PlayData::HaveFreeItemGachaTicket(int amount) { return EntryOf(FreeItemGachaTicket()).value >= amount; }

// Treats are spent many times a second while a cat is fed, so they are neither audited nor saved one by one.
void PlayData::AddChuru(int amount, std::string_view reason) {
  AddTo(EntryOf(Churu()).value, amount);
  SetDirty();
  // Only gains are audited, and without the resulting count; spends just mark the save as changed.
  if (amount > 0) AuditLog::Write(DBLogEventType::ItemAdd, GameData::churu, amount, reason);
}

void PlayData::AddAdTicket(int amount, std::string_view reason) {
  AddAndAudit(AdTicket(), amount, reason);
  // One spend counts as one watched ad, whether it takes 1 ticket or 3. It comes before the save
  // so that the same write can cover both.
  if (amount < 0) AddAdWatchedCount(1);
  SaveToDisk();
}

void PlayData::AddCatnip(int amount, std::string_view reason) { AddAndSave(Catnip(), amount, reason); }
void PlayData::AddSkein(int amount, std::string_view reason) { AddAndSave(Skein(), amount, reason); }
void PlayData::AddSandGlass(int amount, std::string_view reason) { AddAndSave(SandGlass(), amount, reason); }

void PlayData::AddFreeItemGachaTicket(int amount, std::string_view reason) {
  AddAndSave(FreeItemGachaTicket(), amount, reason);
}

void PlayData::AddSeasonEventPoint(int amount, std::string_view reason) {
  AddAndAudit(SeasonEventPoint(), amount, reason);
  // Called after the change, so that a listener reading the counter finds the new total.
  GameHooks::seasonEventPointsChanged();
  SaveToDisk();
}

// Throws when there is no own save. Fetching the counters' entries also creates those that the
// save lacks, with a count of 0.
void PlayData::RefreshLiveValues() {
  // From here on AddGold and AddGem work on these observables, while a counter shares its entry
  // with the save.
  Golds().Set(MyData().Golds());
  Gems().Set(MyData().Gems());
  Churu().Set(ChuruData());
  AdTicket().Set(AdTicketData());
  Catnip().Set(CatnipData());
  Skein().Set(SkeinData());
  SeasonEventPoint().Set(SeasonEventPointData());
  SandGlass().Set(SandGlassData());
  FreeItemGachaTicket().Set(FreeItemGachaTicketData());
}

// Adds the time banked from earlier scenes to that of the current one: 600 seconds banked and 45
// in this scene give 645. Time not banked before a scene change is lost from the sum.
TimeSpan PlayData::TotalPlayingTime() {
  return PlayerState::Get().playingTimeSpan + TimeSpan::FromSeconds(Time::SinceSceneLoad());
}

void PlayData::AddPlayingTime(TimeSpan time) { PlayerState::Get().playingTimeSpan += time; }
// Clears the banked part alone; the current scene's time still counts.
void PlayData::ResetPlayTime() { PlayerState::Get().playingTimeSpan = {}; }

}  // namespace pt
