/*
 * Opens the quest screen and fills its rows from the save. Init brings the dailies up to date and
 * then sets up each part, while Refresh redraws the existing rows. The daily rows are clones of a
 * template and are rebuilt whenever InitDailyQuestItems runs with the dailies open.
 */
#include "quests/screens/QuestPopup.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/QuestManager.h"
#include "quests/screens/DailyAllQuestItem.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(QuestPopup);

void PopupManager::OpenQuestPopup() {
  // The screen opens only over the player's own data.
  if (!SNGManager::IsMyData()) return;
  const auto popup = Create<QuestPopup>("quests/QuestPopup");
  popup->Show();
  Track(CurrentQuestPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
}

void QuestPopup::Init() {
  // Comes first, so that the rows below are bound to the current day's quests.
  QuestManager::Instance()->CheckUpdateDailyQuest();
  InitMainQuestItem();
  InitDailyQuestItems();
  InitDailyAllQuestItem();
}

void QuestPopup::InitMainQuestItem() { mainQuestItem->Init(PlayData::MyData().MainQuest()); }

void QuestPopup::InitDailyQuestItems() {
  const bool open = PlayData::CanShowDailyQuest();
  dailyQuestGroup.SetActive(open);
  notReayYetText.SetActive(!open);
  if (!open) return;

  // The list is emptied before the rows are destroyed, so it never holds a dead row.
  for (const Ref<QuestItem>& row : std::exchange(dailyQuestItems, {})) row->object().DestroyImmediately();
  // The template has to stay the first child, as it is found by position.
  const Ref<SceneObject> rowTemplate = dailyQuestItemTemplateParent->child(0);
  // Hidden so that it does not show as a row; each copy is switched on once it is filled.
  rowTemplate->SetActive(false);
  for (const auto& quest : PlayData::MyData().DailyQuests()) {
    const Ref<SceneObject> row = rowTemplate->Clone(dailyQuestItemTemplateParent);
    row->SetName(quest->questId);
    dailyQuestItems.emplace_back(row->RequireComponent<QuestItem>())->Init(quest);
    row->SetActive(true);
  }
}

// The fresh record only gives the row its reward; the row reads the state from the save.
void QuestPopup::InitDailyAllQuestItem() {
  dailyAllQuestItem->Init(std::make_shared<QuestStatus>(GameData::DailyAllQuestId));
}

void QuestPopup::Refresh() {
  mainQuestItem->UpdateUI();
  for (const Ref<QuestItem>& row : dailyQuestItems) row->UpdateUI();
  dailyAllQuestItem->UpdateUI();
}

}  // namespace pt
