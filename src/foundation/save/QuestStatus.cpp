/*
 * Ties a saved quest to its row in the catalogue and steps along the chain of main quests.
 * Positions in GameData's lists decide both a quest's kind and what comes next. NextMainQuest only
 * chooses the next quest; the rewards of those it skips are paid separately, by PassOverUpTo.
 */
#include "foundation/save/QuestStatus.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

constexpr std::string_view MoveToFifthIsland = "moveNextIsland04";

int IndexIn(const std::vector<QuestData>& quests, std::string_view id) {
  const auto found = std::ranges::find(quests, id, &QuestData::id);
  return found == quests.end() ? -1 : static_cast<int>(found - quests.begin());
}

}  // namespace

// The lookup reads questId, not the moved-from id, and relies on questId being declared before
// questData. An unknown id leaves questData null.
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
  // The view copies nothing, so the pointer returned below points into the catalogue's own list.
  const auto later = game.mainQuests | std::views::drop(index + 1);
  const auto next =
      std::ranges::find_if(later, [](const QuestData& quest) { return IsPlayable(quest.goalType); });
  if (next == later.end()) {
    if (Runtime::IsDebugBuild()) Log::Info("||||||All main quest complete!");
    return nullptr;
  }
  // Both switches must be on to open the island. While it is held the answer is null, not a later
  // quest, so the chain waits here.
  const bool held =
      next->id == MoveToFifthIsland && !(game.island5Open && GameData::RemoteConfigIsland5Open());
  return held ? nullptr : &*next;
}

void QuestStatus::PassOverUpTo(std::string_view from, const QuestData& next) {
  const auto& chain = GameData::Instance().mainQuests;
  const int first = GameData::MainQuestIndex(from) + 1;
  const int last = GameData::MainQuestIndex(next.id);
  // Both ends are left out: from index 3 to index 6, quests 4 and 5 are paid. An unknown `from`
  // has a negative index, so `first` is not above 0 and nothing is paid, rather than the chain
  // from its beginning.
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

GoalType QuestStatus::GetGoalType() const {
  // Looks the quest up by id because questData is not among the recorded fields and may be null. A
  // blank or unknown id gives none.
  const QuestData* quest = GameData::FindQuest(questId);
  return quest ? quest->goalType : GoalType::none;
}

// Keeps questId and questData, so the same quest can start over.
void QuestStatus::ResetQuest() {
  questProgress = 0;
  questPhase = QuestPhase::None;
}

}  // namespace pt
