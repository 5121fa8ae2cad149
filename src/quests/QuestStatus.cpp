#include "quests/QuestStatus.h"

#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "quests/GuideManager.h"
#include "quests/QuestManager.h"
#include "shop/rewards/RewardBoxData.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr std::string_view MoveToFifthIsland = "moveNextIsland04";

int IndexIn(const std::vector<QuestData>& quests, std::string_view id) {
  const auto found = std::ranges::find(quests, id, &QuestData::id);
  return found == quests.end() ? -1 : static_cast<int>(found - quests.begin());
}

}  // namespace

QuestStatus::QuestStatus(std::string id)
    : questId(std::move(id)), questPhase(QuestPhase::None), questData(GameData::FindQuest(questId)) {
  if (!questData) Log::Warning("cound't find quest data : " + questId);
}

int QuestStatus::GetQuestIndex(const QuestData* quest) {
  const GameData& game = GameData::Instance();
  if (!quest) {
    if (game.debugQuest) Log::Warning("---GetQuestIndex: quest is null!");
    return 0;
  }
  if (quest->questType == QuestType::main) return GameData::MainQuestIndex(quest->id);
  return IndexIn(quest->questType == QuestType::daily ? game.dailyQuests : game.seasonEventQuests, quest->id);
}

const QuestData* QuestStatus::NextMainQuest(std::string_view id) {
  const GameData& game = GameData::Instance();
  const int index = GameData::MainQuestIndex(id);
  if (index < 0) return nullptr;
  if (index + 1 == std::ssize(game.mainQuests)) {
    if (Runtime::IsDebugBuild()) Log::Info("||||||All main quest complete!");
    return nullptr;
  }
  const QuestData& next = game.mainQuests[index + 1];
  const bool held =
      next.id == MoveToFifthIsland && !(game.island5Open && GameData::RemoteConfigIsland5Open());
  return held ? nullptr : &next;
}

bool QuestStatus::IsMainQuest() const { return GameData::MainQuestIndex(questId) >= 0; }
bool QuestStatus::IsDailyQuest() const { return IndexIn(GameData::Instance().dailyQuests, questId) >= 0; }
bool QuestStatus::IsDailyGuidedQuest() const {
  return GuideManager::Goal2Guide(GetGoalType()) != GuideType::none;
}

GoalType QuestStatus::GetGoalType() const {
  const QuestData* quest = GameData::FindQuest(questId);
  return quest ? quest->goalType : GoalType::none;
}

void QuestStatus::ResetQuest() {
  questProgress = 0;
  questPhase = QuestPhase::None;
}

void QuestStatus::SetFirstDailyQuest() {
  AnalyticsManager::LogEvent("firstDailyQuest_" + questId + "_start", true);
  logOnComplete = true;
}

void QuestStatus::StartQuest() {
  if (const QuestData* next = questPhase == QuestPhase::Completed ? NextMainQuest(questId) : nullptr) {
    questId = next->id;
    ResetQuest();
  }
  questData = GameData::FindQuest(questId);
  if (questPhase >= QuestPhase::WaitForReward) return;

  questPhase = QuestPhase::Ready;
  // Its row on the quest screen drives the quest of finishing all the dailies.
  if (questId == GameData::DailyAllQuestId) return;
  if (!questData) return Log::Warning("no questData: " + questId);
  if (!questData->openAction.empty()) QuestManager::Instance()->StartQuestAction(questData->openAction);
  AddQuestListener();
}

void QuestStatus::AddQuestListener() {
  if (questPhase > QuestPhase::Ready || questId == GameData::DailyAllQuestId || !questData) return;
  questPhase = QuestPhase::Started;
  listener = std::make_shared<Listener>();
  ListenForGoal();
}

void QuestStatus::RemoveQuestListener() {
  if (questPhase != QuestPhase::Started) return;
  Log::Warning("RemoveQuestListener: " + questId);
  if (questId == GameData::DailyAllQuestId) return;
  if (!GameData::FindQuest(questId)) return Log::Error("questId is not in Gamedata: " + questId);
  listener.reset();
  questPhase = QuestPhase::None;
}

void QuestStatus::UpdateQuest(int progress) {
  if (!SNGManager::IsMyData()) return;
  questProgress = progress;
  CheckQuestComplete();
}

void QuestStatus::CheckQuestComplete() {
  if (questPhase == QuestPhase::Started && questData && questProgress >= questData->goalCount) {
    const Ref<GuideManager> guides = GuideManager::Instance();
    if (guides->IsCurrentGuideType(questData->goalType)) guides->SetGuideType(GuideType::none);
    RemoveQuestListener();
    questPhase = QuestPhase::WaitForReward;
  }
  if (!IsMainQuest() && QuestManager::IsDailyQuestCompletedAll())
    QuestManager::Instance()->onFinishDailyAllQuest();
}

void QuestStatus::CompleteQuest() {
  // A main quest replaces itself in the save below.
  const auto self = shared_from_this();
  const QuestData* quest = GameData::FindQuest(questId);
  if (!quest) return Log::Error("questId is not in Gamedata: " + questId);
  // The grant writes the save, which must not hold the reward beside a quest that still offers it.
  questPhase = QuestPhase::Completed;
  const auto reward = RewardBoxData::Find(quest->rewardKey);
  PlayData::AddReward(reward, "quest complete");
  if (reward) PopupManager::Instance()->ShowRewards(reward);

  if (quest->questType == QuestType::daily) {
    AnalyticsManager::LogEvent("dqc_" + questId, true);
  } else if (quest->questType == QuestType::main) {
    AnalyticsManager::LogEvent("mqc_" + questId);
    QuestManager::UpdateNextMainQuest();
  } else {
    AnalyticsManager::LogEvent("sqc_" + questId);
  }
  if (logOnComplete) AnalyticsManager::LogEvent("firstDailyQuest_" + questId + "_end", true);
  PlayData::SaveToServer(SaveReason::questComplete);
  Log::Warning("!!!CompleteQuest: " + questId);
}

}  // namespace pt
