#pragma once

// The saved state of a quest that the player holds, and its life from the start to the reward. A started
// quest listens to the hook of its goal (quests/QuestGoals.cpp) until the goal is met; that run, from the
// start to the reward, is the quests' own (quests/QuestRun.cpp). A save without a quest stores a blank
// record in its place, so "no quest" is either null or an empty questId.

#include <memory>
#include <string>

#include "foundation/catalogue/QuestData.h"
#include "platform/base/EnumNames.h"
#include "platform/base/RecordFields.h"
#include "platform/base/Ref.h"

namespace pt {

class CatData;
class FacilityData;

NAMED_ENUM(QuestPhase, None = -1, NotReady, Ready, Started, WaitForReward, Completed);

class QuestStatus : public Object, public std::enable_shared_from_this<QuestStatus> {
 public:
  std::string questId;
  int questProgress = 0;
  QuestPhase questPhase = QuestPhase::NotReady;
  bool logOnComplete = false;
  RECORD_FIELDS(questId, questProgress, questPhase, logOnComplete)

  const QuestData* questData = nullptr;

  QuestStatus() = default;
  explicit QuestStatus(std::string id);

  // The position in the list of its type, or -1.
  static int GetQuestIndex(const QuestData* quest);
  // The next main quest that can be played. Null at the end of the line, and while the fifth island is
  // closed.
  static const QuestData* NextMainQuest(std::string_view id);
  // False for a goal that nothing in the game raises yet (the list is in QuestGoals.cpp).
  static bool IsPlayable(GoalType goal);
  // Pays out the main quests that lie between the two, which the chain passes over.
  static void PassOverUpTo(std::string_view from, const QuestData& next);

  bool IsMainQuest() const;
  bool IsDailyQuest() const;
  bool IsDailyGuidedQuest() const;
  GoalType GetGoalType() const;

  void ResetQuest();
  void SetFirstDailyQuest();
  // Runs at every load, so a quest in progress repeats its open action. A completed main quest becomes the
  // next, and a main quest that can't be played is passed over.
  void StartQuest();
  void AddQuestListener();
  void RemoveQuestListener();
  // Progress on the island of a friend is dropped.
  void UpdateQuest() { UpdateQuest(questProgress + 1); }
  void UpdateQuest(int progress);
  // Pays the reward.
  void CompleteQuest();

 private:
  // Owns the subscriptions, so that dropping it ends them all.
  struct Listener : Object {};

  static void PayPassedOver(const QuestData& quest);
  void CheckQuestComplete();
  void ListenForGoal();
  void Reach() { UpdateQuest(questData->goalCount); }
  void CheckFacilityUnlock(const std::shared_ptr<FacilityData>& facility);
  void CheckCatInvite(const CatData& cat);
  void CountCatsOnIsland();
  void CheckRoomsFull();
  void CheckCatLevel();
  void CheckTransferIsland();
  void CheckDecoName(const std::string& name);
  bool IsWanted(const CatData& cat) const;

  std::shared_ptr<Listener> listener;
};

}  // namespace pt
