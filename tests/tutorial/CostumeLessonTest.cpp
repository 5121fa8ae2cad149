#include "cat_screens/costumes/CatCostumePopup.h"
#include "cat_screens/costumes/CatCostumeTradePopup.h"
#include "quests/QuestStatus.h"
#include "support/GameFixture.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

class CostumeLesson : public GameFixture {};

// With no part in the inventory the hand-over screen has no row to point at: the lesson lets the screens go
// and waits for the next cat screen, instead of holding the player there.
TEST_F(CostumeLesson, LetsGoOfTheScreensWhenThereIsNothingToHandOver) {
  Start("island1", [](SaveData& save) {
    auto quest = std::make_shared<QuestStatus>("firstCostume");
    quest->questPhase = QuestPhase::Started;
    save.SetMainQuest(quest);
    save.CostumeItems().clear();
  });
  ASSERT_EQ(TutorialManager::Instance()->currentMiniTutorial, MiniTutorial::Costume);
  Play("tap \"Button (cat)\"\nuntil CatsPopup 2\nwait 1\ntap cell:ashort\nuntil ChangePopupButton 3\nwait 2");
  Play(
      "tap ChangePopupButton\nuntil CatCostumePopup 3\nwait 1\ntap Btn_present\nuntil CatCostumeTradePopup "
      "3\nwait 1");
  const Ref<PopupManager> popups = PopupManager::Instance();
  ASSERT_TRUE(popups->CurrentCatCostumeTradePopup);
  EXPECT_FALSE(popups->CurrentCatCostumeTradePopup->preventClose);
  EXPECT_FALSE(popups->CurrentCatCostumePopup->preventClose);
  Play("home\nwait 1");
  EXPECT_FALSE(popups->IsCatCostumePopupOpen());
  // It waits for the next cat screen.
  EXPECT_EQ(TutorialManager::Instance()->currentMiniTutorial, MiniTutorial::Costume);
}

}  // namespace
}  // namespace pt
