#include "quests/QuestStatus.h"

#include "foundation/catalogue/GameData.h"

namespace pt {

QuestStatus::QuestStatus(std::string id)
    : questId(std::move(id)), questPhase(QuestPhase::None), questData(GameData::FindQuest(questId)) {}

}  // namespace pt
