/*
 * Carries a held quest through its phases and works out which main quest follows it. StartQuest
 * readies the record and AddQuestListener moves it to Started; progress then comes in through
 * UpdateQuest, and once the goal is met CheckQuestComplete leaves the quest at WaitForReward until
 * CompleteQuest pays it. The main chain is the order of the catalogue, and quests in it that are
 * not playable are paid for and skipped. The steps share the phase and compare it by order, so the
 * order of the enum's values matters here.
 */
#include "quests/QuestStatus.h"

#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "quests/GuideManager.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr std::string_view MoveToFifthIsland = "moveNextIsland04";

// Gives -1 for an id that is not in the list, which the callers use as their test of membership.
int IndexIn(const std::vector<QuestData>& quests, std::string_view id) {
  const auto found = std::ranges::find(quests, id, &QuestData::id);
  return found == quests.end() ? -1 : static_cast<int>(found - quests.begin());
}

}  // namespace

// The lookup reads the member questId, as id has been moved from by then, so questId must stay
// declared before questData. An unknown id still makes a record, with null questData.
QuestStatus::QuestStatus(std::string id)
    : questId(std::move(id)), questPhase(QuestPhase::None), questData(GameData::FindQuest(questId)) {
  if (!questData) Log::Warning("cound't find quest data : " + questId);
}

// The index counts within the quest's own list, so indices of different quest types cannot be
// compared. Null gives 0, not -1.
int QuestStatus::GetQuestIndex(const QuestData* quest) {
  const GameData& game = GameData::Instance();
  if (!quest) {
    if (game.debugQuest) Log::Warning("---GetQuestIndex: quest is null!");
    return 0;
  }
  if (quest->questType == QuestType::main) return GameData::MainQuestIndex(quest->id);
  return IndexIn(quest->questType == QuestType::daily ? game.dailyQuests : game.seasonEventQuests, quest->id);
}

// Null means that the chain cannot go on now: the id is not a main quest, no playable one follows,
// or the next is held back. With the id at index 4 and an unplayable quest at 5, the result is the
// quest at 6.
const QuestData* QuestStatus::NextMainQuest(std::string_view id) {
  const GameData& game = GameData::Instance();
  const int index = GameData::MainQuestIndex(id);
  if (index < 0) return nullptr;
  const auto later = game.mainQuests | std::views::drop(index + 1);
  const auto next =
      std::ranges::find_if(later, [](const QuestData& quest) { return IsPlayable(quest.goalType); });
  if (next == later.end()) {
    if (Runtime::IsDebugBuild()) Log::Info("||||||All main quest complete!");
    return nullptr;
  }
  // A held quest stops the chain instead of being skipped. The finished quest then stays in the
  // save as Completed, and StartQuest asks again at a later start.
  const bool held =
      next->id == MoveToFifthIsland && !(game.island5Open && GameData::RemoteConfigIsland5Open());
  return held ? nullptr : &*next;
}

void QuestStatus::PassOverUpTo(std::string_view from, const QuestData& next) {
  const auto& chain = GameData::Instance().mainQuests;
  const int first = GameData::MainQuestIndex(from) + 1;
  const int last = GameData::MainQuestIndex(next.id);
  // Both ends are left out: from index 4 to index 7, the quests at 5 and 6 are paid. An unknown
  // start has index -1, which makes first 0, and the test of first keeps the whole chain from
  // being paid.
  for (int index = first; first > 0 && index < last; ++index) PayPassedOver(chain[index]);
}

// The quests further on may need what it gives, such as the favourite item of a cat to invite, so the player
// still gets it, without a screen.
void QuestStatus::PayPassedOver(const QuestData& quest) {
  Log::Warning("PassOverQuest: " + quest.id);
  PlayData::AddReward(RewardBoxData::Find(quest.rewardKey), "quest passed over");
}

bool QuestStatus::IsMainQuest() const { return GameData::MainQuestIndex(questId) >= 0; }
bool QuestStatus::IsDailyQuest() const { return IndexIn(GameData::Instance().dailyQuests, questId) >= 0; }
bool QuestStatus::IsDailyGuidedQuest() const {
  return GuideManager::Goal2Guide(GetGoalType()) != GuideType::none;
}

// Looks the quest up by id, because questData is not among the saved fields and may still be null.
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
  // A save may hold one from before the game passed them over.
  const QuestData* held = GameData::FindQuest(questId);
  // A quest at WaitForReward is left alone, since its own reward is still to be taken. If the
  // quests at 4 and 5 are unplayable and 4 is held, 4 is paid here, 5 in PassOverUpTo, and the
  // record becomes 6.
  if (held && questPhase < QuestPhase::WaitForReward && IsMainQuest() && !IsPlayable(held->goalType)) {
    listener.reset();
    PayPassedOver(*held);
    // Keeps the reward from being paid again at the next start when no next quest is available
    // yet.
    questPhase = QuestPhase::Completed;
  }
  // Also moves on a quest that was completed while the chain was held. A completed daily stays as
  // it is, because its id has no place in the main chain.
  if (const QuestData* next = questPhase == QuestPhase::Completed ? NextMainQuest(questId) : nullptr) {
    PassOverUpTo(questId, *next);
    questId = next->id;
    ResetQuest();
  }
  questData = GameData::FindQuest(questId);
  if (questPhase >= QuestPhase::WaitForReward) return;

  // A quest saved as Started goes back to Ready, or AddQuestListener would refuse it and nothing
  // would listen after a load.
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
  // Progress is the new total, not an amount to add, and is ignored on a friend's island.
  if (!SNGManager::IsMyData()) return;
  questProgress = progress;
  CheckQuestComplete();
}

void QuestStatus::CheckQuestComplete() {
  if (questPhase == QuestPhase::Started && questData && questProgress >= questData->goalCount) {
    const Ref<GuideManager> guides = GuideManager::Instance();
    if (guides->IsCurrentGuideType(questData->goalType)) guides->SetGuideType(GuideType::none);
    RemoveQuestListener();
    // Has to come after RemoveQuestListener, which acts only on a Started quest and leaves the
    // phase at None.
    questPhase = QuestPhase::WaitForReward;
  }
  // Runs after the phase change, because the count takes only phases above Started: two dailies
  // already met and this one make the three.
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
    // Puts a new record in the save, while this one keeps its old questId for the logs below.
    QuestManager::UpdateNextMainQuest();
  } else {
    AnalyticsManager::LogEvent("sqc_" + questId);
  }
  if (logOnComplete) AnalyticsManager::LogEvent("firstDailyQuest_" + questId + "_end", true);
  PlayData::SaveToServer(SaveReason::questComplete);
  Log::Warning("!!!CompleteQuest: " + questId);
}

}  // namespace pt
