/*
 * Runs the game through the starts and ends of two holidays on a simulated clock and checks the
 * bells and the sky. StartOn puts the date into the options before Start and then lets two seconds
 * pass. From there the tests move time on, with Background for time away and wait for time in
 * play, so a holiday begins or ends while the game is running.
 */
#include "quests/events/HalloweenEventManager.h"
#include "quests/events/XmasEventManager.h"
#include "support/GameFixture.h"
#include "world/environment/EnvironmentManager.h"

namespace pt {
namespace {

class Holidays : public GameFixture {
 protected:
  void StartOn(const char* utc) {
    options["--now"] = utc;
    Start("island1");
    Wait(2);
  }

  static bool IsHalloweenSky() { return EnvironmentManager::Instance()->IsHalloweenSky(); }
};

// The bell comes with the date, also while the game runs, and rings when it does.
TEST_F(Holidays, TheChristmasBellRingsOnTheTwoDaysOnly) {
  StartOn("2031-12-23 23:58:00");
  EXPECT_FALSE(Sees("bellBtn"));
  // Three minutes away take the clock from 23:58 on the 23rd past midnight into the 24th.
  Background(180);
  Play("until OfflineRewardPopup 3\nback\ndismiss notices\nuntil bellBtn 2\ntap bellBtn\nwait 1");
  const float tune = XmasEventManager::Instance()->waitTime;
  ASSERT_GT(tune, 10);
  EXPECT_FALSE(Sees("bellBtn")) << "while its tune plays";
  Wait(tune);
  EXPECT_TRUE(Sees("bellBtn"));

  // Two full days from just after midnight on the 24th end on the 26th.
  Background(2 * 24 * 3600);
  Play("wait 1");
  EXPECT_FALSE(Sees("bellBtn"));
}

TEST_F(Holidays, HalloweenSwitchesItsSkyWhileItsPeriodRunsAndRevertsItAtTheEnd) {
  StartOn("2027-10-31 23:50:00");
  Play("until bellOnBtn 3\ntap bellOnBtn\nuntil bellOffBtn 2\nwait 1");
  EXPECT_TRUE(IsHalloweenSky());

  // A photo hides the bells; afterwards they take taps again.
  HalloweenEventManager::Instance()->Hide();
  HalloweenEventManager::Instance()->Show();
  Play("wait 1\ntap bellOffBtn\nuntil bellOnBtn 2\nwait 1");
  EXPECT_FALSE(IsHalloweenSky());

  // The sky is switched on again so that the end of the period has something to revert. No bell is
  // tapped after this, and ten minutes on from 23:50 lie past midnight.
  Play("tap bellOnBtn\nwait 1");
  EXPECT_TRUE(IsHalloweenSky());
  // The period ends at midnight.
  Play("wait 600");
  EXPECT_FALSE(IsHalloweenSky());
  EXPECT_FALSE(HalloweenEventManager::Instance());
  EXPECT_FALSE(Sees("bellOnBtn"));
}

TEST_F(Holidays, NoHalloweenOutsideItsPeriod) {
  StartOn("2027-11-02 12:00:00");
  Wait(2);
  EXPECT_FALSE(HalloweenEventManager::Instance());
  EXPECT_FALSE(Sees("bellOnBtn"));
}

}  // namespace
}  // namespace pt
