#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/camera/Camera.h"
#include "platform/host/QtApplication.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "playtest/Sight.h"
#include "quests/mini_game/MiniGame.h"
#include "quests/mini_game/MiniGameCatch.h"
#include "quests/mini_game/MiniGameManager.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

std::shared_ptr<MiniGameEventInfo> Event(std::optional<std::string> name, std::string reward = "") {
  auto info = std::make_shared<MiniGameEventInfo>();
  info->id = "catch_test";
  info->start = "2027-01-01 00:00:00";
  info->end = "2027-02-01 00:00:00";
  info->miniGameEventName = std::move(name);
  info->reward = std::move(reward);
  info->version = "1.0.0";
  return info;
}

class MiniGames : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    options["--now"] = "2027-01-10 12:00:00";
  }

  Ref<MiniGameManager> Manager() { return MiniGameManager::Instance(); }

  void UseEvent(std::shared_ptr<MiniGameEventInfo> info) {
    Manager()->miniGameEvents = {};
    if (info) Manager()->miniGameEvents.push_back(std::move(info));
    Manager()->UpdateMiniGameEventInfo();
  }

  static SaveData& Save() { return PlayData::MyData(); }
};

TEST_F(MiniGames, ScoresBelongToOneEventName) {
  Start("island2");
  struct Case {
    const char* saved;
    std::optional<std::string> current;  // No value: an event without a name.
    bool hasEvent;
    bool wiped;
    const char* savedAfter;
  };
  const Case cases[] = {
      {"winter", std::string("spring"), true, true, "spring"},
      {"spring", std::string("spring"), true, false, "spring"},
      {"spring", std::nullopt, false, true, ""},
      // An event without a name is the event "", which is how the save keeps it: nothing to wipe.
      {"", std::nullopt, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    UseEvent(c.hasEvent ? Event(c.current) : nullptr);
    Save().SetCurrentMiniGameEventName(c.saved);
    PlayData::SetMiniGameHighScore("catch", 12);
    PlayData::SetMiniGameTotalScore("catch", 50);
    Save().ReceivedMiniGameRewards() = {"MiniGame_churu_30"};
    Save().SetMiniGameRepeatRewardCount(2);
    Manager()->TryReset();
    Manager()->TryReset();
    EXPECT_EQ(PlayData::GetMiniGameTotalScore("catch"), c.wiped ? 0 : 50);
    EXPECT_EQ(PlayData::GetMiniGameHighScore("catch"), c.wiped ? 0 : 12);
    EXPECT_EQ(Save().ReceivedMiniGameRewards().empty(), c.wiped);
    EXPECT_EQ(Save().MiniGameRepeatRewardCount(), c.wiped ? 0 : 2);
    EXPECT_EQ(Save().CurrentMiniGameEventName(), c.savedAfter);
  }
}

TEST_F(MiniGames, EventWindowsAreCheckedAndTheFirstOneOnWins) {
  Start("island2");
  auto reversed = Event("late");
  reversed->start = "2027-03-01";
  reversed->end = "2027-02-01";
  EXPECT_FALSE(MiniGameManager::CheckEventData(*reversed));
  auto same = Event("same");
  same->end = same->start;
  EXPECT_FALSE(MiniGameManager::CheckEventData(*same));

  auto first = Event("first");
  auto second = Event("second");
  Manager()->miniGameEvents = {first, second};
  Manager()->UpdateMiniGameEventInfo();
  EXPECT_TRUE(Manager()->IsOnEvent());
  EXPECT_EQ(Manager()->CurrentMiniGameEventName(), "first");

  UseEvent(nullptr);
  EXPECT_FALSE(Manager()->IsOnEvent());
  EXPECT_EQ(Manager()->Version(), "1.0.0");
  EXPECT_TRUE(MiniGameManager::IsVersionAtLeast("1.2.0", "1.2"));
  EXPECT_FALSE(MiniGameManager::IsVersionAtLeast("1.2.9", "1.10.0"));
}

TEST_F(MiniGames, TheDailyAllowanceOffersOneWayAtATime) {
  Start("island2", [](SaveData& save) {
    save.SetMiniGamePlayCount(2);
    save.SetMiniGameAdPlayCount(1);
  });
  while (PlayData::HaveAdTicket(1)) PlayData::AddAdTicket(-1, "test");
  PlayData::AddAdTicket(3, "test");
  EXPECT_FALSE(MiniGameManager::ChargePlay(MiniGamePlayWay::Gems));
  EXPECT_TRUE(MiniGameManager::ChargePlay(MiniGamePlayWay::Free));
  EXPECT_TRUE(MiniGameManager::ChargePlay(MiniGamePlayWay::Free));
  EXPECT_EQ(Save().MiniGamePlayCount(), 0);
  EXPECT_EQ(MiniGameManager::CurrentPlayWay(), MiniGamePlayWay::AdTicket);
  EXPECT_TRUE(MiniGameManager::ChargePlay(MiniGamePlayWay::AdTicket));
  EXPECT_TRUE(PlayData::HaveAdTicket(2));
  EXPECT_FALSE(PlayData::HaveAdTicket(3));
  EXPECT_EQ(Save().MiniGameAdPlayCount(), 0);
  EXPECT_EQ(MiniGameManager::CurrentPlayWay(), MiniGamePlayWay::Gems);

  PlayData::AddGem(49 - PlayData::Gems().Value(), "test");
  EXPECT_FALSE(MiniGameManager::ChargePlay(MiniGamePlayWay::Gems));
  EXPECT_EQ(PlayData::Gems().Value(), 49);
  PlayData::AddGem(1, "test");
  EXPECT_TRUE(MiniGameManager::ChargePlay(MiniGamePlayWay::Gems));
  EXPECT_EQ(PlayData::Gems().Value(), 0);
}

TEST_F(MiniGames, APlayCountsOnceAndOnlyAfterAGameOver) {
  Start("island2");
  MiniGameManager::SetPendingScore("catch", 0);
  EXPECT_EQ(MiniGameManager::CommitPendingScore("catch"), 0);
  EXPECT_EQ(PlayData::GetMiniGameTotalScore("catch"), 0);

  MiniGameManager::RecordGameOver("catch", 12);
  EXPECT_EQ(MiniGameManager::MeasuredScore("catch"), 12);
  // Continued, and over again with more.
  MiniGameManager::RecordGameOver("catch", 17);
  EXPECT_EQ(MiniGameManager::CommitPendingScore("catch"), 17);
  EXPECT_EQ(PlayData::GetMiniGameTotalScore("catch"), 17);
  EXPECT_EQ(PlayData::GetMiniGameHighScore("catch"), 17);
  EXPECT_EQ(MiniGameManager::PendingScore("catch"), 0);
}

TEST_F(MiniGames, TheLastMilestoneIsPaidOnceWhereverItIsClaimed) {
  Start("island2");
  UseEvent(Event("winter", "frogHat"));
  const GameData& data = GameData::Instance();
  const MiniGameRewardData last = data.miniGameRewardDatas.back();
  PlayData::SetMiniGameTotalScore("catch", last.score);

  // The game-over screen shows the table's row, the selection screen the event's: one claim between them.
  const MiniGameRewardData shown = Manager()->RewardRows()[data.miniGameRewardDatas.size() - 1];
  EXPECT_TRUE(Manager()->ClaimReward(last, "catch"));
  EXPECT_FALSE(Manager()->ClaimReward(shown, "catch"));
  EXPECT_FALSE(Manager()->ClaimReward(last, "catch"));
}

TEST_F(MiniGames, TheRepeatingMilestoneRisesByItsStep) {
  Start("island2");
  const GameData& data = GameData::Instance();
  const int last = data.miniGameRewardDatas.back().score;
  const int step = data.miniGameRepeatScore;
  Save().SetMiniGameRepeatRewardCount(0);
  PlayData::SetMiniGameTotalScore("catch", last + step - 1);
  EXPECT_FALSE(Manager()->ClaimReward(data.repeatMiniGameRewardData, "catch"));
  PlayData::SetMiniGameTotalScore("catch", last + 2 * step);
  EXPECT_TRUE(Manager()->ClaimReward(data.repeatMiniGameRewardData, "catch"));
  EXPECT_EQ(MiniGameManager::RepeatThreshold(), last + 2 * step);
  EXPECT_TRUE(Manager()->ClaimReward(data.repeatMiniGameRewardData, "catch"));
  EXPECT_FALSE(Manager()->ClaimReward(data.repeatMiniGameRewardData, "catch"));
  EXPECT_EQ(Save().MiniGameRepeatRewardCount(), 2);
}

// A milestone row shows how far it has come by its bar alone: a count on it would stop at the row's size, as
// "30/30" for a total of 115, or fall short of it.
TEST_F(MiniGames, AMilestoneRowShowsTheBarAndNoCount) {
  Start("minigame");
  PlayData::SetMiniGameTotalScore("catch", 115);
  Play("tap \"Button (miniGame)\"\nuntil MiniGameSelectPopup 3\ntap rewardTab\nuntil rewardView 2\nwait 1");
  // The list opens at the first milestone ahead of the total, and shows those behind it when pulled down.
  const auto expectNoCount = [](const std::string& row) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(Sees(row + "/progressText"));
    EXPECT_EQ(TextOf(row + "/progressText"), "");
  };
  expectNoCount("MiniGame_catnip_200");
  Play("pull rewardScrollRect 0 -400 0.4\nwait 0.5");
  expectNoCount("MiniGame_churu_30");
  expectNoCount("MiniGame_gem_20");
}

// The first milestone ahead comes into view whole, not half under the totals over the list.
TEST_F(MiniGames, TheMilestoneAheadIsShownWhole) {
  Start("minigame");
  Play("tap \"Button (miniGame)\"\nuntil MiniGameSelectPopup 3\ntap rewardTab\nuntil rewardView 2\nwait 1");
  const Rect view = Sight::FindWidget("rewardScrollRect")->RequireComponent<Widget>()->ScreenRect();
  const Rect row = Sight::FindWidget("MiniGame_gem_20")->RequireComponent<Widget>()->ScreenRect();
  EXPECT_GE(row.y, view.y);
  EXPECT_LE(row.y + row.height, view.y + view.height);
}

TEST_F(MiniGames, LosingFocusDuringTheResumeCountdownKeepsThePlayPaused) {
  Start("island2", [](SaveData& save) { save.SetMiniGamePlayCount(2); });
  Play(
      "tap \"Button (miniGame)\"\nuntil MiniGameSelectPopup 3\ntap playButton\nuntil gameScreen 6\nwait 0.5\n"
      "tap pauseButton\nuntil MiniGamePausePopup 2\ntap continueButton\nuntil-gone MiniGamePausePopup "
      "2\nwait 1");
  const Ref<MiniGame> game = Manager()->CurrentMiniGame;
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->IsPaused());
  Background(1);
  // The countdown begun before would have ended by now.
  Wait(4);
  EXPECT_EQ(game->CurrGameState(), MiniGameState::Pause);
  EXPECT_TRUE(game->IsPaused());
  EXPECT_TRUE(Sees("MiniGamePausePopup"));
}

// The beach stands far out at sea for one play, with one of the player's cats in its paw glove, and leaves
// nothing behind: the island's camera gets its own lens back.
TEST_F(MiniGames, TheBeachIsThereForAPlayAndGoneAfterIt) {
  Start("island2", [](SaveData& save) { save.SetMiniGamePlayCount(2); });
  Play("tap \"Button (miniGame)\"\nuntil MiniGameSelectPopup 3\ntap playButton\nuntil gameScreen 6");
  const Ref<MiniGame> game = Manager()->CurrentMiniGame;
  ASSERT_TRUE(game);
  const Ref<SceneObject> beach = SceneObject::FindInScene("CatchStage");
  ASSERT_TRUE(beach);
  EXPECT_TRUE(beach->FindDescendant("catPawGlove"));
  EXPECT_TRUE(Camera::Main()->orthographic);
  // At the rules' own pace: a drop every two seconds until the first level-up.
  ASSERT_TRUE(game.As<MiniGameCatch>());
  EXPECT_FLOAT_EQ(game.As<MiniGameCatch>()->Pace().dropInterval, 2);
  EXPECT_NEAR(game.As<MiniGameCatch>()->Pace().Faster(CatchSettings{}).Faster(CatchSettings{}).dropInterval,
              1.28f, 1e-5);

  game->ExitGame();
  Wait(1);
  EXPECT_FALSE(beach);
  EXPECT_FALSE(Camera::Main()->orthographic);
  EXPECT_TRUE(Sees("MiniGameSelectPopup"));
}

// A game of its own, on the winter event's day, for a test that plays more than one.
class OwnGame : public GameFixture {
 public:
  explicit OwnGame(const std::string& size = "") {
    options["--now"] = "2027-01-10 12:00:00";
    if (!size.empty()) options["--size"] = size;
    Start("minigame");
  }
  void TestBody() override {}
  using GameFixture::Play;

  // One play after a look at the cats, whose dressed portraits only a run that draws films: each launch as it
  // appears on the beach, treat or junk, and where its flight begins.
  std::vector<std::string> Launches() {
    Play(
        "tap \"Button (cat)\"\nuntil CatsPopup 5\nwait 1\nback\nuntil-gone CatsPopup 3\nwait 1\n"
        "tap \"Button (miniGame)\"\nuntil MiniGameSelectPopup 3\ntap playButton\nuntil gameScreen 6");
    std::vector<std::string> launches;
    std::vector<Ref<SceneObject>> flying;
    static_cast<void>(WaitUntil(20, [&] {
      const Ref<SceneObject> beach = SceneObject::FindInScene("CatchStage");
      if (!beach) return true;
      std::vector<Ref<SceneObject>> now;
      for (const Ref<SceneObject>& flyer : beach->children()) {
        if ((flyer->name() != "treat" && flyer->name() != "junk") || !flyer->activeSelf()) continue;
        now.push_back(flyer);
        if (std::ranges::find(flying, flyer) != flying.end()) continue;
        const Vec3 at = flyer->localPosition();
        launches.push_back(flyer->name() + " from " + std::to_string(std::lround(at.x * 10)) + "," +
                           std::to_string(std::lround(at.y * 10)));
      }
      flying = std::move(now);
      return false;
    }));
    return launches;
  }
};

// Drawing a portrait makes a stand-in cat, like any cat; its dice must not be the game's.
TEST(CatchDrops, ASeedThrowsTheSameWhetherOrNotTheGameDraws) {
  QtApplication::Ensure();
  const std::vector<std::string> plain = OwnGame().Launches();
  std::vector<std::string> drawn;
  {
    OwnGame game;
    if (!Renderer::Instance().UseOwnContext()) GTEST_SKIP() << "There is no OpenGL without a display.";
    drawn = game.Launches();
    Renderer::Instance().ReleaseGraphics();
  }
  EXPECT_GE(plain.size(), 4U);
  EXPECT_EQ(drawn, plain);
}

// The balloon that points past the rows to the last milestone lies over none of them, on a phone and a
// tablet.
TEST(MiniGameRewards, TheLastMilestonesBalloonLiesOverNoRow) {
  for (const char* size : {"540x960", "768x1024"}) {
    OwnGame game(size);
    game.Play(
        "tap \"Button (miniGame)\"\nuntil MiniGameSelectPopup 3\ntap rewardTab\nuntil lastItemBalloon 3");
    const Rect balloon = Sight::Find("lastItemBalloon")->RequireComponent<Widget>()->ScreenRect();
    const Rect rows = Sight::Find("rewardScrollRect")->RequireComponent<Widget>()->ScreenRect();
    const bool apart = balloon.y >= rows.y + rows.height || balloon.y + balloon.height <= rows.y ||
                       balloon.x >= rows.x + rows.width || balloon.x + balloon.width <= rows.x;
    EXPECT_TRUE(apart) << size;
  }
}

TEST(CatchPace, SpeedsUpToItsBounds) {
  const CatchSettings settings;
  CatchPace pace{settings.defaultSpeed, settings.defaultInterval};
  pace = pace.Faster(settings);
  EXPECT_NEAR(pace.gameSpeed, 0.36f, 1e-5);
  EXPECT_NEAR(pace.dropInterval, 1.6f, 1e-5);
  for (int i = 1; i < 7; ++i) pace = pace.Faster(settings);
  EXPECT_FLOAT_EQ(pace.dropInterval, 0.5f);
  EXPECT_LT(pace.gameSpeed, 3);
  for (int i = 7; i < 13; ++i) pace = pace.Faster(settings);
  EXPECT_FLOAT_EQ(pace.gameSpeed, 3);
}

}  // namespace
}  // namespace pt
