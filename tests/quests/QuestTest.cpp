/*
 * Plays the game from saved islands and checks how main and daily quests count, pay, follow one
 * another and are redrawn. A test starts an island, changes the main quest, the dailies or the
 * clock under the running game, and then claims through the quest page or restarts. Results are
 * read back from the live save, or from the stored text where the moment of saving matters. The
 * clock tests tell a kept set from a redrawn one by whether its goals are still met.
 */
#include "foundation/catalogue/GameData.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Clock.h"
#include "platform/base/Json.h"
#include "platform/storage/Preferences.h"
#include "quests/QuestManager.h"
#include "support/GameFixture.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

struct Quests : GameFixture {
  static SaveData& save() { return PlayData::MyData(); }

  // Makes a quest of the test's own the current one.
  static std::shared_ptr<QuestStatus> Hold(GoalType goal, const std::string& parameter, int count) {
    // The row is a reference into the catalogue, so the change lasts beyond this call and a second
    // Hold rewrites the same row. It comes before the quest is added and started because starting
    // can already count: a catInvite goal has progress as soon as Hold returns.
    QuestData& row = GameData::Instance().allQuests.at(GameData::MainQuestIndex("firstPose"));
    row.goalType = goal;
    row.goalParams = parameter;
    row.goalCount = count;
    row.openAction.clear();
    QuestManager::AddQuest(row.id);
    save().MainQuest()->StartQuest();
    return save().MainQuest();
  }

  // Gives each quest its whole goal count in one update, so none of the real actions has to be
  // played.
  static void MeetDailies() {
    for (const auto& quest : save().DailyQuests()) quest->UpdateQuest(quest->questData->goalCount);
  }

  void Claim(const std::string& row) {
    Tap(row + "/rewardBtn");
    // A claim that pays nothing opens no popup, and the script would then wait for a button that
    // never comes. DailiesPayOnce relies on this when it claims everything a second time.
    if (PopupManager::Instance()->IsRewardPopupOpen()) Play("until nextButton\nwait 1\ntap nextButton");
    Wait(0.5f);
  }
};

TEST_F(Quests, AMetGoalStopsCountingAndItsClaimStartsTheNextQuest) {
  Start("island2");
  const auto quest = Hold(GoalType::giveChuru, "", 2);
  // Three treats against a goal of two: the third must leave the progress at 2.
  for (int treat = 0; treat < 3; ++treat) QuestManager::Instance()->onGiveChuru();
  EXPECT_EQ(quest->questProgress, 2);
  EXPECT_FALSE(QuestManager::IsQuestCompleted("firstPose"));

  Tap("Button (quest)");
  Claim("mainQuestItem");
  EXPECT_TRUE(QuestManager::IsQuestCompleted("firstPose"));
  // The next quest may meet its goal as it starts, so a later phase is accepted too.
  EXPECT_GE(save().MainQuest()->questPhase, QuestPhase::Started);
}

TEST_F(Quests, StartingAgainDoesNotCountTheSameCatsTwice) {
  Start("island2");
  // The goal of 50 leaves room for a wrong count to show. If 11 cats were counted twice the
  // progress would read 22, while a small goal would cap it and hide the mistake.
  const auto quest = Hold(GoalType::catInvite, "any", 50);
  const int cats = quest->questProgress;
  quest->StartQuest();
  // Without a count above zero the next check would pass on 0 == 0.
  EXPECT_GT(cats, 0);
  EXPECT_EQ(quest->questProgress, cats);
  EXPECT_EQ(Hold(GoalType::catLevelMet, "SSLion", 5)->questProgress, 0);
}

TEST_F(Quests, TheFirstDailiesAreTheSameThreeForEveryoneAndAreNotDrawnAgain) {
  // Puts the save just before the dailies begin, with none held, so the quests found later must
  // have been drawn after the start.
  Start("island1", [](SaveData& edited) {
    edited.SetCanShowDailyQuest(false);
    edited.SetMainQuest(std::make_shared<QuestStatus>("startDailyQuest"));
    edited.DailyQuests().clear();
  });
  Wait(1);
  // Reads the save at each call, so the same check can be made again after the restart.
  const auto ids = [] {
    std::vector<std::string> held;
    for (const auto& quest : save().DailyQuests()) held.push_back(quest->questId);
    return held;
  };
  EXPECT_TRUE(PlayData::CanShowDailyQuest());
  EXPECT_THAT(ids(), testing::ElementsAre("shareScreenshot", "hairBall", "catInteraction"));
  EXPECT_TRUE(save().DailyQuests().front()->logOnComplete);
  EXPECT_EQ(save().DailyAllQuest()->questPhase, QuestPhase::Ready);

  // The opening action runs again at each load of its quest, and must leave the day's quests alone.
  save().DailyQuests().front()->UpdateQuest(1);
  Restart(60);
  EXPECT_THAT(ids(), testing::ElementsAre("shareScreenshot", "hairBall", "catInteraction"));
  // A second draw would give the same three ids, so only the progress made before the restart
  // shows that the quests were kept.
  EXPECT_EQ(save().DailyQuests().front()->questPhase, QuestPhase::WaitForReward);
}

TEST_F(Quests, TheMoveToTheFifthIslandWaitsUntilTheIslandIsOpen) {
  Start("island4");
  GameData::Instance().island5Open = false;
  const auto& chain = GameData::Instance().mainQuests;
  const int gate = GameData::MainQuestIndex("moveNextIsland04");
  // The quest before the gate is read at gate - 1, so the gate can't be the first of the chain.
  ASSERT_GT(gate, 0);
  const std::string before = chain.at(gate - 1).id;
  QuestManager::AddQuest(before);
  save().MainQuest()->questPhase = QuestPhase::WaitForReward;
  Tap("Button (quest)");
  Claim("mainQuestItem");
  EXPECT_EQ(save().MainQuest()->questId, before);
  EXPECT_EQ(save().MainQuest()->questPhase, QuestPhase::Completed);
  // Starting the claimed quest again must not slip past the closed island either.
  save().MainQuest()->StartQuest();
  EXPECT_EQ(save().MainQuest()->questId, before);

  // Once the island opens, the next start moves on, from nothing.
  GameData::Instance().island5Open = true;
  Restart(60);
  EXPECT_EQ(save().MainQuest()->questId, "moveNextIsland04");
  EXPECT_EQ(save().MainQuest()->questProgress, 0);
}

TEST_F(Quests, DailiesPayOnceAndTheLastRewardIsMarkedBeforeItIsSaved) {
  Start("island2");
  MeetDailies();
  Tap("Button (quest)");
  for (const auto& quest : save().DailyQuests()) Claim(quest->questId);
  Claim("dailyAllQuestItem");
  // The live save would show Completed even if it had been written too early, so the stored text
  // is read instead.
  const Json stored = Json::Parse(Preferences::GetString(PlayData::SaveFileName));
  EXPECT_EQ(stored["dailyAllQuest"]["questPhase"].AsInt(), static_cast<int>(QuestPhase::Completed));

  Restart(60);
  // Taken after the first round of claims, so any gem added from here on is a second payment.
  const int gems = save().Gems();
  Tap("Button (quest)");
  for (const auto& quest : save().DailyQuests()) Claim(quest->questId);
  Claim("dailyAllQuestItem");
  EXPECT_EQ(save().Gems(), gems);
  EXPECT_TRUE(PlayData::IsDailyQuestCompleteAll());
}

TEST_F(Quests, AreRedrawnOnceAtMidnightEvenWithTheDeviceClockBehind) {
  options["--now"] = "2031-03-04 23:59:30";
  Start("island2");
  // The device now shows about 18:59:30, hours from its own midnight, while the server's clock is
  // 30 seconds from its own.
  Clock::SetDeviceOffset(TimeSpan::FromHours(-5));
  MeetDailies();
  Tap("Button (quest)");
  Wait(30);
  EXPECT_FALSE(QuestManager::IsDailyQuestCompletedAll());

  // A copy of the list, not a reference. It holds pointers, so even a redraw of the same quests
  // would differ from it.
  const auto drawn = save().DailyQuests();
  Back();
  Wait(1);
  Tap("Button (quest)");
  Wait(2);
  EXPECT_EQ(save().DailyQuests(), drawn);
  EXPECT_EQ(LogWatch::Count("!!!ChangeQuests"), 1);
}

// A start offline with the device's clock years ahead puts the next redraw years ahead. Once the clock is
// right again, the next start sets the coming midnight, when the dailies are drawn again: the day that has
// had its dailies gets none twice.
TEST_F(Quests, AreNotHeldBackByADeviceClockThatRanAhead) {
  options["--now"] = "2031-03-04 12:00:00";
  Start("island2");
  const DateTime yearsAhead(2036, 3, 5);
  save().SetNextDailyQuestResetTime(yearsAhead.ToString(GameData::DateTimeFormat));
  PlayData::SetCooldown(GameData::DailyAllQuestId, yearsAhead.Ticks());
  MeetDailies();
  Restart(60);
  EXPECT_EQ(save().NextDailyQuestResetTime(), "2031-03-05 00:00:00");
  EXPECT_TRUE(QuestManager::IsDailyQuestCompletedAll());
  // Twelve hours from shortly after noon on the 4th ends shortly after midnight on the 5th, so the
  // following reset is the 6th.
  Restart(12 * 3600);
  EXPECT_EQ(save().NextDailyQuestResetTime(), "2031-03-06 00:00:00");
  EXPECT_FALSE(QuestManager::IsDailyQuestCompletedAll());
  EXPECT_EQ(LogWatch::Count("!!!ChangeQuests"), 0);
}

// The clock set back a year and forward again, and the zone moved west and back, draw the dailies of one
// day once.
TEST_F(Quests, AreDrawnOncePerDayWhateverTheClockAndTheZone) {
  // By the debug rules, which take the device's clock for the server's.
  options["--dev"] = "";
  options["--now"] = "2031-03-04 12:00:00";
  options["--zone"] = "Pacific/Tongatapu";
  Start("island2");
  MeetDailies();
  // The steps build on each other: the second undoes the first and the fourth the third. The two
  // zones are 24 hours apart, so noon on the 4th in Tongatapu is noon on the 3rd in Pago Pago.
  for (const auto& [line, away] : {std::pair("clock -365d", 60),
                                   {"clock 0", 60},
                                   {"zone Pacific/Pago_Pago", 3600},
                                   {"zone Pacific/Tongatapu", 3600}}) {
    Play(line);
    Restart(away);
    EXPECT_TRUE(QuestManager::IsDailyQuestCompletedAll()) << line;
  }
}

}  // namespace
}  // namespace pt
