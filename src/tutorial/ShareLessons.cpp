// The lessons on taking and sharing a picture of a cat, and on the gold that resident cats add to the island.

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/appearance/CatCostume.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "platform/ui/Widget.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/CatPopupTitle.h"
#include "ui/screenshot/ScreenshotUI.h"
#include "world/camera/CameraController.h"
#include "world/islands/IslandInfoPopup.h"

namespace pt {
namespace {

constexpr char BonusCatKey[] = "burmese";

PopupManager& Screens() { return *PopupManager::Instance(); }

Ref<ScreenshotUI> ScreenshotMode() { return MainUI::Instance()->screenshotUI; }

bool IsScreenshotModeShown() {
  const Ref<ScreenshotUI> mode = ScreenshotMode();
  return mode && mode->object().activeInHierarchy();
}

// A cat in a costume makes the better picture, and one that is not busy at a facility can wait for it.
Ref<Cat> CatToPhotograph(Ref<CatAI> fallback) {
  const auto residents = CatManager::Instance()->ResidentCats();
  for (const Ref<Cat>& cat : residents) {
    if (cat->catCostume->IsEquippedAnyCostume() && !cat->ai->IsBusy()) return cat;
  }
  for (const Ref<Cat>& cat : residents) {
    if (cat->catCostume->IsEquippedAnyCostume()) return cat;
  }
  return fallback ? fallback->cat.ref() : Ref<Cat>();
}

}  // namespace

Routine TutorialManager::MiniTutorialShareScreenshot() {
  BeginLesson(MiniTutorial::ShareScreenshot);
  co_await LeadOutOfQuestScreen({});

  // The cat sits and waits where the camera flies to it, as the first play's cats do.
  const Ref<Cat> model = CatToPhotograph(RandomResidentCat());
  co_await LeadToCat(model ? model->ai.ref() : Ref<CatAI>(), IsCatInfoPopupOpen);

  Ref<CatInfoPopup> screen = CurrentCatInfoPopup();
  Lock(screen);
  screen->EnableChangeCatButton(false);
  screen->EnableChangePopupButton(false);
  const Ref<ScreenshotUI> mode = ScreenshotMode();
  mode->screenshotShared = false;
  Clear();
  if (const Ref<CatPopupTitle> title = screen->GetComponentInChildren<CatPopupTitle>())
    highlighter->CircleScreenPointTransform(&title->screenShotButton.object());
  co_await Until(IsScreenshotModeShown);

  Clear();
  highlighter->CircleScreenPointTransform(&mode->cameraShotButton.object());
  mode->backButton->SetInteractable(false);
  co_await Until([] { return MainUI::Instance()->IsScreenshotTaken(); });

  mode->ShowShareHelpText();
  Clear();
  highlighter->CircleScreenPointTransform(&mode->otherShareButton.object());
  co_await Until([mode] { return !mode || mode->screenshotShared; });

  Clear();
  if (mode) mode->backButton->SetInteractable(true);
  if (screen) {
    screen->EnableChangeCatButton(true);
    screen->EnableChangePopupButton(true);
    Lock(screen, false);
  }
  if (mode) highlighter->CircleScreenPointTransform(&mode->backButton.object());
  co_await While(IsScreenshotModeShown);

  Clear();
  if (screen && screen->closeButton) highlighter->CircleScreenPointTransform(&screen->closeButton.object());
  co_await While(IsCatInfoPopupOpen);
  Clear();
  EndLesson(MiniTutorial::ShareScreenshot);
}

Routine TutorialManager::MiniTutorialCatInviteBonus() {
  if (PlayData::IsMiniTutorialComplete(MiniTutorial::CatInviteBonus)) co_return;
  BeginLesson(MiniTutorial::CatInviteBonus);
  co_await LeadOutOfQuestScreen({});

  // The circle follows the button, and so keeps under a screen that is opened over it.
  CircleHudButton("Button (island)");
  co_await Until([] { return Screens().IsIslandInfoPopupOpen(); });

  Clear();
  const Ref<IslandInfoPopup> islandInfoPopup = Screens().CurrentIslandInfoPopup;
  Lock(islandInfoPopup);
  highlighter->CircleScreenPointTransform(islandInfoPopup->GoldInfo());
  co_await Seconds(1.5f);
  co_await Message("catGoldBonus_cat1");
  co_await Seconds(1);

  if (islandInfoPopup) co_await HighlightCloseButton(islandInfoPopup, true);
  co_await Until([] { return !Screens().IsIslandInfoPopupOpen(); });

  Clear();
  co_await Message("catGoldBonus_cat2");
  if (PlayData::MyData().FindCat(BonusCatKey)) {
    if (const auto& quest = PlayData::MyData().MainQuest()) quest->UpdateQuest();
  }
  EndLesson(MiniTutorial::CatInviteBonus);
}

}  // namespace pt
