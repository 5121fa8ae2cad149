// The screen of what friends did while the player was away, and of what a travelling cat brought home: what
// it shows, what it pays, and what it takes out of the save.

#include "cats/CatData.h"
#include "foundation/player/PlayData.h"
#include "shop/rewards/RewardBoxData.h"
#include "social/SNGManager.h"
#include "social_screens/events/SNGEventPopup.h"
#include "support/GameFixture.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

using Type = FriendActionType;

constexpr char Traveller[] = "ashort";

class SocialEvents : public GameFixture {
 protected:
  static FriendAction Heart(const std::string& sender, const std::string& cat) {
    static int made = 0;
    FriendAction action{
        Type::GiveHeartToIslandCat, "uid-" + sender, "0000-0000-0101-0001", sender, "", "2025-06-11", cat};
    action.guid = sender + std::to_string(++made);
    return action;
  }
  static double GoldOfRow(const char* key) {
    const auto row = RewardBoxData::Find(key);
    return row->gold + FacilityManager::GetElapseTimeGoldEarningWithoutBonus(row->goldSecond);
  }
  void ReadOutAndCollect() {
    Tap("skipButton");
    ASSERT_TRUE(WaitUntil(10, [] { return Sees("rewardButton"); }));
    Tap("rewardButton");
    Wait(1);
  }
};

TEST_F(SocialEvents, ATravelWithNothingToTellIsFilledUpWithHeartsAndPaidAsHearts) {
  Start("island2", [](SaveData& save) {
    for (const auto& cat : save.ResidentCatDatas())
      if (cat->key == Traveller) cat->messengerCatData.travelCat = true;
  });
  const double before = PlayData::Golds().Value();
  int hearts0 = 0;
  for (const auto& cat : PlayData::MyData().ResidentCatDatas())
    if (cat->key == Traveller) hearts0 = cat->GetHeartCount();
  PopupManager::Instance()->OpenSNGCatTravelResultPopup();
  Wait(0.5f);
  ASSERT_TRUE(PopupManager::Instance()->CurrentSNGEventPopup);
  EXPECT_EQ(TextOf("titleText"), Locale::Get("SNGEvent.travelreport_none"));
  ReadOutAndCollect();
  // Beside what the facilities earn meanwhile.
  const double hearts = 3 * GoldOfRow("TravelCat_GetHeart");
  EXPECT_NEAR(PlayData::Golds().Value() - before, hearts, hearts / 10);
  // The travel ended, and the hearts that filled it up went onto the cat.
  for (const auto& cat : PlayData::MyData().ResidentCatDatas()) {
    if (cat->key != Traveller) continue;
    EXPECT_FALSE(cat->messengerCatData.travelCat);
    EXPECT_EQ(cat->GetHeartCount(), hearts0 + 3);
  }
}

TEST_F(SocialEvents, TakingTheRewardsTakesOutOnlyWhatTheScreenShowed) {
  Start("island2");
  // Without a cat away, the travel's report does not open: it could not be closed.
  PopupManager::Instance()->OpenSNGCatTravelResultPopup();
  Wait(0.5f);
  EXPECT_FALSE(PopupManager::Instance()->CurrentSNGEventPopup);

  PlayData::MyData().FriendActions_Add(Heart("Bea", "tabbycat"));
  PlayData::MyData().FriendActions_Add(Heart("Cid", "burmese"));
  PopupManager::Instance()->OpenSNGEventPopupOnMyIsland();
  Wait(0.5f);
  ASSERT_TRUE(PopupManager::Instance()->CurrentSNGEventPopup);
  // A fetch brings another while the screen is open: it waits for the next showing, and is paid then.
  PlayData::MyData().FriendActions_Add(Heart("Dee", "tabbycat"));
  const double before = PlayData::Golds().Value();
  ReadOutAndCollect();
  const double hearts = 2 * GoldOfRow("SNG_offlineReward_giveHeart");
  EXPECT_NEAR(PlayData::Golds().Value() - before, hearts, hearts / 10);
  std::vector<std::string> left;
  for (const auto& action : PlayData::MyData().GetFriendActions()) left.push_back(action->nickname);
  EXPECT_THAT(left, testing::ElementsAre("Dee"));
}

}  // namespace
}  // namespace pt
