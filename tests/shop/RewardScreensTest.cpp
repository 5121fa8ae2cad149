#include "core/gold_buff/GoldBuffManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/numbers/Numbers.h"
#include "inventory/items/InvenItemList.h"
#include "platform/input/Screen.h"
#include "platform/scene/Templates.h"
#include "playtest/Sight.h"
#include "shop/rewards/RewardBoxList.h"
#include "shop/rewards/RewardViewer.h"
#include "support/GameFixture.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

using Reward = std::shared_ptr<RewardBoxData>;

Reward Make(const std::function<void(RewardBoxData&)>& fill) {
  auto reward = std::make_shared<RewardBoxData>();
  fill(*reward);
  return reward;
}

std::string IncomeOf(int seconds) {
  return Numbers::NumberFormat(FacilityManager::GetElapseTimeGoldEarningWithoutBonus(seconds));
}

class RewardScreens : public GameFixture {
 protected:
  void SetUp() override { Start("island2"); }
  static Ref<PopupManager> popups() { return PopupManager::Instance(); }
  void Press(const std::string& name) {
    Tap(name);
    Wait(0.5f);
  }
  // Taps the screen's OK twice in a quick row, where it stands now, as an impatient player does.
  void TapNextTwice() {
    const Vec2 ok = Sight::Find("nextButton")->RequireComponent<Widget>()->ScreenPosition();
    const std::string at = std::to_string(static_cast<int>(ok.x)) + " " +
                           std::to_string(static_cast<int>(Screen::Height() - ok.y));
    Play("tap-at " + at + "\nwait 0.05\ntap-at " + at);
  }
};

TEST_F(RewardScreens, ShowsOneThingAtATimeAndCannotBeBackedOutOf) {
  int closed = 0;
  const Reward reward = Make([](RewardBoxData& r) {
    r.gold = 50;
    r.goldSecond = 300;
    r.gem = 1200000;
    r.AddInvenItem("snack_steak", 3);
  });
  const int gems = PlayData::Gems().Value();
  popups()->ShowRewards(reward, Unowned{[&closed] { ++closed; }});
  Wait(0.5f);
  Back();
  Wait(0.5f);
  EXPECT_EQ(TextOf("amountText"), "x 50");
  Press("nextButton");
  EXPECT_TRUE(Sees("specialGradeEffectGroup"));
  Wait(2);
  EXPECT_EQ(TextOf("amountText"), "x 3");
  EXPECT_TRUE(Sees("catBalloon"));
  Press("nextButton");
  EXPECT_EQ(TextOf("amountText"), "x " + IncomeOf(300));
  Press("nextButton");
  EXPECT_EQ(TextOf("amountText"), "x 1200000");
  EXPECT_EQ(closed, 0);
  Press("nextButton");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(popups()->IsRewardPopupOpen());
  EXPECT_EQ(PlayData::Gems().Value(), gems);

  // Nothing to show still tells the caller.
  for (const Reward& nothing : {Reward(), std::make_shared<RewardBoxData>()}) {
    popups()->ShowRewards(nothing, Unowned{[&closed] { ++closed; }});
    EXPECT_FALSE(popups()->IsRewardPopupOpen());
  }
  EXPECT_EQ(closed, 3);
}

TEST_F(RewardScreens, LuckyBoxesComeByCourierAndEndInAGrid) {
  const Reward box = Make([](RewardBoxData& r) {
    r.boxOpen = true;
    r.churu = 50;
  });
  popups()->ShowRewards({box, box, box}, {}, true, true);
  Wait(6);
  EXPECT_TRUE(Sees("boxOpenGroup"));
  Wait(1);
  Press("nextButton");
  Press("nextButton");
  Press("exitButton");
  EXPECT_EQ(FindOfType<RewardBoxList>()->GetList().size(), 3u);
  Press("exitButton");
  EXPECT_FALSE(popups()->IsRewardPopupOpen());
}

// A tap meant for the announcement of a special prize, or a second one on its heels, never carries the prize
// away unseen: it stays until a tap made once it is there.
TEST_F(RewardScreens, ASpecialPrizeOfALuckyBoxIsShownWhateverTheTapsBeforeIt) {
  const Reward draw = Make([](RewardBoxData& r) { r.AddInvenItem("milk_vanilla", 4); });
  popups()->ShowRewards({draw}, {}, true, true);
  Wait(0.5f);
  ASSERT_TRUE(Sees("specialGradeEffectGroup"));
  TapNextTwice();
  Wait(0.5f);
  EXPECT_TRUE(popups()->IsRewardPopupOpen());
  EXPECT_EQ(TextOf("amountText"), "x 4");
  Press("exitButton");
  EXPECT_FALSE(popups()->IsRewardPopupOpen());
}

// So is any prize out of a box, when the tap that cuts the courier short comes twice.
TEST_F(RewardScreens, APrizeOutOfABoxIsShownWhateverTheTapsBeforeIt) {
  const Reward box = Make([](RewardBoxData& r) {
    r.boxOpen = true;
    r.AddInvenItem("catGrass_mint", 30);
  });
  popups()->ShowRewards({box}, {}, true, true);
  Wait(1);
  ASSERT_TRUE(Sees("boxOpenGroup"));
  TapNextTwice();
  Wait(0.5f);
  EXPECT_TRUE(popups()->IsRewardPopupOpen());
  EXPECT_EQ(TextOf("amountText"), "x 30");
  Press("exitButton");
  EXPECT_FALSE(popups()->IsRewardPopupOpen());
}

TEST_F(RewardScreens, TheViewerPicksTheLeadingEntry) {
  const auto viewer =
      Templates::Instantiate<RewardViewer>("kit/RewardViewer", popups()->DefaultPopupUILayer());
  const struct {
    Reward reward;
    const char* icon;
    const char* amount;
    bool showsCat = false;
  } cases[] = {
      {Make([](auto& r) { r.goldSecond = 7200; }), "Shop.gold_1h", "2 h"},
      {Make([](auto& r) { r.goldSecond = 3599; }), "Shop.gold_1h", "59 min"},
      {Make([](auto& r) { r.AddInvenItem("fishDoll", 4); }), "CatItem.fishDoll", "4", true},
      {Make([](auto& r) { r.gem = 5, r.churu = 60; }), "Resource.gem", "5"},
      {Make([](auto& r) { r.invenItemDic = {{"wood", 0}, {"cloth", 2}}; }), "Resource.cloth", "2"},
  };
  for (const auto& [reward, icon, amount, showsCat] : cases) {
    viewer->SetReward(*reward);
    EXPECT_EQ(viewer->Bind<Image>("rewardIcon")->sprite().Name(), icon);
    EXPECT_EQ(viewer->Bind<Text>("rewardAmount")->text(), amount);
    EXPECT_EQ(viewer->Bind("favoriteCatGO")->activeSelf(), showsCat) << icon;
  }
}

TEST_F(RewardScreens, GiftsAreTotalledWithoutTheBuffAndShownOnce) {
  GoldBuffManager::Instance()->StartGoldBuff();
  Wait(1);
  ASSERT_GT(FacilityManager::GetElapseTimeGoldEarning(1),
            FacilityManager::GetElapseTimeGoldEarningWithoutBonus(1));
  auto& waiting = PlayData::MyData().SkippedCatVisitRewards();
  waiting = {Make([](auto& r) { r.goldSecond = 100; }), Make([](auto& r) { r.goldSecond = 200; }),
             Make([](auto& r) { r.AddInvenItem("woolBall_00", 6); }), Make([](auto& r) { r.gem = 3; })};
  popups()->OpenOfflineGiftPopup(waiting);
  Wait(0.5f);
  EXPECT_EQ(TextOf("goldGroup"), IncomeOf(300));
  EXPECT_EQ(FindOfType<InvenItemList>()->GetList().size(), 2u);
  EXPECT_THAT(TextOf("itemGroup"), testing::HasSubstr("Gems"));
  EXPECT_FALSE(Sees("countText"));
  EXPECT_TRUE(waiting.empty());
}

TEST_F(RewardScreens, ATicketDoublesTheOfflineGold) {
  // This save has never been seen online, so the first check of the session only marks the time.
  const auto isMarked = [] {
    const TimeSpan since(NetworkManager::GetCurrentTime().Ticks() - PlayData::MyData().LastOnlineDateTick());
    return since >= TimeSpan::Zero() && since.TotalMinutes() < 1;
  };
  ASSERT_TRUE(WaitUntil(10, isMarked));
  Background(30 * 60);
  Play("until useTicketButton");
  Wait(0.5f);
  EXPECT_THAT(TextOf("goldMessageText"), testing::HasSubstr("30"));
  const std::string doubled = TextOf("doubleIncomeText");
  Press("useTicketButton");
  EXPECT_EQ(TextOf("amountText"), "x " + doubled);
  EXPECT_EQ(PlayData::AdTicketData()->value, 9);
  EXPECT_EQ(PlayData::MyData().AdditionalRewardGold(), 0);
}

TEST_F(RewardScreens, LeavingBeforeTheFirstCheckOfTheSessionIsStillPaid) {
  // Seen online a minute ago, in the last session; this one has not asked the time yet.
  SaveData& save = PlayData::MyData();
  save.SetLastOnlineDateTick((NetworkManager::GetCurrentTime() - TimeSpan::FromMinutes(1)).Ticks());
  Background(30 * 60);
  ASSERT_TRUE(WaitUntil(10, [] { return Sees("useTicketButton"); }));
  EXPECT_THAT(TextOf("goldMessageText"), testing::HasSubstr("31"));
}

// Time away counts from the latest moment seen online: a device clock set back a year moves that moment back
// no more, so an hour away after the clock is right again pays an hour, not the longest absence.
class OfflineGoldWithTheClockMoved : public GameFixture {};

TEST_F(OfflineGoldWithTheClockMoved, PaysOnlyTheTimeReallyAway) {
  // By the debug rules, which take the device's clock for the server's.
  options["--dev"] = "";
  Start("island2");
  Wait(5);
  Play("clock -365d");
  Restart(60);
  Wait(5);
  Play("home\nclock 0");
  Restart(3600);
  ASSERT_TRUE(WaitUntil(10, [] { return Sees("goldMessageText"); }));
  EXPECT_THAT(TextOf("goldMessageText"), testing::HasSubstr("61"));
}

}  // namespace
}  // namespace pt
