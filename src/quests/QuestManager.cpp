#include "quests/QuestManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/screens/QuestPopup.h"
#include "social/SNGManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/Screenshot.h"

namespace pt {
namespace {

constexpr size_t DailyQuestCount = 3;
constexpr int RandomKeys = 100;
// Beyond the coming midnight, with room for a change of time zone.
constexpr double FurthestResetDays = 2;
constexpr std::string_view FirstDailyMainQuest = "startDailyQuest";
constexpr std::array<const char*, DailyQuestCount> FirstDailyQuests{"shareScreenshot", "hairBall",
                                                                    "catInteraction"};

bool IsHeld(const std::shared_ptr<QuestStatus>& quest) { return quest && !quest->questId.empty(); }

std::vector<std::string> DrawDailyQuests() {
  const auto& mainQuest = PlayData::MyData().MainQuest();
  if (mainQuest && mainQuest->questId == FirstDailyMainQuest)
    return {FirstDailyQuests.begin(), FirstDailyQuests.end()};

  std::multimap<int, std::string> byRandomKey;
  for (const QuestData& quest : GameData::Instance().dailyQuests) {
    if (quest.id == GameData::DailyAllQuestId) continue;
    // Every quest takes its key, so that leaving one out draws the rest as they would have been drawn.
    const int key = Random::Range(0, RandomKeys);
    if (QuestStatus::IsPlayable(quest.goalType)) byRandomKey.emplace(key, quest.id);
  }
  std::vector<std::string> drawn;
  for (const auto& [key, id] : byRandomKey) {
    if (drawn.size() < DailyQuestCount) drawn.push_back(id);
  }
  return drawn;
}

}  // namespace

REGISTER_COMPONENT(QuestManager);

Ref<Screenshot> QuestManager::screenshot() { return FindOfType<Screenshot>(Search::All); }

bool QuestManager::IsQuestCompleted(std::string_view questId) {
  const auto& mainQuest = PlayData::MyData().MainQuest();
  return mainQuest && IsFriendIslandQuestCompleted(questId, *mainQuest);
}

bool QuestManager::IsFriendIslandQuestCompleted(std::string_view questId, const QuestStatus& questStatus) {
  return PlayData::IsTutorialCompleteAll() &&
         GameData::MainQuestIndex(questId) < GameData::MainQuestIndex(questStatus.questId);
}

bool QuestManager::IsDailyQuestCompletedAll() {
  const auto isMet = [](const auto& quest) { return quest->questPhase > QuestPhase::Started; };
  return std::cmp_greater_equal(std::ranges::count_if(PlayData::MyData().DailyQuests(), isMet),
                                DailyQuestCount);
}

bool QuestManager::IsScreenshotQuest() {
  const auto asksForShare = [](const auto& quest) { return quest->questId == "shareScreenshot"; };
  return std::ranges::any_of(PlayData::MyData().DailyQuests(), asksForShare) ||
         TutorialManager::Instance()->currentMiniTutorial == MiniTutorial::ShareScreenshot;
}

void QuestManager::Init() {
  if (!PlayData::IsTutorialCompleteAll() || !SNGManager::IsMyData()) return;
  InitMainQuest();
  InitDailyQuests();
  InitDailyAllQuest();
}

void QuestManager::InitMainQuest() {
  if (!IsHeld(PlayData::MyData().MainQuest())) AddQuest(GameData::Instance().mainQuests.at(0).id);
  PlayData::MyData().MainQuest()->StartQuest();
}

void QuestManager::AddQuest(const std::string& id) {
  Log::Warning("AddQuest: " + id);
  SaveData& save = PlayData::MyData();
  if (id == GameData::DailyAllQuestId) {
    save.SetDailyAllQuest(std::make_shared<QuestStatus>(id));
    return AnalyticsManager::LogEvent("daqs_DailyAllQuest", true);
  }
  const QuestData* quest = GameData::FindQuest(id);
  if (!quest) return;
  // The season event holds its quests itself.
  std::string prefix = "sqs_";
  if (quest->questType == QuestType::daily) {
    save.DailyQuests().push_back(std::make_shared<QuestStatus>(id));
    prefix = "dqs_";
  } else if (quest->questType == QuestType::main) {
    save.SetMainQuest(std::make_shared<QuestStatus>(id));
    prefix = "mqs_";
  }
  AnalyticsManager::LogEvent(prefix + id, {{"playTime", PlayData::TotalPlayingTime().ToString()}});
}

void QuestManager::RemoveQuest(const std::string& id) {
  const QuestData* quest = GameData::FindQuest(id);
  SaveData& save = PlayData::MyData();
  if (quest && quest->questType == QuestType::main && save.MainQuest()) {
    save.MainQuest()->RemoveQuestListener();
    save.SetMainQuest(nullptr);
  } else if (quest && quest->questType == QuestType::daily) {
    auto& dailies = save.DailyQuests();
    const auto held = std::ranges::find(dailies, id, &QuestStatus::questId);
    if (held == dailies.end()) return;
    (*held)->RemoveQuestListener();
    dailies.erase(held);
  }
}

void QuestManager::UpdateNextMainQuest() {
  const std::string current = PlayData::MyData().MainQuest()->questId;
  const QuestData* next = QuestStatus::NextMainQuest(current);
  if (!next) return;
  QuestStatus::PassOverUpTo(current, *next);
  AddQuest(next->id);
  PlayData::MyData().MainQuest()->StartQuest();
}

// A redraw asked for by the developer tools comes at once.
bool QuestManager::ShouldUpdateQuest() const {
  return resetDailyQuest || (IsResetDue() && IsLaterDayThanTheLastDraw());
}

bool QuestManager::IsResetDue() const {
  // The next reset is at most a day away, so one further off was set by a clock that ran ahead, and would
  // hold the dailies back for as long.
  const TimeSpan left = PlayData::LeftCooldown(GameData::DailyAllQuestId);
  return resetDailyQuest || left < TimeSpan() || left > TimeSpan::FromDays(FurthestResetDays);
}

bool QuestManager::IsLaterDayThanTheLastDraw() {
  return PlayData::IsLaterLocalDay(PlayData::MyData().LastDailyQuestDrawDate());
}

bool QuestManager::IsFirstTime() {
  return !PlayData::MyData().Cooldowns().Contains(GameData::DailyAllQuestId);
}

void QuestManager::InitDailyQuests() {
  if (!PlayData::CanShowDailyQuest()) return;
  const auto dailies = PlayData::MyData().DailyQuests();
  if (ShouldUpdateQuest() || dailies.size() != DailyQuestCount) return RefreshDailyQuests();
  for (const auto& quest : dailies) quest->StartQuest();
}

void QuestManager::InitDailyAllQuest() {
  if (!PlayData::CanShowDailyQuest()) return;
  if (!PlayData::MyData().MainQuest()) return Log::Error("mainquest is null!");
  const bool reset = ShouldUpdateQuest() || IsFirstTime();
  if (reset || IsResetDue()) ResetDailyQuestTimer();
  RefreshDailyAllQuest(reset);
}

void QuestManager::CheckUpdateDailyQuest() {
  if (!PlayData::CanShowDailyQuest() || !IsResetDue()) return;
  // A reset that falls due on a day that has had its dailies only sets the timer to the coming midnight.
  ShouldUpdateQuest() ? StartNewDay() : ResetDailyQuestTimer();
}

void QuestManager::StartNewDayIfLater() {
  // The timer ran out by a clock that has since been set back or forward: the day that had its dailies gets
  // none twice, and the timer waits for the coming midnight.
  IsLaterDayThanTheLastDraw() ? StartNewDay() : ResetDailyQuestTimer();
}

void QuestManager::StartNewDay() {
  RefreshDailyQuests();
  RefreshDailyAllQuest(true);
  ResetDailyQuestTimer();
  resetDailyQuest = false;
}

void QuestManager::RemoveDailyQuests() {
  auto& dailies = PlayData::MyData().DailyQuests();
  for (const auto& quest : std::vector(dailies)) RemoveQuest(quest->questId);
  dailies.clear();
}

void QuestManager::RefreshDailyQuests() {
  SaveData& save = PlayData::MyData();
  RemoveDailyQuests();
  for (const std::string& id : DrawDailyQuests()) AddQuest(id);
  for (const auto& quest : std::vector(save.DailyQuests())) quest->StartQuest();
  save.SetIsDailyGachaAvailable(true);
  save.SetIsDailyCostumeGachaAvailable(true);
}

void QuestManager::RefreshDailyAllQuest(bool reset) {
  SaveData& save = PlayData::MyData();
  if (!IsHeld(save.DailyAllQuest())) AddQuest(GameData::DailyAllQuestId);
  if (reset) save.DailyAllQuest()->ResetQuest();
  save.DailyAllQuest()->StartQuest();
}

void QuestManager::ResetDailyQuestTimer() {
  SaveData& save = PlayData::MyData();
  // The reset falls due by the server's clock, so that clock sets it: the device's may be years off.
  const DateTime now = NetworkManager::GetCurrentTime().ToLocalTime();
  const DateTime midnight = now.Date().AddDays(1);
  const std::optional<DateTime> stored = DateTime::TryParse(save.NextDailyQuestResetTime());
  const DateTime next = stored && *stored > now && *stored <= midnight ? *stored : midnight;
  save.SetNextDailyQuestResetTime(next.ToString(GameData::DateTimeFormat));
  PlayData::SetCooldown(GameData::DailyAllQuestId, next.ToUniversalTime().Ticks());
  // The day of the latest draw never moves back.
  if (PlayData::IsLaterLocalDay(save.LastDailyQuestDrawDate()))
    save.SetLastDailyQuestDrawDate(now.ToString(DateTime::DayPattern));
}

void QuestManager::StartDailyQuest() {
  SaveData& save = PlayData::MyData();
  save.SetCanShowDailyQuest(true);
  PlayData::SetDirty();
  TutorialManager::Instance()->StartMiniTutorial(MiniTutorial::DailyQuest);
  // The action runs again at every load while its quest is the current one.
  if (save.DailyQuests().size() >= DailyQuestCount) return;

  InitDailyQuests();
  InitDailyAllQuest();
  ResetDailyQuestTimer();
  for (const auto& quest : save.DailyQuests()) quest->SetFirstDailyQuest();
  if (const Ref<QuestPopup> screen = PopupManager::Instance()->CurrentQuestPopup) {
    screen->InitDailyQuestItems();
    screen->InitDailyAllQuestItem();
  }
}

}  // namespace pt
