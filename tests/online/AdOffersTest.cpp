#include <gmock/gmock.h>

#include "foundation/catalogue/GameData.h"
#include "platform/base/Clock.h"
#include "support/GameFixture.h"
#include "world/airplane/AirplaneManager.h"
#include "world/marina/MarinaSlotData.h"

namespace pt {
namespace {

using testing::ElementsAre;

class AdOffers : public GameFixture {
 protected:
  // What offers something for an ad on the island and the HUD, besides the gold buff's button, which is
  // always there.
  static std::vector<std::string> PassingOffers() {
    std::vector<std::string> seen;
    const std::pair<const char*, const char*> signs[] = {
        {"offlineRewardButton", "offline gold"},
        {"selectAirplaneButton", "airplane"},
        {"marinaButton/notiIcon/canSkip", "marina skip"},
        {"marinaBalloon/notiIcon/canSkip", "marina skip over the pier"},
    };
    for (const auto& [name, offer] : signs) {
      if (Sees(name)) seen.emplace_back(offer);
    }
    return seen;
  }

  // Every slot searching, with two hours to go.
  static void SearchForVisitors(SaveData& save) {
    const DateTime now = Clock::UtcNow();
    for (const auto& slot : save.CatVisits()) {
      slot->phase = CatVisitPhase::OnGoing;
      slot->grade = Grade::Normal;
      slot->catKey = "ashort";
      slot->rewardItemKey = "visitCatRewardNormal";
      slot->startDate = now.ToString(GameData::DateTimeFormat);
      slot->finishDate = now.AddHours(2).ToString(GameData::DateTimeFormat);
    }
  }
};

// A player a quarter of an hour in, with the marina searching, and again after an hour away: the gold buff's
// button and one offer that comes and goes, the most pressing, and each offer in one place only.
TEST_F(AdOffers, OnlyOneThatComesAndGoesIsMadeAtATimeAcrossARestart) {
  Start("island1_ready", SearchForVisitors);
  Wait(2);
  EXPECT_TRUE(Sees("GoldBuffBtn"));
  EXPECT_THAT(PassingOffers(), ElementsAre("marina skip"));

  Restart(3600);
  Play("until OfflineRewardPopup 3\nback\ndismiss notices\nwait 2");
  EXPECT_THAT(PassingOffers(), ElementsAre("offline gold"));
  AirplaneManager::Instance()->StartLoop();
  Wait(2);
  EXPECT_THAT(PassingOffers(), ElementsAre("offline gold"));

  // Each waits its turn.
  PlayData::AddAdTicket(1);
  Play(
      "tap offlineRewardButton\nwait 0.5\ntap confirmButton\nuntil-gone offlineRewardButton 2\nhome\nwait 1");
  EXPECT_THAT(PassingOffers(), ElementsAre("airplane"));
  Play("until-gone selectAirplaneButton 90\nwait 2");
  EXPECT_THAT(PassingOffers(), ElementsAre("marina skip"));
}

}  // namespace
}  // namespace pt
