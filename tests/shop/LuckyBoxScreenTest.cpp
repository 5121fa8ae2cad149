#include <memory>
#include <string>

#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "playtest/Sight.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float Slack = 1;
  return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
         inner.x + inner.width <= outer.x + outer.width + Slack &&
         inner.y + inner.height <= outer.y + outer.height + Slack;
}

// The featured box's "In the box" tab, on a phone and on a tablet.
class FeaturedBoxContents : public GameFixture, public testing::WithParamInterface<const char*> {};

// A player sees at least two whole rows of what is in the box, and scrolls for the rest.
TEST_P(FeaturedBoxContents, ShowTwoWholeRowsAndScrollForTheRest) {
  options["--size"] = GetParam();
  options["--now"] = "2027-12-20 12:00:00";
  Start("island2");
  Play(
      "tap \"Button (shop)\"\nuntil daily_gift 5\nwait 1\nswipe-to rateUpLuckyBoxItem\nwait 1\n"
      "tap rateUpLuckyBoxItem\nuntil ShopRateUpLuckyBoxPopup 3\nwait 1\ntap rewardTab\nuntil rewardView 2\n"
      "wait 1");
  const Rect view = Sight::Find("rewardView")->RequireComponent<Widget>()->ScreenRect();
  int rows = 0;
  int whole = 0;
  for (const Ref<SceneObject>& row : Sight::Find("rewardList")->children()) {
    if (!row->activeSelf() || row->name().find("rate") != 0) continue;
    ++rows;
    if (Holds(view, row->RequireComponent<Widget>()->ScreenRect())) ++whole;
  }
  EXPECT_GE(whole, 2);
  EXPECT_LT(whole, rows) << "every row is in sight, so nothing shows that the list scrolls";
}

INSTANTIATE_TEST_SUITE_P(Sizes, FeaturedBoxContents, testing::Values("540x960", "768x1024"));

// The item box's three ways to draw, on a phone and on a tablet.
class ItemBoxButtons : public GameFixture, public testing::WithParamInterface<const char*> {};

// The three buttons stay inside the box's window with their longest price, the Russian word for the draw
// that the lesson's quest gives away.
TEST_P(ItemBoxButtons, StayInsideTheWindowWithTheLongestPrice) {
  options["--size"] = GetParam();
  options["--language"] = "Russian";
  Start("island2");
  auto quest = std::make_shared<QuestStatus>();
  quest->questId = "freeLuckyBox";
  quest->questPhase = QuestPhase::Started;
  PlayData::MyData().SetMainQuest(quest);
  Play(
      "wait 6\ntap \"Button (shop)\"\nuntil daily_gift 5\nswipe-to \"luckyBoxItem (1)\"\nwait 0.5\n"
      "tap \"luckyBoxItem (1)\"\nuntil gachaButton 3\nwait 1");
  ASSERT_EQ(TextOf("gachaButton/costText"), "Бесплатно");
  const Rect window = Sight::Find("ShopLuckyBoxPopup/window")->RequireComponent<Widget>()->ScreenRect();
  for (const char* button : {"dailyGachaButton", "gachaButton", "gacha11Button"})
    EXPECT_TRUE(Holds(window, Sight::Find(button)->RequireComponent<Widget>()->ScreenRect())) << button;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ItemBoxButtons, testing::Values("540x960", "768x1024"));

}  // namespace
}  // namespace pt
