#pragma once

#include <string>

#include "quests/QuestData.h"

namespace pt {

NAMED_ENUM(QuestPhase, None = -1, NotReady, Ready, Started, WaitForReward, Completed);

// The saved state of a quest that the player holds. A save without a quest stores a blank record in its
// place, so "no quest" is either null or an empty questId.
// TODO(quests): starting, listening, progress and completion.
class QuestStatus {
 public:
  std::string questId;
  int questProgress = 0;
  QuestPhase questPhase = QuestPhase::NotReady;
  bool logOnComplete = false;

  RECORD_FIELDS(questId, questProgress, questPhase, logOnComplete);

  const QuestData* questData = nullptr;

  QuestStatus() = default;
  explicit QuestStatus(std::string id);
};

}  // namespace pt
