#include "world/decorations/DecoManager.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "online/database/DBManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/QuestManager.h"

namespace pt {

REGISTER_COMPONENT(DecoManager);

namespace {

constexpr float BonusPerSet = 0.5f;

}  // namespace

float DecoManager::GoldBonus() { return GoldBonusForCloud(PlayData::MyData()); }

float DecoManager::GoldBonusForCloud(const SaveData& save) {
  return BonusPerSet * static_cast<float>(GetCompletedSetCount(save));
}

int DecoManager::GetCompletedSetCount(const SaveData& save) {
  int completed = 0;
  for (const DecoSetData& set : GameData::Instance().decoSetDatas) {
    if (set.IsDefaultDecoSet() || set.IsSSDecoSet()) continue;
    if (DecoData::GetTotalRecipeNumber(set.setName) == DecoData::GetOwnedRecipeNumber(save, set.setName))
      ++completed;
  }
  return completed;
}

void DecoManager::UnlockDeco(const std::string& name) {
  if (!AddUnique(PlayData::MyData().DecoRecipes(), name)) return Log::Error("already unlocked " + name + "!");
  DBManager::LogEvent(DBLogEventType::DecoUnlock, name);
  if (const auto quests = QuestManager::Find()) quests->onGetDecoRecipe(name);
}

}  // namespace pt
