// The screen of what friends did while the player was away, and of what a travelling cat brought home: what
// it shows, what it pays, and what it takes out of the save.

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "social/SNGManager.h"
#include "social_screens/events/SNGCatList.h"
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
  static FriendAction Pet(const std::string& sender, const std::string& cat) {
    FriendAction action = Heart(sender, cat);
    action.actionType = Type::CatInteraction;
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

TEST_F(SocialEvents, TheThreeBusiestCatsWalkInAsTheyAreAndPetsPastTheDaysFiftyPayNothing) {
  Start("island3");
  SaveData& save = PlayData::MyData();
  save.TodayFriendCatTouchCount();
  save.SetTodayFriendCatTouchCount(48);
  // One sender for each, as the compact form keeps one of a kind a day from each.
  int sender = 0;
  const auto add = [&](int count, auto make, const char* cat) {
    for (int i = 0; i < count; ++i) save.FriendActions_Add(make("Pal" + std::to_string(++sender), cat));
  };
  add(5, Pet, "ashort");
  add(3, Heart, "tabbycat");
  add(2, Heart, "burmese");
  add(1, Heart, "kshort");
  const size_t residents = CatManager::Instance()->ResidentCats().size();

  PopupManager::Instance()->OpenSNGEventPopupOnMyIsland();
  const Ref<SNGEventPopup> popup = PopupManager::Instance()->CurrentSNGEventPopup;
  ASSERT_TRUE(popup);
  // Only two of the five pets still pay today, and the label says so before a line is read.
  EXPECT_THAT(TextOf("friendCatInteractionLimitText"), testing::HasSubstr("(50/50)"));
  Wait(2.5f);
  std::map<std::string, std::shared_ptr<CatData>> walkers;
  for (const Ref<Cat>& cat : popup->object().GetComponentsInChildren<Cat>())
    walkers[cat->data->key] = cat->data;
  EXPECT_THAT(walkers, testing::ElementsAre(testing::Key("ashort"), testing::Key("burmese"),
                                            testing::Key("tabbycat")));
  // Each is the island's own cat in what it wears, shown on the screen only.
  for (const auto& [key, data] : walkers) EXPECT_EQ(data, save.FindCat(key)) << key;
  EXPECT_EQ(CatManager::Instance()->ResidentCats().size(), residents);

  ReadOutAndCollect();
  int paidPets = 0;
  int pets = 0;
  const auto lines = popup->object().FindDescendant("searchCatList")->GetComponent<SNGCatList>()->GetList();
  EXPECT_EQ(lines.size(), 11u);
  for (const Ref<SNGCatThumbnail>& line : lines) {
    if (line->Data.friendAction->actionType != Type::CatInteraction) continue;
    ++pets;
    paidPets += line->object().FindDescendant("rewardIcon")->activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(pets, 5);
  EXPECT_EQ(paidPets, 2);
  EXPECT_EQ(save.TodayFriendCatTouchCount(), 50);
}

}  // namespace
}  // namespace pt
