// The visit's own bookkeeping, without an island: the mode and whose island it is, the log of what was sent
// on the island being left, and a way home that waits for the hearts still to be sent.

#include "foundation/player/PlayData.h"
#include "online/OnlineGame.h"
#include "social/SNGManager.h"

namespace pt {
namespace {

class Visit : public OnlineGame {
 protected:
  void SetUp() override {
    Start(SaveText(10, 100));
    SNGManager::SngOn() = true;
    SNGManager::CreateWithoutTemplate(SceneObject::Create("Social"));
    manager = SNGManager::Instance();
    Wait(0.2);
  }
  void TearDown() override { SNGManager::sngMode() = SaveData::DataType::MyData; }

  Ref<SNGManager> manager;
};

TEST_F(Visit, TheModeTellsWhoseIslandItIsAndAHopKeepsTheGoldEarnedThere) {
  FriendInfo bea;
  bea.uid = "bea-uid";
  bea.nickname = "Bea";
  EXPECT_TRUE(SNGManager::IsMyData());
  EXPECT_EQ(SNGManager::FriendUid(), "");
  manager->getGoldAtFriendIsland = 5;
  manager->SetSNGMode(SaveData::DataType::FriendData, bea);
  EXPECT_FALSE(SNGManager::IsMyData());
  EXPECT_EQ(SNGManager::FriendUid(), "bea-uid");
  EXPECT_EQ(manager->getGoldAtFriendIsland, 0);
  manager->getGoldAtFriendIsland = 7;
  FriendInfo cid = bea;
  cid.uid = "cid-uid";
  manager->SetSNGMode(SaveData::DataType::FriendData, cid);
  EXPECT_EQ(manager->getGoldAtFriendIsland, 7);
  manager->SetSNGMode(SaveData::DataType::MyData, std::nullopt);
  EXPECT_TRUE(SNGManager::IsMyData());
  EXPECT_FALSE(SNGManager::visitFriendInfo());
}

TEST_F(Visit, LeavingLogsWhatWasSentByItsBand) {
  const std::pair<int, const char*> bands[] = {{10, "sng_cat_send_heart_1to10"},
                                               {11, "sng_cat_send_heart_10"},
                                               {50, "sng_cat_send_heart_40"},
                                               {51, "sng_cat_send_heart_50_over"}};
  for (const auto& [hearts, event] : bands) {
    const size_t before = Events(event).size();
    manager->sendHeartCountOnThisIsland = hearts;
    manager->SendLogByLeavingIsland();
    EXPECT_EQ(Events(event).size(), before + 1) << hearts;
    EXPECT_EQ(manager->sendHeartCountOnThisIsland, 0);
  }
  const size_t logged = Events("sng_cat_send_reply_1to10").size();
  manager->SendLogByLeavingIsland();
  EXPECT_EQ(Events("sng_cat_send_reply_1to10").size(), logged);
}

TEST_F(Visit, TheWayHomeWaitsForQueuedHearts) {
  manager->reservedGiveHeartFriendActionList.push_back({});
  manager->ComebackHome();
  EXPECT_FALSE(manager->reservedComebackHome);
  manager->reservedGiveHeartFriendActionList.clear();
  manager->ComebackHome();
  EXPECT_TRUE(manager->reservedComebackHome);
}

// A heart given within a second of the last send waits for the next write, but it is given at once: the cat's
// count includes it. A write that then fails takes it off the island again.
TEST_F(Visit, AQueuedHeartIsOnTheIslandAtOnceAndLeavesItWhenItsWriteFails) {
  const auto hearts = [this] {
    return std::ranges::count_if(manager->friendActionOfFriend, [](const auto& action) {
      return action && action->actionType == FriendActionType::GiveHeartToIslandCat &&
             action->value3 == "burmese";
    });
  };
  // An owner no write can reach.
  FriendInfo owner;
  owner.uid = "no/such/player";
  manager->SetSNGMode(SaveData::DataType::FriendData, owner);
  const std::string unreachable = owner.uid;
  manager->cooldownCheckerGiveHeart.Reset(1);
  bool paid = false;
  manager->ReserveGiveHeartOnIslandCat(unreachable, "", "2025-06-11", "burmese", "", false,
                                       {this, [&](const std::shared_ptr<FriendAction>&) { paid = true; }},
                                       {});
  EXPECT_TRUE(paid);
  EXPECT_EQ(hearts(), 1);
  Wait(1.5);
  EXPECT_FALSE(manager->HasReservedHearts());
  EXPECT_EQ(hearts(), 0);
}

}  // namespace
}  // namespace pt
