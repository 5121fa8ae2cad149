/*
 * Exercises reward boxes at catalogue level: how rewards merge, how RewardBoxData::Find rolls a
 * random box, and when a prize is announced. The random cases call Find thousands of times and
 * compare shares against margins wide enough for chance. Rate-up events reach the rolls through
 * the ShopManager that a test adds.
 */
#include <map>

#include "shop/ShopManager.h"
#include "shop/rewards/RewardList.h"
#include "social_screens/chat/UserChatManager.h"
#include "support/PlayerTest.h"

namespace pt {

namespace {

using testing::ElementsAre;

class RewardBoxDataTest : public SmallCatalogueTest {
 protected:
  static constexpr int Rolls = 2000;

  static double ShareOf(const std::string& item, std::string_view box, std::string_view rateUpCat) {
    int hits = 0;
    // Find runs inside the loop because every call is a new roll; a reward kept from outside would
    // give a share of 0 or 1.
    for (int i = 0; i < Rolls; ++i) hits += RewardBoxData::Find(box, rateUpCat)->invenItemDic.Contains(item);
    return static_cast<double>(hits) / Rolls;
  }
};

TEST_F(RewardBoxDataTest, RewardsAddUpAndListEachThingOnce) {
  RewardBoxData sum;
  sum.churu = 5;
  sum.seasonEventPass = 1;
  sum.AddInvenItem("churu", 3);
  RewardList::AddRewards(sum, "gift#2, gift#0");
  // Adding the box to itself doubles amounts, so churu ends at (5 + 3) * 2 = 16, while the recipe
  // and the season pass stay at 1.
  sum += sum;

  const KeyAndCount items = sum.AllItems();
  EXPECT_THAT(items.Keys(),
              ElementsAre("churu", "bell", "goldSecond", "gem", "decoRecipe@[cherryBlossom]cushion",
                          "adTicket", "catnip", "skein", "seasonEventPass", "seasonEventPoint", "sandGlass"));
  EXPECT_THAT(items.Values(), ElementsAre(16, 8, 0, 20, 1, 0, 0, 0, 1, 0, 0));
  EXPECT_EQ(RewardBoxData::Find("gift")->decoRecipe.size(), 1u);
}

TEST_F(RewardBoxDataTest, EachLookupRollsItsOwnCopy) {
  std::map<int, int> timesByTreats;
  for (int i = 0; i < Rolls; ++i) {
    const auto reward = RewardBoxData::Find("mixedBox");
    ASSERT_EQ(reward->goldSecond, reward->churu == 0 ? 60 : 0);
    ++timesByTreats[reward->churu];
  }
  // 500 hits are expected with a standard deviation of about 19, so 80 either way is roughly four
  // deviations.
  const auto aQuarter = testing::AllOf(testing::Gt(420), testing::Lt(580));
  using testing::Pair;
  EXPECT_THAT(timesByTreats,
              ElementsAre(Pair(0, aQuarter), Pair(3, aQuarter), Pair(4, aQuarter), Pair(5, aQuarter)));
  EXPECT_EQ(RandomBoxData::GetProbability("mixed", RandomItems::gold), 0.25f);
  EXPECT_EQ(RewardBoxData::Find("fullBox")->invenItemDic.At("feather"), 30);
}

TEST_F(RewardBoxDataTest, ARateUpRaisesTheFavouriteAndNeverHidesIt) {
  const auto event = std::make_shared<EventRateUpCatInfo>();
  event->id = "ashort";
  event->mod = 2;
  EXPECT_NEAR(ShareOf("ball", "itemBox", "ashort"), 0.25, 0.04);
  AddManager<ShopManager>()->eventRateUpCatInfos = {event};
  EXPECT_NEAR(ShareOf("ball", "itemBox", "ashort"), 0.5, 0.04);
  // The manager shares this object, so the change applies at once. 0.25 times 9 passes 1, and the
  // item then comes in every roll.
  event->mod = 9;
  EXPECT_EQ(ShareOf("ball", "itemBox", "ashort"), 1);

  event->id = "bobTail";
  event->mod = 0.5f;
  EXPECT_EQ(ShareOf("feather", "fullBox", "bobTail"), 1) << "a pool of one";
}

TEST_F(RewardBoxDataTest, OnlyAGrantedPartIsAnnounced) {
  // Without its manager, analytics names each event in a warning.
  UserChatManager::CreateWithoutTemplate(nullptr);
  RewardBoxData won;
  // Rolling and merging log nothing; the announcement comes with AddReward.
  won += *RewardBoxData::Find("crownBox");
  EXPECT_EQ(LogWatch::Count("announce_log_event"), 0);
  PlayData::AddReward(won, "test");
  EXPECT_EQ(LogWatch::Count("announce_log_event"), 1);
}

}  // namespace

}  // namespace pt
