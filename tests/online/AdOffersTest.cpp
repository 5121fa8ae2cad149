#include <gmock/gmock.h>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/MarinaSlotData.h"
#include "platform/base/Clock.h"
#include "support/GameFixture.h"
#include "world/airplane/AirplaneManager.h"

namespace pt {
namespace {

using testing::ElementsAre;

class AdOffers : public GameFixture {
 protected:
  // What offers something for an ad on the island and the HUD.
  static std::vector<std::string> AdOffersSeen() {
    std::vector<std::string> seen;
    const std::pair<const char*, const char*> signs[] = {
        {"GoldBuffBtn", "gold buff"},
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

// A player a quarter of an hour in, with the marina searching, and again after an hour away: one ad offer at
// a time, the most pressing, each in one place only, and the gold buff once nothing else is offered.
TEST_F(AdOffers, OnlyOneIsMadeAtATimeAcrossARestart) {
  Start("island1_ready");
  Wait(2);
  EXPECT_THAT(AdOffersSeen(), ElementsAre("gold buff"));
  SearchForVisitors(PlayData::MyData());
  Wait(2);
  EXPECT_THAT(AdOffersSeen(), ElementsAre("marina skip"));

  Restart(3600);
  Play("until OfflineRewardPopup 3\nback\ndismiss notices\nwait 2");
  EXPECT_THAT(AdOffersSeen(), ElementsAre("offline gold"));
  AirplaneManager::Instance()->StartLoop();
  Wait(2);
  EXPECT_THAT(AdOffersSeen(), ElementsAre("offline gold"));

  // Each waits its turn.
  PlayData::AddAdTicket(1);
  Play(
      "tap offlineRewardButton\nwait 0.5\ntap confirmButton\nuntil-gone offlineRewardButton 2\nhome\nwait 1");
  EXPECT_THAT(AdOffersSeen(), ElementsAre("airplane"));
  Play("until-gone selectAirplaneButton 90\nwait 2");
  EXPECT_THAT(AdOffersSeen(), ElementsAre("marina skip"));
}

}  // namespace
}  // namespace pt
