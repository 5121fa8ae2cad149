#include "cat_screens/costumes/CatCostumePopup.h"
#include "cat_screens/costumes/CatCostumeTradePopup.h"
#include "foundation/save/QuestStatus.h"
#include "platform/input/Screen.h"
#include "support/GameFixture.h"
#include "tutorial/Highlighter.h"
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

// On a narrow screen the wardrobe's Give button lies at the edge, with buttons and words on its other sides:
// a hand posed anywhere there would show no more than a fingertip, so the ring alone points at it.
TEST_F(CostumeLesson, AHandThatWouldShowOnlyItsFingertipLeavesTheRingAlone) {
  Start("island1", [](SaveData& save) {
    auto quest = std::make_shared<QuestStatus>("firstCostume");
    quest->questPhase = QuestPhase::Started;
    save.SetMainQuest(quest);
  });
  Play("tap \"Button (cat)\"\nuntil CatsPopup 2\nwait 1\ntap cell:ashort\nuntil ChangePopupButton 3\nwait 2");
  Play("tap ChangePopupButton\nuntil CatCostumePopup 3\nwait 2");
  const Ref<Highlighter> pointer = Highlighter::Find();
  ASSERT_TRUE(pointer);
  const Rect give = PopupManager::Instance()
                        ->CurrentCatCostumePopup->Bind("Btn_present")
                        ->GetComponent<Widget>()
                        ->ScreenRect();
  ASSERT_TRUE(pointer->TargetArea());
  EXPECT_TRUE(pointer->TargetArea()->Contains(give.center()));
  EXPECT_FALSE(pointer->RingLine().empty());
  float all = 0, seen = 0;
  for (const Highlighter::Patch& patch : pointer->HandPatches()) {
    all += 4 * patch.radius * patch.radius;
    const float across = std::min(patch.middle.x + patch.radius, static_cast<float>(Screen::Width())) -
                         std::max(patch.middle.x - patch.radius, 0.0f);
    const float down = std::min(patch.middle.y + patch.radius, static_cast<float>(Screen::Height())) -
                       std::max(patch.middle.y - patch.radius, 0.0f);
    seen += std::max(across, 0.0f) * std::max(down, 0.0f);
  }
  if (all > 0) EXPECT_GE(seen / all, 0.15f) << "a hand shown beyond the edge";
}

}  // namespace
}  // namespace pt
