// The marina's travel block through a travel, and the screen where the cat and its message are chosen.

#include "cat_screens/list/CatListItem.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/QuestStatus.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/ui/TextInput.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "social_screens/travel/TravelCatSelectPopup.h"
#include "support/GameFixture.h"
#include "support/LogWatch.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/marina/MarinaFacilityPopup.h"

namespace pt {
namespace {

// The helpers look up the live cats, popup and cells anew at each call, so a test may use them
// again after the screen has rebuilt its list.
class TravelScreens : public GameFixture {
 protected:
  void SetUp() override { Start("island2"); }

  // Gives null when no resident has the key. Travelling reads through the result unchecked, so its
  // key has to name a cat of the loaded save.
  static Ref<Cat> Resident(const std::string& key) {
    for (const Ref<Cat>& cat : CatManager::Instance()->ResidentCats())
      if (cat->data->key == key) return cat;
    return nullptr;
  }
  // Backdates the start of the travel, so that hours need not pass on the clock. With away false
  // the cat is home, but its start time stays, which is what its rest is judged by. The data is
  // written without telling any screen, so a test waits or calls UpdateTravelCat before it looks.
  static void Travelling(const std::string& key, double hoursAgo, bool away = true) {
    MessengerCatData& travel = Resident(key)->data->messengerCatData;
    travel.travelCat = away;
    travel.travelStartTimeTick =
        NetworkManager::GetCurrentTime().Ticks() - TimeSpan::FromHours(hoursAgo).Ticks();
  }
  static Ref<TravelCatSelectPopup> Screen() {
    return PopupManager::Instance()->CurrentTravelCatSelectPopup.As<TravelCatSelectPopup>();
  }
  // Other CatListItems below the popup can hold the same cat, so the object's name has to be "cat"
  // too. Cells without Data are passed over.
  static Ref<CatListItem> Cell(const std::string& key) {
    for (const Ref<CatListItem>& cell : Screen()->GetComponentsInChildren<CatListItem>())
      if (cell->Data && cell->Data->key == key && cell->name() == "cat") return cell;
    return nullptr;
  }
  static bool ConfirmWorks() { return Screen()->confirmButton->interactable(); }
};

TEST_F(TravelScreens, TheBlockFollowsTheTravelFromSendingToCollecting) {
  Tap("marinaButton");
  EXPECT_TRUE(Sees("catTravelReadyButton"));
  Travelling("ashort", 1);
  Wait(1.5);
  EXPECT_FALSE(Sees("catTravelReadyButton"));
  // The start is set again because the wait has used up 1.5 seconds of it. With exactly one hour
  // gone and UpdateTravelCat called at once, 24 hours less 1 leaves 23:0:0.
  Travelling("ashort", 1);
  PopupManager::Instance()->CurrentFacilityPopup.As<MarinaFacilityPopup>()->UpdateTravelCat();
  // The time left, without leading zeros.
  EXPECT_EQ(TextOf("catTravelOnGoing"), "Travelling, home in\n23:0:0");
  // Exactly 24 hours is already enough for the result to be offered.
  Travelling("ashort", 24);
  Wait(1.5);
  EXPECT_TRUE(Sees("catTravelResultButton"));
  // Collected: home, resting, and the block offers another travel.
  Travelling("ashort", 24, false);
  Wait(1.5);
  EXPECT_TRUE(Sees("catTravelReadyButton"));
}

TEST_F(TravelScreens, OnlyACatThatMayLeaveAndAMessageMakeTheSendButtonWork) {
  Travelling("bobTail", 30, false);  // Home, but resting.
  PopupManager::Instance()->OpenTravelCatSelectPopup();
  Wait(1);
  ASSERT_TRUE(Screen());
  EXPECT_FALSE(ConfirmWorks());
  EXPECT_FALSE(Cell("bobTail")->IsSelected);
  // The handler is called directly, so the refusal has to come from the screen's own check and not
  // from a cell that takes no taps.
  Screen()->OnClickSearchCat(Cell("bobTail"));
  EXPECT_EQ(Screen()->selectedCat, nullptr) << "a resting cat is not chosen";
  EXPECT_FALSE(Sees("selectedCatItem"));
  EXPECT_TRUE(Sees("travelCoolTime"));

  Screen()->OnClickSearchCat(Cell("ashort"));
  EXPECT_FALSE(ConfirmWorks()) << "no message yet";
  Play("tap messageArea");
  Play("type \"See you soon\"");
  EXPECT_TRUE(ConfirmWorks());
  // Choosing a second cat replaces the first, so one cell at most stays selected.
  Screen()->OnClickSearchCat(Cell("burmese"));
  EXPECT_FALSE(Cell("ashort")->IsSelected);
  EXPECT_TRUE(Cell("burmese")->IsSelected);
  EXPECT_EQ(Screen()->selectedCat->key, "burmese");
  // A cat is still chosen here, so the empty message alone has to switch the button off.
  SceneObject::FindInScene("messageInputField")->GetComponent<TextInput>()->SetText("");
  EXPECT_FALSE(ConfirmWorks()) << "the message was cleared";
}

TEST_F(TravelScreens, AFailedSendKeepsTheScreenWithItsChoice) {
  PopupManager::Instance()->OpenTravelCatSelectPopup();
  Wait(1);
  Screen()->OnClickSearchCat(Cell("ashort"));
  Play("tap messageArea");
  Play("type \"Bye\"");
  Play("backend fail MergeDocument");
  // Has to stand before the tap, because an error line is judged at the moment it is logged.
  LogWatch::ExpectError("WriteSNSFriendActionStatic task is faulted");
  Play("tap confirmButton");
  Wait(2);
  // Mended before the assertion, which would leave the test early if the screen were gone.
  Play("backend mend");
  ASSERT_TRUE(Screen());
  EXPECT_EQ(Screen()->selectedCat->key, "ashort");
  EXPECT_FALSE(Sees("NetWaitingPopup"));
}

// The lesson of a main quest that asks about travel, which the quest brings as the game starts: it rings the
// marina once the island is in the player's hands, keeps the marina's screen open through its two messages,
// then lets it go and finishes the quest.
class TravelLesson : public GameFixture {};

TEST_F(TravelLesson, LeadsFromItsQuestToTheMarinaAndFinishesTheQuest) {
  Start("travel_lesson", [](SaveData& save) {
    // The quest is put into the save as already started, so the lesson begins without the player
    // having to accept anything.
    auto quest = std::make_shared<QuestStatus>("travelCatTutorial");
    quest->questPhase = QuestPhase::Started;
    save.SetMainQuest(quest);
  });
  ASSERT_TRUE(WaitUntil(20, [] { return Sees("Highlighter/circle"); }));
  Play("tap-pointer");
  ASSERT_TRUE(WaitUntil(10, [] { return Sees("catTravelReadyButton"); }));
  Wait(1);
  // The quest and the popup are held from here on, so the checks after each tap read the same two
  // objects.
  const auto quest = PlayData::MyData().MainQuest();
  ASSERT_EQ(quest->questId, "travelCatTutorial");
  const auto marina = PopupManager::Instance()->CurrentFacilityPopup;
  EXPECT_TRUE(marina->preventClose);
  EXPECT_THAT(TextOf("messageText"), testing::HasSubstr(Locale::Get("tutorial.CatTravel0")));
  Play("tap-message");
  Wait(1.5);
  // The first tap only turns to the second message. It takes the second tap to release the marina
  // and move the quest on to its reward.
  EXPECT_EQ(quest->questPhase, QuestPhase::Started);
  Play("tap-message");
  Wait(1.5);
  EXPECT_FALSE(marina->preventClose);
  EXPECT_EQ(quest->questPhase, QuestPhase::WaitForReward);
  EXPECT_TRUE(PlayData::IsMiniTutorialComplete(MiniTutorial::OpenTravelCat));
}

}  // namespace
}  // namespace pt
