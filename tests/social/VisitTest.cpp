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

}  // namespace
}  // namespace pt
