#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/interaction/CatInteraction.h"
#include "foundation/save/QuestStatus.h"
#include "playtest/Pupil.h"
#include "playtest/Sight.h"
#include "support/GameFixture.h"
#include "support/LogWatch.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

class CatBonusLessons : public GameFixture {
 protected:
  // On the first island, at the quest that teaches the lesson, which is not yet had.
  void StartAt(const std::string& questId, MiniTutorial lesson) {
    Start("island1", [questId, lesson](SaveData& save) {
      auto quest = std::make_shared<QuestStatus>(questId);
      quest->questPhase = QuestPhase::Started;
      save.SetMainQuest(quest);
      std::erase(save.MiniTutorialProgress(), lesson);
    });
  }
  static Ref<CatInfoPopup> OpenResident(const std::string& key) {
    return PopupManager::Instance()->OpenCatInfoPopup(CatManager::Instance()->FindResidentCat(key));
  }
  static TutorialManager& tutorial() { return *TutorialManager::Instance(); }
};

TEST_F(CatBonusLessons, AScreenOfARecordAloneIsNoPlaceForTheLesson) {
  StartAt("catBonusUpgrade_level", MiniTutorial::CatLevelBonus);
  ASSERT_EQ(tutorial().currentMiniTutorial, MiniTutorial::CatLevelBonus);
  const auto record = CatManager::Instance()->FindResidentCat("ashort")->data;
  const Ref<CatInfoPopup> recordOnly = PopupManager::Instance()->OpenCatInfoPopup(record);
  Wait(3);
  EXPECT_FALSE(recordOnly->preventClose);
  recordOnly->Close();
  Wait(1);

  const Ref<CatInfoPopup> screen = OpenResident("ashort");
  Wait(1);
  EXPECT_TRUE(screen->preventClose);
  Play("follow-lesson CatLevelBonus");
  EXPECT_FALSE(screen->preventClose);
  EXPECT_EQ(tutorial().currentMiniTutorial, MiniTutorial::None);
}

// The player closes the screen in the second before the lesson lets it go.
TEST_F(CatBonusLessons, TheCostumeLessonEndsWellWhenItsScreenIsGone) {
  StartAt("catBonusUpgrade_costume", MiniTutorial::CatCostumeBonus);
  const Ref<CatInfoPopup> screen = OpenResident("ashort");
  Wait(2.5f);
  Tap("messageText");
  ASSERT_TRUE(WaitUntil(3, [&] { return !screen->preventClose; }));
  screen->Close();
  Wait(2);
  EXPECT_TRUE(PlayData::IsMiniTutorialComplete(MiniTutorial::CatCostumeBonus));
  EXPECT_EQ(tutorial().currentMiniTutorial, MiniTutorial::None);
}

TEST_F(CatBonusLessons, ThePoseLessonWaitsForALevelTenCatAndEndsWithAPosePlayed) {
  Start("island1", [](SaveData& save) {
    auto quest = std::make_shared<QuestStatus>("firstPose");
    quest->questPhase = QuestPhase::Started;
    save.SetMainQuest(quest);
    for (const auto& cat : save.ResidentCatDatas()) cat->level = std::min(cat->level, 9);
    // It runs whatever the list says, but the list says when it is over.
    std::erase(save.MiniTutorialProgress(), MiniTutorial::Pose);
  });
  EXPECT_EQ(tutorial().currentMiniTutorial, MiniTutorial::Pose);
  EXPECT_EQ(LogWatch::Count("!!!no cat with level 10!"), 1);
  const Ref<Cat> cat = CatManager::Instance()->FindResidentCat("ashort");
  cat->data->level = 10;
  // Its first pose is learned in the lesson.
  cat->data->poseDatas.clear();
  // A busy cat is only told to be waited for.
  ASSERT_TRUE(WaitUntil(120, [&] { return cat->ai->CanInteraction(); }));
  OpenResident("ashort");
  // What to do with the pose is said once the screen that shows it learned has been closed.
  const std::string next = Locale::Get("tutorial.pose.catpose1");
  int overThePose = 0;
  Pupil(driver()).FollowUntil([&] {
    if (Sight::FindWidget("messageText") && TextOf("messageText") == next &&
        PopupManager::Instance()->IsRewardPopupOpen())
      ++overThePose;
    return tutorial().currentMiniTutorial == MiniTutorial::None;
  });
  EXPECT_EQ(overThePose, 0);
  EXPECT_EQ(tutorial().currentMiniTutorial, MiniTutorial::None);
  EXPECT_EQ(cat->ai->catInteraction->interActionState, InteractionState::pose);
}

// A star that is busy when its screen opens finishes what it is doing, but starts nothing new while the
// lesson waits for it: the player waits for one ride, not for one after another. The message that asks the
// player to wait goes once the star is free, with no tap.
TEST_F(CatBonusLessons, ABusyStarStartsNothingNewWhileItsScreenWaits) {
  Start("island1", [](SaveData& save) {
    auto quest = std::make_shared<QuestStatus>("firstPose");
    quest->questPhase = QuestPhase::Started;
    save.SetMainQuest(quest);
    std::erase(save.MiniTutorialProgress(), MiniTutorial::Pose);
  });
  const Ref<Cat> cat = CatManager::Instance()->FindResidentCat("ashort");
  cat->data->level = 10;
  ASSERT_TRUE(WaitUntil(120, [&] { return cat->ai->CanInteraction(); }));
  Play("cat use ashort springride");
  ASSERT_TRUE(WaitUntil(5, [&] { return !cat->ai->CanInteraction(); }));
  OpenResident("ashort");
  const std::string busy = Locale::Get("tutorial.pose.catbusy");
  ASSERT_TRUE(
      WaitUntil(5, [&] { return Sight::FindWidget("messageText") && TextOf("messageText") == busy; }));
  ASSERT_TRUE(WaitUntil(120, [&] { return cat->ai->CanInteraction(); }));
  EXPECT_TRUE(
      WaitUntil(3, [&] { return !Sight::FindWidget("messageText") || TextOf("messageText") != busy; }));
  int busyAgain = 0;
  for (int look = 0; look < 60; ++look) {
    Wait(1);
    if (!cat->ai->CanInteraction()) ++busyAgain;
  }
  EXPECT_EQ(busyAgain, 0);
}

}  // namespace
}  // namespace pt
