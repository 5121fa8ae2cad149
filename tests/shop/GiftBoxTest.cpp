/*
 * Checks how gifts left in the player's cloud document are read, refused and turned into rewards.
 * The fixture writes the gift_data field straight to the backend, and the game is then told to
 * fetch it with RefreshGift. Claims answer through a callback, so the helpers wait before looking
 * at the result. Reading the cloud again shows whether a refused gift is still in the box.
 */
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "online/OnlineGame.h"
#include "platform/scene/SceneObject.h"
#include "shop/gifts/GiftManager.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

using backend::Operation;

GiftData Gems(const std::string& title, int gems) { return {.title = title, .gem = std::to_string(gems)}; }

class GiftBox : public OnlineGame {
 protected:
  void StartWithGifts() {
    Start(SaveText(10, 5));
    SceneObject::Create("GiftManager")->AddComponent<GiftManager>();
  }
  void Leave(const std::vector<GiftData>& gifts) const { LeaveText(GiftBoxData{gifts}.ToString()); }
  void LeaveText(const std::string& text) const {
    Operate(Operation::MergeDocument, {"users", uid}, {{"fields", Json::Members{{"gift_data", text}}}});
  }
  // Collecting is played through from the HUD, where the reward screen can show.
  std::vector<std::string> TitlesInCloud() const {
    const Json box = Operate(Operation::GetDocument, {"users", uid})["fields"]["gift_data"];
    std::vector<std::string> titles;
    for (const GiftData& gift : GiftBoxData::Read(box.isNull() ? "" : box.AsString()).gifts)
      titles.push_back(gift.title);
    return titles;
  }
  bool Claim(const GiftData& gift) {
    // Empty means that the callback has not run, which fails the test by itself and is not
    // mistaken for a refusal.
    std::optional<bool> granted;
    GiftManager::Instance()->GetGift(gift, {this, [&granted](bool ok) { granted = ok; }});
    Wait(1);
    EXPECT_TRUE(granted.has_value());
    return granted.value_or(false);
  }
};

TEST_F(GiftBox, RefusesExpiredGiftsAndUnreadableBoxes) {
  StartWithGifts();
  const DateTime now = NetworkManager::GetCurrentTime();
  // An empty or unreadable date counts as no expiry at all. The case one second ahead holds only
  // while less than a second passes before it is checked, so no Wait may come between.
  const struct {
    std::string t;
    bool valid;
  } expiries[] = {{"", true},
                  {"soon", true},
                  {now.AddSeconds(1).ToString(), true},
                  {now.AddSeconds(-1).ToString(), false}};
  for (const auto& expiry : expiries) {
    GiftData gift = Gems("dated", 1);
    gift.t = expiry.t;
    EXPECT_EQ(GiftManager::CheckDateValid(gift), expiry.valid) << expiry.t;
  }

  GiftData stale = Gems("Last winter", 50);
  stale.t = now.AddSeconds(-60).ToString();
  Leave({stale});
  const Ref<GiftManager> gifts = GiftManager::Instance();
  gifts->RefreshGift();
  Wait(1);
  // A refusal must leave both sides as they were: the gems stay at the starting 10 and the gift
  // stays in the cloud.
  EXPECT_FALSE(Claim(stale));
  EXPECT_EQ(PlayData::Gems().Value(), 10);
  EXPECT_THAT(TitlesInCloud(), testing::ElementsAre("Last winter"));

  // The error is announced before the refresh that logs it.
  LogWatch::ExpectError("The gift box could not be read");
  LeaveText("{\"gifts\": [1, 2");
  std::optional<bool> read;
  gifts->RefreshGift({this, [&read](bool ok) { read = ok; }});
  Wait(1);
  // An empty optional is not equal to false, so this also proves that the callback ran.
  EXPECT_EQ(read, false);
  EXPECT_EQ(gifts->Count(), 0u);
}

TEST_F(GiftBox, AddsTheCountsOfRepeatedKeysToThoseOfItsReward) {
  StartWithGifts();
  // A key without a number counts as one, and the space after the comma is not part of the key. So
  // fishDoll_blue comes to 3 + 1 = 4, and rabbit to 1 + 2 = 3.
  const GiftData gift{
      .gem = "100", .reward = "gem_s", .i = "fishDoll_blue#3, fishDoll_blue", .c = "rabbit,rabbit#2"};
  const auto reward = gift.GetReward();
  EXPECT_EQ(reward->gem, 100);
  EXPECT_EQ(reward->invenItemDic.At("fishDoll_blue"), 4);
  EXPECT_EQ(reward->costumeDic.At("rabbit"), 3);
  // Text that is no number gives zero gems, and a reward is still returned.
  EXPECT_EQ(GiftData{.gem = "lots"}.GetReward()->gem, 0);
}

}  // namespace
}  // namespace pt
