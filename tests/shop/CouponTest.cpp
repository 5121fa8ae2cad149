/*
 * Tests coupons from the typed code to the payout: how a code is cleaned and turned into a key,
 * how a coupon's node becomes a reward, and that two answers for one code pay once. The reward
 * tests read nodes written here as JSON; the last test runs the game, opens the popup and compares
 * the player's gems before and after.
 */
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "shop/coupons/CouponData.h"
#include "shop/coupons/CouponPopup.h"
#include "support/GameFixture.h"
#include "support/PlayerTest.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

TEST(CouponCodes, AreLookedUpCleanedAndAsOneKey) {
  struct Case {
    std::string typed;
    std::string code;
    std::string key;
  };
  const std::string fifty(50, 'k');
  // Cleaning lowers the letters, drops marks such as - . / ! ? and keeps blanks, quotes and
  // backslashes, which the key then holds percent-encoded. The last code is cut from 50 letters to
  // 40, and one made only of dropped marks comes out empty.
  for (const Case& c :
       {Case{"Spring-Paws ", "springpaws ", "springpaws%20"}, Case{"../coupon3", "coupon3", "coupon3"},
        Case{"ab\"c\\d/e", "ab\"c\\de", "ab%22c%5Cde"}, Case{"ねこ", "ねこ", "%E3%81%AD%E3%81%93"},
        Case{"!?-..", "", ""}, Case{fifty + "-x", std::string(40, 'k'), std::string(40, 'k')}}) {
    const std::string code = CouponData::Normalize(c.typed);
    EXPECT_EQ(code, c.code) << c.typed;
    EXPECT_EQ(CouponData::PathSegment(code), c.key) << c.typed;
  }
}

class Coupons : public PlayerTest {};

// A name without # counts as 1, so the doll comes to 3 + 1 = 4 and the rabbit to 1 + 2 = 3. The
// gem field gives 100, and the two gem_s in "r" add nothing to it.
TEST_F(Coupons, AddTheCountsOfAKeyThatComesTwiceAndLetTheirGemsDecide) {
  const CouponData coupon = CouponData::FromNode(Json::Parse(
      R"({"gem": 100, "r": "gem_s, gem_s", "i": "fishDoll_blue#3,fishDoll_blue", "c": "rabbit,rabbit#2"})"));
  const auto reward = coupon.GetReward();
  EXPECT_EQ(reward->gem, 100);
  EXPECT_EQ(reward->invenItemDic.At("fishDoll_blue"), 4);
  EXPECT_EQ(reward->costumeDic.At("rabbit"), 3);
  EXPECT_FALSE(coupon.t.has_value());
  EXPECT_THROW(CouponData::FromNode(Json::Parse("[1]")), JsonError);
}

// Operators' records count on these: 0 gives nothing and a negative count takes away. Only a decoration,
// whose stored stack could then be placed for ever, leaves such an entry out.
TEST_F(Coupons, TakeItemAndCostumeCountsBelowOneAsWritten) {
  const CouponData coupon = CouponData::FromNode(Json::Parse(
      R"({"i": "fishDoll_blue#0, feather_blue#-2", "c": "rabbit#-1", "d": "[cherryBlossom]cushion#0"})"));
  const auto reward = coupon.GetReward();
  EXPECT_EQ(reward->invenItemDic.At("fishDoll_blue"), 0);
  EXPECT_EQ(reward->invenItemDic.At("feather_blue"), -2);
  EXPECT_EQ(reward->costumeDic.At("rabbit"), -1);
  EXPECT_FALSE(reward->decoDic.Contains("[cherryBlossom]cushion"));
}

class CouponScreen : public GameFixture {};

// Two presses of confirm send two requests; whichever answer comes second finds the coupon used.
TEST_F(CouponScreen, PaysACouponOnceThoughTwoAnswersCome) {
  Start("island1");
  Wait(6);
  PopupManager::Instance()->OpenCouponPopup();
  Wait(1);
  const Ref<CouponPopup> screen = FindOfType<CouponPopup>(Search::All);
  ASSERT_TRUE(screen);
  const CouponData coupon = CouponData::FromNode(Json::Parse(R"({"gem": 100})"));
  // The player may already own gems, so the payout is measured against this number.
  const int gems = PlayData::Gems().Value();
  screen->ValidateCoupon("springpaws", coupon);
  screen->ValidateCoupon("springpaws", coupon);
  EXPECT_EQ(PlayData::Gems().Value(), gems + 100);
  // The code is recorded once, which matches the single payout.
  EXPECT_EQ(std::ranges::count(PlayData::MyData().Coupons(), "springpaws"), 1);
}

}  // namespace
}  // namespace pt
