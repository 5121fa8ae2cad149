/*
 * Checks the season event at chosen server times: which quests are drawn, when they are renewed,
 * how points open level rewards and what a sand glass costs. The time is set before the start,
 * because it decides whether there is a season at all, and the tests inside the season then wait
 * for the manager to finish setting up. After that they call the managers or change the points
 * directly and read the outcome from the live save. The refresh count links the parts: it picks
 * the tier of the quests, and both a new season and a spent sand glass change it.
 */
#include "cats/CatManager.h"
#include "cats/hairballs/HairBallManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/EventLevel.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Clock.h"
#include "quests/season/SeasonEventManager.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

// The shipped season runs from December to March; its name is "snowfall2027".
class Season : public GameFixture {
 protected:
  // The manager may finish after the island is up, so a test that read the season straight after
  // Start could see it half prepared.
  void StartAt(const std::string& now, const SaveEdit& edit = {}) {
    options["--now"] = now;
    Start("island2", edit);
    ASSERT_TRUE(WaitUntil(20, [] { return SeasonEventManager::Instance()->isInitialized; }));
  }

  static Ref<SeasonEventManager> Manager() { return SeasonEventManager::Instance(); }
  static SaveData& Save() { return PlayData::MyData(); }
  static int Points() { return PlayData::SeasonEventPointData()->value; }
  // Adds the difference, which may be negative: from 60 to 0 it adds -60. Every change so takes
  // the game's own path for adding points, on which the reward phases are brought up to date.
  static void SetPoints(int points) { PlayData::AddSeasonEventPoint(points - Points(), "test"); }
  static DateTime Renewal() { return DateTime(PlayData::GetCooldown(GameData::SeasonEventQuest)); }

  // Gives -1 for a quest that was not drawn, to tell it from one that is drawn and still at 0.
  static int ProgressOf(std::string_view id) {
    for (const auto& quest : Save().CurrentSeasonEventQuests())
      if (quest->questId == id) return quest->questProgress;
    return -1;
  }
};

TEST_F(Season, ANewSeasonStartsAfreshAndItsQuestsCountOnce) {
  // Leaves behind another season's name and a count of 7. The count must go back to 1, not on to
  // 8.
  StartAt("2027-01-10 03:59:00", [](SaveData& save) {
    save.SetCurrentSeasonEventName("autumn2026");
    save.SetEventQuestRefreshCount(7);
  });
  EXPECT_EQ(Save().CurrentSeasonEventName(), "snowfall2027");
  EXPECT_EQ(Save().EventQuestRefreshCount(), 1);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(Save().EventLevels().size(), GameData::Instance().seasonEventLevelDatas.size());
  ASSERT_EQ(Save().CurrentSeasonEventQuests().size(), 5u);
  for (const auto& quest : Save().CurrentSeasonEventQuests()) EXPECT_EQ(quest->questData->level, 1);
  // A minute before 04:00 the next set comes at 04:00 the same day.
  EXPECT_EQ(Renewal(), DateTime(2027, 1, 10, 4, 0, 0));
  EXPECT_FALSE(SeasonEventManager::IsCoolDownFinished());

  // Five of the six first-tier quests are drawn, so one of these two is there; each counts a tap once, also
  // after a restart starts the saved quests again.
  const auto tap = [] {
    HairBallManager::Instance()->onHairBallClick();
    CatManager::Instance()->onCatInteraction();
  };
  tap();
  const int hairBall = ProgressOf("hairBall#season1");
  const int interaction = ProgressOf("catInteraction#season1");
  EXPECT_TRUE(hairBall == 1 || interaction == 1) << hairBall << " " << interaction;
  // A quest listening twice would show 2 after the single tap.
  EXPECT_LE(std::max(hairBall, interaction), 1);
  // Setting up again while already set up must neither draw another set nor make the quests listen
  // a second time; the tap after the restart would show it.
  Manager()->CheckAndInitialize();
  Restart();
  ASSERT_TRUE(WaitUntil(20, [] { return SeasonEventManager::Instance()->isInitialized; }));
  EXPECT_EQ(Save().EventQuestRefreshCount(), 1);
  tap();
  // A quest that was drawn goes from 1 to 2, with 10 as its ceiling, and one that was not stays at
  // -1.
  EXPECT_EQ(ProgressOf("hairBall#season1"), hairBall < 0 ? -1 : std::min(hairBall + 1, 10));
  EXPECT_EQ(ProgressOf("catInteraction#season1"), interaction < 0 ? -1 : interaction + 1);
}

TEST_F(Season, TheRenewalFollowsTheServersClockAndTheSetsGrowHarder) {
  StartAt("2027-01-10 04:00:00");
  // At exactly 04:00 the day's renewal counts as past, so the next is a day later, while at 03:59
  // it was still the same day.
  EXPECT_EQ(Renewal(), DateTime(2027, 1, 11, 4, 0, 0));
  // A device clock a day behind neither moves the renewal nor makes it due.
  Clock::SetDeviceOffset(TimeSpan::FromDays(-1));
  // By the device's clock it is now 04:00 on the 9th, which would give the 10th; the server's
  // clock still gives the 11th.
  SeasonEventManager::ResetSeasonEventQuestTimer();
  EXPECT_EQ(Renewal(), DateTime(2027, 1, 11, 4, 0, 0));
  EXPECT_FALSE(SeasonEventManager::IsCoolDownFinished());
  Clock::SetDeviceOffset({});

  struct Case {
    int refreshCount;
    int level;
    std::size_t size;
  };
  // Counts 2 and 9 are the two ends of the second tier, and 10 is the first of the third. These
  // sets hold four quests, where the first set holds five.
  for (const Case c : {Case{2, 2, 4}, Case{9, 2, 4}, Case{10, 3, 4}}) {
    Manager()->RefreshSeasonEventQuest(c.refreshCount);
    const auto& quests = Save().CurrentSeasonEventQuests();
    EXPECT_EQ(quests.size(), c.size) << c.refreshCount;
    for (const auto& quest : quests) EXPECT_EQ(quest->questData->level, c.level) << c.refreshCount;
  }
}

TEST_F(Season, LevelsPayBothRewardsOnceAndTheRepeatLevelCostsFifty) {
  StartAt("2027-01-10 12:00:00");
  const auto& levels = Save().EventLevels();
  // One point short of the third level, so the second is open and the third is not.
  SetPoints(59);
  EXPECT_EQ(levels[1]->freeRewardPhase, EventRewardPhase::WaitForReward);
  EXPECT_EQ(levels[2]->freeRewardPhase, EventRewardPhase::NotReady);
  SetPoints(60);
  EXPECT_EQ(levels[2]->passRewardPhase, EventRewardPhase::WaitForReward);

  const int churu = PlayData::ChuruData()->value;
  levels[0]->GiveFreeReward();
  EXPECT_EQ(PlayData::ChuruData()->value, churu + 30);
  EXPECT_EQ(levels[0]->freeRewardPhase, EventRewardPhase::Completed);
  // Points that fall and rise again never offer a taken reward a second time.
  SetPoints(0);
  SetPoints(60);
  EXPECT_EQ(levels[0]->freeRewardPhase, EventRewardPhase::Completed);
  // The free and the pass reward keep separate phases, so taking one leaves the other waiting.
  EXPECT_EQ(levels[0]->passRewardPhase, EventRewardPhase::WaitForReward);

  const auto& repeat = Save().RepeatEventLevel();
  ASSERT_TRUE(repeat->isRepeatLevel());
  SetPoints(649);
  EXPECT_EQ(repeat->freeRewardPhase, EventRewardPhase::NotReady);
  // The claim takes 50 points: 675 - 50 = 625. That is below 649, where the level was not ready,
  // so it closes again until more points come in.
  SetPoints(675);
  EXPECT_EQ(repeat->freeRewardPhase, EventRewardPhase::WaitForReward);
  const int gems = PlayData::Gems().Value();
  repeat->GiveFreeReward();
  EXPECT_EQ(PlayData::Gems().Value(), gems + 20);
  EXPECT_EQ(Points(), 625);
  EXPECT_EQ(repeat->freeRewardPhase, EventRewardPhase::NotReady);
}

TEST_F(Season, ASaveFromASmallerCatalogueGetsTheNewLevels) {
  StartAt("2027-01-10 12:00:00", [](SaveData& save) {
    // The name is that of the running season, so the set-up keeps the levels. Another name would
    // start them afresh, as in the first test.
    save.SetCurrentSeasonEventName("snowfall2027");
    save.EventLevels().clear();
    for (int i = 0; i < 3; ++i) {
      // The level has no catalogue row yet; the set-up must link it by its position in the list.
      auto level = std::make_shared<EventLevel>();
      level->freeRewardPhase = level->passRewardPhase = EventRewardPhase::Completed;
      save.EventLevels().push_back(level);
    }
    save.SetRepeatEventLevel(nullptr);
  });
  const auto& rows = GameData::Instance().seasonEventLevelDatas;
  const auto& levels = Save().EventLevels();
  ASSERT_EQ(levels.size(), rows.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Compares addresses: each level must point at the catalogue's own row, not at a copy.
    EXPECT_EQ(levels[i]->seasonEventLevelData, &rows[i]);
    EXPECT_EQ(levels[i]->freeRewardPhase, i < 3 ? EventRewardPhase::Completed : EventRewardPhase::NotReady);
  }
  ASSERT_TRUE(Save().RepeatEventLevel());
  EXPECT_TRUE(Save().RepeatEventLevel()->isRepeatLevel());
}

TEST_F(Season, SandGlassesAreBoughtForGemsAndSpentOnTheNextSet) {
  StartAt("2027-01-10 12:00:00");
  // Brings the balance to exactly 299 whatever the save holds; from 650 it adds -351. One gem more
  // makes 300, the price, and leaves 0.
  PlayData::AddGem(299 - PlayData::Gems().Value(), "test");
  SeasonEventManager::ConfirmBuySandGlass();
  EXPECT_FALSE(PlayData::HaveSandGlass(1));
  PlayData::AddGem(1, "test");
  SeasonEventManager::ConfirmBuySandGlass();
  EXPECT_EQ(PlayData::Gems().Value(), 0);
  EXPECT_TRUE(PlayData::HaveSandGlass(1));
  // The purchase shows its reward in a popup, which has to be gone before the next one can be
  // tapped.
  Play("until nextButton 3\ntap nextButton\nuntil-gone RewardPopup 3");

  // With quests still open it asks first; declining spends nothing.
  int moved = 0;
  Manager()->UseSandGlassAndMoveToNextLevel(Unowned{[&moved] { ++moved; }});
  Play("until confirmButton 2\ntap cancelButton\nwait 1");
  EXPECT_EQ(moved, 0);
  EXPECT_TRUE(PlayData::HaveSandGlass(1));
  EXPECT_EQ(Save().EventQuestRefreshCount(), 1);

  Manager()->UseSandGlassAndMoveToNextLevel(Unowned{[&moved] { ++moved; }});
  // The call returns while the question is still open, so nothing may have moved before the player
  // confirms.
  EXPECT_EQ(moved, 0);
  Play("until confirmButton 2\ntap confirmButton\nwait 1");
  EXPECT_EQ(moved, 1);
  EXPECT_FALSE(PlayData::HaveSandGlass(1));
  EXPECT_EQ(Save().EventQuestRefreshCount(), 2);
  // The count went from 1 to 2, so this is a second-tier set of four instead of five.
  EXPECT_EQ(Save().CurrentSeasonEventQuests().size(), 4u);
}

TEST_F(Season, OutsideItsWindowThereIsNoSeason) {
  options["--now"] = "2027-03-05 12:00:00";
  // StartAt would wait for a set-up that never comes outside the season, so the plain Start is
  // used.
  Start("island2");
  // Gives a season that wrongly starts time to show itself; checked at once, the lines below could
  // pass too early.
  Wait(3);
  EXPECT_FALSE(Manager()->IsSeason());
  EXPECT_FALSE(Manager()->isInitialized);
  EXPECT_FALSE(Sees("Button (season)"));
  EXPECT_EQ(Save().CurrentSeasonEventName(), "");
}

}  // namespace
}  // namespace pt
