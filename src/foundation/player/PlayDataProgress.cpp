/*
 * Answers questions about the player's progress from the save that MyData() returns, and writes
 * the matching changes back into it. A cooldown is kept as the tick at which it ends and is
 * compared with the server's time, so nothing has to count down. Tutorial steps are bits of one
 * integer, and several gates open either when the tutorial is done or when the save itself allows
 * it. Setters that call SetDirty leave the writing to a later save, while CheckAttendance asks for
 * one itself. The version checks use the remote config and leave the save alone.
 */
#include <algorithm>

#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/AuditLog.h"
#include "foundation/player/PlayData.h"
#include "foundation/preferences/PrefsHelper.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/utility/GameHooks.h"
#include "foundation/utility/PTUtility.h"
#include "foundation/utility/SemanticVersion.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pt {

// Cooldowns, the tutorial's gates, and the other questions that screens ask about the player.

namespace {

constexpr int DailyQuestsPerDay = 3;

// No record gives zero, but a cooldown that has run out gives a negative span: an end at tick
// 1000, asked about at tick 1200, leaves -200. Callers must expect both.
TimeSpan TimeLeft(const SaveData& save, const std::string& id, DateTime now) {
  const std::int64_t* finish = save.Cooldowns().Find(id);
  return finish ? TimeSpan(*finish - now.Ticks()) : TimeSpan::Zero();
}

bool WaitsForReward(const std::shared_ptr<QuestStatus>& quest) {
  return quest && quest->questPhase == QuestPhase::WaitForReward;
}

}  // namespace

// A step, a claim or a cooldown that is marked is then often saved by AutoSave, which writes only a dirty
// save: unmarked, it would be played or paid again after the game was killed.
void PlayData::SetCooldown(const std::string& id, std::int64_t finishDateTicks) {
  MyData().Cooldowns()[id] = finishDateTicks;
  SetDirty();
}

// Gives 0 when there is no save of the player's own, which IsCooldownFinished then takes as long
// finished.
std::int64_t PlayData::GetCooldown(const std::string& id) {
  return HasMyData() ? MyData().Cooldowns().ValueOr(id) : 0;
}

bool PlayData::IsCooldownFinished(const std::string& id) {
  return IsCooldownFinished(id, GameHooks::serverTime());
}

// The finishing tick itself already counts as finished.
bool PlayData::IsCooldownFinished(const std::string& id, DateTime time) {
  return time.Ticks() >= GetCooldown(id);
}

TimeSpan PlayData::LeftCooldown(const std::string& id) {
  return TimeLeft(MyData(), id, GameHooks::serverTime());
}

TimeSpan PlayData::LeftCooldownLocal(const std::string& id) {
  return TimeLeft(Data(), id, GameHooks::serverTime().ToLocalTime());
}

bool PlayData::IsFreeRewardAvailable() { return IsCooldownFinished(GameData::FreeLuckyBox); }

bool PlayData::IsTutorialComplete(TutorialProgress state) {
  return HasMyData() && (MyData().TutorialProgress() & static_cast<int>(state)) != 0;
}

// Rebuilds the mask from zero with the steps up to and including state. If the steps were 1, 2 and
// 4, marking 4 would store 7, and marking 2 after that would store 3, so an earlier step takes
// back the later ones.
void PlayData::SetTutorialComplete(TutorialProgress state) {
  int progress = 0;
  for (const TutorialProgress step : EnumValues<TutorialProgress>()) {
    if (step <= state) progress |= static_cast<int>(step);
  }
  MyData().SetTutorialProgress(progress);
  SetDirty();
}

void PlayData::ResetTutorial() { MyData().SetTutorialProgress(0); }

void PlayData::PrintTutorialStatus() {
  for (const TutorialProgress step : EnumValues<TutorialProgress>()) {
    if (IsTutorialComplete(step)) Log::Warning(Format("{0} is Lock", step));
  }
}

bool PlayData::CanOpenCatInfoPopup() { return IsTutorialCompleteAll() || MyData().CanOpenCatInfoPopup(); }
bool PlayData::CanOpenFacilityInfoPopup() {
  return IsTutorialCompleteAll() || MyData().CanOpenFacilityInfoPopup();
}
bool PlayData::CanUpgradeFacility() { return IsTutorialCompleteAll() || MyData().CanUpgradeFacility(); }
bool PlayData::CanShowInviteCondition() {
  return IsTutorialCompleteAll() || MyData().CanShowInviteCondition();
}
// One tutorial step is enough here, where the gates above wait for the whole tutorial.
bool PlayData::CanOpenRewardBox() {
  return IsTutorialComplete(TutorialProgress::UseFacilityAndReward) || MyData().CanOpenRewardBox();
}
bool PlayData::CanShowDailyQuest() { return MyData().CanShowDailyQuest(); }
bool PlayData::CanShowFacilitFavoriteCat() { return MyData().CanShowFacilitFavoriteCat(); }

bool PlayData::IsMiniTutorialComplete(MiniTutorial tutorial) {
  return Contains(MyData().MiniTutorialProgress(), tutorial);
}
void PlayData::SetMiniTutorialComplete(MiniTutorial tutorial) {
  AddUnique(MyData().MiniTutorialProgress(), tutorial);
  SetDirty();
}
void PlayData::ResetMiniTutorial() { MyData().MiniTutorialProgress().clear(); }

// Counts the quests whose phase is past WaitForReward, so one whose reward still waits holds this
// back: two past it and one waiting give 2, short of the 3 needed.
bool PlayData::IsDailyQuestCompleteAll() {
  const auto isCompleted = [](const auto& quest) { return quest->questPhase > QuestPhase::WaitForReward; };
  return std::ranges::count_if(MyData().DailyQuests(), isCompleted) >= DailyQuestsPerDay;
}

bool PlayData::IsQuestRewardAvailable() {
  const SaveData& save = MyData();
  return WaitsForReward(save.MainQuest()) || std::ranges::any_of(save.DailyQuests(), WaitsForReward) ||
         WaitsForReward(save.DailyAllQuest());
}

// Compares calendar dates, not elapsed hours: 00:01 is a later day than 23:59 just before it. A
// text that is no date also counts as an earlier day.
bool PlayData::IsLaterLocalDay(std::string_view day) {
  const std::optional<DateTime> last = DateTime::TryParse(day);
  return !last || last->Date() < GameHooks::serverTime().ToLocalTime().Date();
}

bool PlayData::CheckAttendance() {
  // The date cannot be stored during a visit, so the day turns once the player is home.
  if (!GameHooks::isMyData()) return false;

  const DateTime now = GameHooks::isNetworkAvailable() ? GameHooks::serverTime().ToLocalTime() : Clock::Now();
  // A date that cannot be read becomes the earliest one, so this call counts as the day's first.
  const DateTime attended = DateTime::TryParse(MyData().LastAttendDate()).value_or(DateTime::MinValue());
  if (attended >= now.Date()) return false;

  PrefsHelper::Set(PrefsKeys::LOGGED_GOLD, false);
  // The date changes in memory before the save is asked for, so a second call on the same day
  // returns false even if SaveToDisk puts the write off.
  MyData().SetLastAttendDate(now.Date().ToString());
  SaveToDisk();
  return true;
}

void PlayData::AddAdWatchedCount(int count, std::string_view reason) {
  SaveData& save = MyData();
  save.SetAdWatchedCount(SaturatingAdd(save.AdWatchedCount(), count));
  AuditLog::Write(count > 0 ? DBLogEventType::AdWatchedCountAdd : DBLogEventType::AdWatchedCountRemove,
                  "AdWatchedCount", count, reason, save.AdWatchedCount());
}

void PlayData::OnSignIn(bool isAuthenticated) {
  // An unchanged state does not mark the save, which spares AutoSave a needless write.
  if (MyData().IsAuthenticated() == isAuthenticated) return;
  MyData().SetIsAuthenticated(isAuthenticated);
  SetDirty();
}

int PlayData::GetMiniGameHighScore(const std::string& gameNameKey) {
  return MyData().MiniGameHighScoreMap().ValueOr(gameNameKey);
}

int PlayData::GetMiniGameTotalScore(const std::string& gameNameKey) {
  return MyData().MiniGameTotalScoreMap().ValueOr(gameNameKey);
}

// Stores the score as given, without comparing it with the old one, so the caller decides whether
// it is a record.
void PlayData::SetMiniGameHighScore(const std::string& gameNameKey, int score) {
  MyData().MiniGameHighScoreMap()[gameNameKey] = score;
}

void PlayData::SetMiniGameTotalScore(const std::string& gameNameKey, int score) {
  MyData().MiniGameTotalScoreMap()[gameNameKey] = score;
}

void PlayData::AddMiniGameTotalScore(const std::string& gameNameKey, int score) {
  AddTo(MyData().MiniGameTotalScoreMap()[gameNameKey], score);
}

std::string PlayData::gameVersionNew() { return PTUtility::GetVersionName(); }

bool PlayData::IsUpdateAvailable() { return !IsVersionMet(GameData::RemoteConfigGameVersionNew()); }

bool PlayData::IsForceUpdateRequired() {
  return !IsVersionMet(GameData::RemoteConfigForceUpdateGameVersionNew());
}

bool PlayData::IsVersionMet(std::string_view version) { return IsVersionMet(SemanticVersion(version)); }

// An equal version is met, so an update is offered only when the installed version is lower.
bool PlayData::IsVersionMet(const SemanticVersion& version) {
  return SemanticVersion(gameVersionNew()) >= version;
}

}  // namespace pt
