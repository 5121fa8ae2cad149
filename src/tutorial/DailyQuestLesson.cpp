// The lesson on daily quests: the quest screen is held open while the hand points at the guide button of the
// first daily, and lets go once that guide has started.

#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "quests/screens/QuestItem.h"
#include "quests/screens/QuestPopup.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"

namespace pt {
namespace {

// The first child of the guide button of the first daily row, if the screen has one.
Ref<SceneObject> GuideButtonOf(const QuestPopup& screen) {
  const Ref<SceneObject> group = screen.tutorialDailyQuestItemGroup();
  if (!group) return nullptr;
  for (const Ref<SceneObject>& row : group->children()) {
    if (!row->activeSelf() || !row->GetComponent<QuestItem>()) continue;
    for (const Ref<SceneObject>& child : row->children()) {
      if (child->name() != "guideBtn") continue;
      return child->childCount() > 0 ? child->child(0) : nullptr;
    }
    return nullptr;
  }
  return nullptr;
}

}  // namespace

Routine TutorialManager::MinitutorialDailyQuest() {
  constexpr MiniTutorial lesson = MiniTutorial::DailyQuest;
  if (PlayData::IsMiniTutorialComplete(lesson)) co_return;
  BeginLesson(lesson);
  // The dailies are drawn by whoever started the lesson, after it has asked for it.
  co_await NextFrame();
  co_await Until(IsQuestPopupOpen);
  Ref<QuestPopup> screen = CurrentQuestPopup();
  if (!screen) co_return;
  screen->preventClose = true;
  // A screen that was open before the dailies were drawn shows them now.
  screen->InitDailyQuestItems();
  const Ref<SceneObject> guide = GuideButtonOf(*screen);
  if (!guide) {
    Log::Error("no guide button!");
    // The screen must stay closable, and the lesson comes back with the next start of the dailies.
    screen->preventClose = false;
    currentMiniTutorial = MiniTutorial::None;
    co_return;
  }
  highlighter->CircleScreenPointTransform(guide);
  highlighter->FingerScreenPointTransform(guide);
  co_await Until([screen] { return !screen || screen->tutorialDailyQuestGuideStarted; });
  if (screen) {
    screen->preventClose = false;
    screen->Close();
  }
  Clear();
  EndLesson(lesson);
}

}  // namespace pt
