// A quest's run on the island: its start and open action, the listener of its goal, and its reward with
// the screens and logs that come with it. The saved state and the rules of the chain are in
// foundation/save/QuestStatus.cpp.

#include "foundation/save/QuestStatus.h"

#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "quests/GuideManager.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {

bool QuestStatus::IsDailyGuidedQuest() const {
  return GuideManager::Goal2Guide(GetGoalType()) != GuideType::none;
}

void QuestStatus::SetFirstDailyQuest() {
  AnalyticsManager::LogEvent("firstDailyQuest_" + questId + "_start", true);
  logOnComplete = true;
}

void QuestStatus::StartQuest() {
  // A save may hold one from before the game passed them over.
  const QuestData* held = GameData::FindQuest(questId);
  if (held && questPhase < QuestPhase::WaitForReward && IsMainQuest() && !IsPlayable(held->goalType)) {
    listener.reset();
    PayPassedOver(*held);
    questPhase = QuestPhase::Completed;
  }
  if (const QuestData* next = questPhase == QuestPhase::Completed ? NextMainQuest(questId) : nullptr) {
    PassOverUpTo(questId, *next);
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
