#include "core/loading/LogoManager.h"
#include "foundation/save/SaveRecords.h"
#include "platform/base/Clock.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Widget.h"
#include "playtest/Sight.h"
#include "shop/offers/CurrentSuggestion.h"
#include "social/SNGManager.h"
#include "support/GameFixture.h"
#include "support/PlayerTest.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MiniUpgradeButton.h"
#include "ui/localization/Locale.h"
#include "ui/popups/MessagePopup.h"

namespace pt {
namespace {

class HudRules : public PlayerTest {
 protected:
  static FacilityData At(const std::string& key, int level) {
    FacilityData facility(key);
    facility.level = level;
    return facility;
  }

  static const FacilityData* Choose(std::vector<const FacilityData*> facilities, double gold,
                                    bool dearest = false) {
    return MiniUpgradeButton::Choose(facilities, {.maxLv = 400, .moveNextIslandLv = 50}, gold, dearest);
  }
};

TEST_F(HudRules, SuggestsTheBestBuyThatThePlayerCanAfford) {
  constexpr double Plenty = 1e300;
  const FacilityData cheap = At("sunbed", 5), twin = cheap, dear = At("sunbed", 390),
                     capped = At("sunbed", 400);
  EXPECT_EQ(Choose({&cheap, &dear}, Plenty), &cheap);
  EXPECT_EQ(Choose({&cheap, &dear}, Plenty, true), &dear);
  EXPECT_EQ(Choose({&cheap, &dear}, cheap.UpgradeCost(), true), &cheap);
  EXPECT_EQ(Choose({&cheap, &twin}, Plenty), &twin);
  EXPECT_EQ(Choose({&cheap, &capped}, 0), nullptr);
  EXPECT_EQ(Choose({&capped}, Plenty), nullptr);

  const FacilityData ship = At("ship01", 49), readyShip = At("ship01", 50);
  EXPECT_EQ(Choose({&ship, &dear}, Plenty, true), &ship);
  EXPECT_EQ(Choose({&ship, &cheap}, Plenty), &cheap);
  EXPECT_EQ(Choose({&readyShip, &dear}, Plenty, true), &dear);
}

TEST_F(HudRules, EachOfferButtonTakesItsOwnKindForADay) {
  SaveData& save = PlayData::MyData();
  for (const char* id : {"suggestion_CatBooster", "suggestion_cave"})
    save.SuggestionShopData().push_back(std::make_shared<SuggestionShopData>(id));
  EXPECT_EQ(CurrentSuggestion(save, SuggestionKind::Facility)->id, "suggestion_cave");
  EXPECT_EQ(CurrentSuggestion(save, SuggestionKind::CatBooster)->id, "suggestion_CatBooster");
  EXPECT_FALSE(CurrentSuggestion(save, SuggestionKind::Transfer));
  Clock::Advance(TimeSpan::FromHours(24));
  EXPECT_FALSE(CurrentSuggestion(save, SuggestionKind::Facility));
}

class Hud : public GameFixture {
 protected:
  // The first island grown, rich, with every facility that cats use at that level.
  void StartWithFacilitiesAt(int level) {
    Start("island1_ready", [level](SaveData& save) {
      save.SetGolds(1e15);
      for (const auto& facility : save.FacilityDatas()) {
        if (facility->key != "marina" && facility->key != "catHouse" && facility->key != "ship01")
          facility->level = level;
      }
    });
  }
};

TEST_F(Hud, HoldingTheSuggestionBuysUpToTheCapAndNoFurther) {
  StartWithFacilitiesAt(129);
  Play(
      "until suggestedUpgradeButton 2\nwait 0.5\nhold suggestedUpgradeButton 8\nuntil-gone "
      "suggestedUpgradeButton 1");
  for (const auto& facility : PlayData::MyData().FacilityDatas()) {
    if (facility->level > 100) EXPECT_EQ(facility->level, 130) << facility->key;
  }
}

// Taps in a row all buy for the facility that the panel showed at the first, though the best buy moves on
// after each; after a pause it picks again.
TEST_F(Hud, TapsInARowKeepTheSuggestedFacility) {
  StartWithFacilitiesAt(40);
  Play("until suggestedUpgradeButton 2\nwait 1.5");
  std::map<std::string, int> before;
  for (const auto& facility : PlayData::MyData().FacilityDatas()) before[facility->key] = facility->level;
  for (int tap = 0; tap < 9; ++tap) Play("tap suggestedUpgradeButton\nwait 0.3");
  std::map<std::string, int> raised;
  for (const auto& facility : PlayData::MyData().FacilityDatas()) {
    if (facility->level != before[facility->key])
      raised[facility->key] = facility->level - before[facility->key];
  }
  EXPECT_EQ(raised.size(), 1u) << testing::PrintToString(raised);
  EXPECT_EQ(raised.empty() ? 0 : raised.begin()->second, 9) << testing::PrintToString(raised);
}

// Nor do they run over to another facility once the shown one has reached its cap: while the taps go on
// where the panel was, it offers nothing else.
TEST_F(Hud, TapsThatGoOnPastTheCapBuyNothingElse) {
  StartWithFacilitiesAt(125);
  Play("until suggestedUpgradeButton 2\nwait 1.5");
  std::map<std::string, int> before;
  for (const auto& facility : PlayData::MyData().FacilityDatas()) before[facility->key] = facility->level;
  const Vec2 at = Sight::Find("suggestedUpgradeButton")->RequireComponent<Widget>()->ScreenPosition();
  const std::string tap = fmt::format("tap-at {} {}\nwait 0.4", static_cast<int>(at.x),
                                      static_cast<int>(Screen::Height() - at.y));
  for (int taps = 0; taps < 14; ++taps) Play(tap);
  std::map<std::string, int> raised;
  for (const auto& facility : PlayData::MyData().FacilityDatas()) {
    if (facility->level != before[facility->key])
      raised[facility->key] = facility->level - before[facility->key];
  }
  EXPECT_EQ(raised.size(), 1u) << testing::PrintToString(raised);
  EXPECT_EQ(raised.empty() ? 0 : raised.begin()->second, 5) << testing::PrintToString(raised);
}

// Tapping the suggestion again and again brings the hint to hold it, which leaves the side buttons in view.
TEST_F(Hud, TheHintToHoldTheSuggestionLiesOverNoSideButton) {
  StartWithFacilitiesAt(40);
  Play("until suggestedUpgradeButton 2\nwait 1.5");
  for (int tap = 0; tap < 5; ++tap) Play("tap suggestedUpgradeButton\nwait 0.2");
  Play("wait 1");
  ASSERT_TRUE(FindOfType<MessagePopup>());
  ASSERT_EQ(TextOf("messageText"), Locale::Get("ui.upgradebutton.hold"));
  // The card is the words and its padding of 60 across.
  const Rect words = Sight::FindWidget("messageText")->RequireComponent<Widget>()->ScreenRect();
  const float padding = 60 * Widget::PixelsPerUnit();
  const Rect card{words.x - padding, words.y, words.width + 2 * padding, words.height};
  int buttons = 0;
  for (const char* group : {"leftMenus", "rightMenus"}) {
    for (const Ref<SceneObject>& part : Sight::FindWidget(group)->children()) {
      const Ref<Widget> button = part->GetComponent<Widget>();
      if (!button || !button->IsVisible()) continue;
      ++buttons;
      const Rect rect = button->ScreenRect();
      const bool overlaps = rect.x < card.x + card.width && card.x < rect.x + rect.width &&
                            rect.y < card.y + card.height && card.y < rect.y + rect.height;
      EXPECT_FALSE(overlaps) << part->name() << " at " << rect.x << "," << rect.y << ", the card from "
                             << card.x << " to " << card.x + card.width;
    }
  }
  EXPECT_GT(buttons, 2);
}

TEST_F(Hud, StaysHiddenDuringTheTutorialUnlessForced) {
  Start("island1");
  const Ref<MainUI> hud = MainUI::Instance();
  PlayData::ResetTutorial();
  hud->ShowUI(true, 1);
  EXPECT_FALSE(Sees("Button (quest)"));
  EXPECT_TRUE(Sees("goldText"));
  hud->ShowUI(true, 0, false, true);
  EXPECT_TRUE(Sees("Button (quest)"));
}

TEST_F(Hud, PaysGoldFromAnInterruptedVisitOnceTheAlertIsClosed) {
  constexpr double Gold = 1e12;
  Launch("island1");
  PlayData::SaveGetGoldAtFriendIsland(Gold, 700);
  WaitUntilPlayable();
  Restart();
  EXPECT_LT(PlayData::Golds().Value(), Gold);
  Play("until AlertPopup 0\nback\nuntil goldEarnedText 1");
  Restart();
  EXPECT_FALSE(Sees("AlertPopup"));
  EXPECT_NEAR(PlayData::Golds().Value(), Gold, Gold / 100);

  // A visit of this run has paid already, with or without the social manager.
  SNGManager::hasVisited() = true;
  SNGManager::Instance()->Destroy();
  PlayData::SaveGetGoldAtFriendIsland(Gold, 100);
  Scenes::Load("main");
  Play("until goldEarnedText 1");
  EXPECT_FALSE(Sees("AlertPopup"));
  EXPECT_NEAR(PlayData::Golds().Value(), Gold, Gold / 100);
}

// On the way home from a friend's island no logo stands in front of the HUD: its buttons are the island's
// from the first frames on, and only the income line waits for its tick.
TEST_F(Hud, ComingHomeShowsTheIslandsButtonsAtOnce) {
  Start("island2");
  LogoManager::needToHideLogo() = true;
  Scenes::Load("main");
  Play("wait 0.1");
  for (const char* button : {"Button (gift)", "Button (shop)", "Button (edit)"})
    EXPECT_TRUE(Sees(button)) << button;
  EXPECT_FALSE(Sees("incomeLine"));
  Play("wait 1");
  EXPECT_TRUE(Sees("incomeLine"));
}

// The mini-game's window was read before the trip, so its button is in the column from the first frames home
// too, while the next read of the event settings is still on its way; it does not come a place late and push
// the buttons below it down.
TEST_F(Hud, ComingHomeShowsTheMiniGameButtonOfAnEventAlreadyRead) {
  options["--now"] = "2027-01-10 12:00:00";
  Start("minigame");
  Play("until \"Button (miniGame)\" 10\nbackend slow ReadTree 5");
  LogoManager::needToHideLogo() = true;
  Scenes::Load("main");
  Play("wait 0.1");
  EXPECT_TRUE(Sees("Button (miniGame)"));
}

}  // namespace
}  // namespace pt
