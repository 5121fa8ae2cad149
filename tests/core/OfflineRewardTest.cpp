/*
 * Checks the gold paid for time spent away: how much, how often, and under which conditions.
 * Absences are made with Background or Restart, and the reward is compared with what the island's
 * facilities earn without bonuses over the paid seconds. The tolerances are seconds of that same
 * income, because the island goes on earning while a test waits.
 */
#include "core/gold_buff/GoldBuffManager.h"
#include "support/GameFixture.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

class OfflineReward : public GameFixture {
 protected:
  void SetUp() override {
    Start("island1");
    Wait(0.5);
  }

  static double Earning(double seconds) {
    return FacilityManager::GetElapseTimeGoldEarningWithoutBonus(seconds);
  }
  static double LastReward() { return PlayData::MyData().AdditionalRewardGold(); }
};

TEST_F(OfflineReward, PaysThreeQuartersOfTheTimeAwayUpToFourHours) {
  // 600 seconds at three quarters make 450. 36000 seconds are first cut to four hours, 14400,
  // which make 10800. Two minutes are too short to pay at all.
  const std::pair<float, double> cases[] = {{120, 0}, {600, 450}, {36000, 10800}};
  for (const auto& [away, paidSeconds] : cases) {
    const double before = PlayData::Golds().Value();
    Background(away);
    Wait(0.5);
    EXPECT_NEAR(LastReward(), Earning(paidSeconds), Earning(2)) << away;
    // The island pays on meanwhile.
    EXPECT_NEAR(PlayData::Golds().Value() - before, LastReward(), Earning(15)) << away;
    ASSERT_EQ(Sees("OfflineRewardPopup"), paidSeconds > 0);
    if (paidSeconds > 0) Back();
  }
}

TEST_F(OfflineReward, PaysOnceAcrossRestarts) {
  Restart(600);
  Play("until OfflineRewardPopup 2");
  const double paid = PlayData::Golds().Value();
  Restart();
  Wait(1);
  EXPECT_FALSE(Sees("OfflineRewardPopup"));
  // A second payment would add about 450 seconds of income, far outside this tolerance of 20.
  EXPECT_NEAR(PlayData::Golds().Value(), paid, Earning(20));
}

TEST_F(OfflineReward, WaitsForTheNetworkAndIgnoresTheGoldBuff) {
  GoldBuffManager::Instance()->StartGoldBuff();
  Wait(1.5);
  Play("network off\nbackground 240\nwait 2");
  EXPECT_EQ(LastReward(), 0);
  Play("network on\nuntil OfflineRewardPopup 2");
  // 183 is three quarters of 244: the 240 seconds in the background and a few more until the
  // payment. Had the running buff counted, the reward would be far above this.
  EXPECT_NEAR(LastReward(), Earning(183), Earning(3));
}

TEST_F(OfflineReward, CanBeTakenOnceMoreFromTheHud) {
  PlayData::AddAdTicket(1);
  const int tickets = PlayData::AdTicketData()->value;
  Play(
      "background 3600\nuntil OfflineRewardPopup 2\nback\ndismiss notices\nuntil offlineRewardButton 3\nwait "
      "1");
  // The balance already holds the first payment, so taking the offer adds the same reward a second
  // time, at the price of one ticket.
  const double expected = PlayData::Golds().Value() + LastReward();
  Play("tap offlineRewardButton\nwait 0.5\ntap confirmButton\nuntil-gone offlineRewardButton 2");
  EXPECT_NEAR(PlayData::Golds().Value(), expected, Earning(15));
  EXPECT_EQ(PlayData::AdTicketData()->value, tickets - 1);
}

}  // namespace
}  // namespace pt
