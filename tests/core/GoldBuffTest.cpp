#include "core/gold_buff/GoldBuffManager.h"
#include "foundation/player/PlayData.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

class GoldBuff : public GameFixture {
 protected:
  void StartWithTickets(int count) {
    Start("island1");
    PlayData::AddAdTicket(count - Tickets());
  }

  static int Tickets() { return PlayData::AdTicketData()->value; }
  static float Bonus(const std::string& key = "sunbed") { return GoldBuffManager::GetGoldBuffBonus(key); }
};

TEST_F(GoldBuff, AnAdDoublesTheIncomeForFiveMinutesEvenAcrossARestart) {
  StartWithTickets(0);
  Play("tap GoldBuffBtn\nuntil goldBuffIcon 10\nwait 1.1");
  EXPECT_EQ(Bonus(), 2);
  EXPECT_FALSE(Sees("GoldBuffBtn"));

  Restart(170);
  EXPECT_EQ(Bonus(), 2);
  // The buff's button comes back when it is over, once the offline gold offered after the absence is let go.
  Play("background 120\nwait 1\nuntil goldBuffIcon 0");
  PlayData::MyData().SetAdditionalRewardGold(0);
  Play("until GoldBuffBtn 6\nwait 1.1");
  EXPECT_EQ(Bonus(), 1);
}

TEST_F(GoldBuff, ATicketIsNotSpentOffline) {
  StartWithTickets(1);
  Play("tap GoldBuffBtn\nnetwork off\ntap confirmButton\nuntil AlertPopup 1");
  EXPECT_EQ(Tickets(), 1);
  Play("back\nnetwork on\ntap GoldBuffBtn\ntap confirmButton\nuntil goldBuffIcon 2");
  EXPECT_EQ(Tickets(), 0);
}

TEST_F(GoldBuff, AFriendsHelpMultipliesWithItAtOneFacility) {
  Start("island1");
  GoldBuffManager::StartFacilityHelpBuff("sunbed", "Mina");
  GoldBuffManager::Instance()->StartGoldBuff();
  Wait(1.1);
  EXPECT_FLOAT_EQ(Bonus("sunbed"), 2.4f);
  EXPECT_FLOAT_EQ(Bonus("scratcher"), 2);
  EXPECT_EQ(GoldBuffManager::GetFacilityHelpBuffData("sunbed").nickname, "Mina");
  Background(1200);
  EXPECT_FALSE(GoldBuffManager::GetFacilityHelpBuffData("sunbed").running);
}

// No buff runs longer than the longest that a decoration makes: an end further off, as a damaged save or a
// clock far ahead leaves it, is no buff at all.
TEST_F(GoldBuff, AnEndBeyondAnyBuffIsNone) {
  Start("island1", [](SaveData& save) { save.SetGoldBuffEndDate("9999-12-31 00:00:00"); });
  EXPECT_FALSE(GoldBuffManager::Instance()->IsGoldBuff());
  EXPECT_EQ(Bonus(), 1);
}

}  // namespace
}  // namespace pt
