#include "quests/season/SeasonQuestItem.h"

#include "platform/scene/ComponentRegistry.h"
#include "quests/season/SeasonEventPopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(SeasonQuestItem);
REGISTER_COMPONENT(EventQuestItemList);

// Named after its quest, as the daily rows are.
void SeasonQuestItem::OnInit() {
  if (Data) object().SetName(Data->questId);
  DailyQuestItem::OnInit();
}

void SeasonQuestItem::UpdateQuestUI() {
  ShowCompleted(true);
  if (const auto season = PopupManager::Instance()->CurrentSeasonEventPopup) season->RefreshUI();
}

}  // namespace pt
