// The airplane, the gift boxes and the visit shot, played by taps in the real game.

#include <unistd.h>

#include <fstream>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/save/SaveRecords.h"
#include "platform/base/Format.h"
#include "platform/camera/PostEffects.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/ui/WorldLabel.h"
#include "playtest/Sight.h"
#include "support/GameFixture.h"
#include "ui/localization/Locale.h"
#include "world/airplane/AirplaneManager.h"
#include "world/camera/CameraEvent.h"
#include "world/drops/WorldDrop.h"
#include "world/environment/Markers.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

class WorldPlayTest : public GameFixture {
 protected:
  // All four conditions are needed, as the normal camera may lead while a tween, an event sequence
  // or the overlay is still on. Being static and without parameters, it can be passed to WaitUntil
  // as it is.
  static bool CameraIsFree() {
    const Ref<CameraController> camera = CameraController::Instance();
    return VirtualCamera::Leader() == camera->normalCam.get() && !camera->IsTweening &&
           !camera->onEventSequence && !CameraController::CamEvent()->setting->overlayOn;
  }

  void OpenAirplaneOffer() {
    // Calling the loop directly brings the plane without waiting for its schedule. The script then
    // waits for the button to appear before it taps.
    AirplaneManager::Instance()->StartLoop();
    Play("until selectAirplaneButton\nwait 1\ntap selectAirplaneButton\nwait 1");
  }

  static Ref<WorldDrop> DropGems(int gems) {
    // Only the gems are set, so a test can work out the new balance from this one number.
    const auto reward = std::make_shared<RewardBoxData>();
    reward->gem = gems;
    const Ref<WorldDrop> drop = Templates::Instantiate<WorldDrop>("WorldDrop");
    drop->transform().SetPosition(FindMarker("mealPlace")->position());
    drop->Spawn(reward);
    return drop;
  }
};

bool Overlap(const Rect& one, const Rect& other) {
  // Rectangles must share more than 1 in both directions. With one spanning 0 to 100, another that
  // begins at 99 does not overlap it, while one that begins at 98 does.
  constexpr float Slack = 1;
  return one.x + one.width > other.x + Slack && other.x + other.width > one.x + Slack &&
         one.y + one.height > other.y + Slack && other.y + other.height > one.y + Slack;
}

std::string Describe(const SceneObject& object, const Rect& rect) {
  return Format("{0} at {1},{2} {3}x{4}", object.path(), rect.x, rect.y, rect.width, rect.height);
}

// What the HUD keeps clear, each part by its own shape.
std::vector<Ref<Widget>> HudAreas() {
  std::vector<Ref<Widget>> areas;
  // The parts are taken instead of the group, whose own rectangle could also cover the gaps
  // between them, where a label may stand. Only direct children count, and those without a visible
  // widget are passed over.
  for (const char* group : {"topBar", "topMenus", "leftMenus", "rightMenus", "bottomMenus"}) {
    for (const Ref<SceneObject>& part : Sight::FindWidget(group)->children()) {
      if (const Ref<Widget> widget = part->GetComponent<Widget>(); widget && widget->IsVisible())
        areas.push_back(widget);
    }
  }
  return areas;
}

// Every label over the island that stands aside and shows, none of them on the HUD or on one another.
void ExpectLabelsClear() {
  const std::vector<Ref<Widget>> areas = HudAreas();
  std::vector<Ref<Widget>> labels;
  for (const Ref<Widget>& widget : Sight::VisibleWidgets()) {
    if (widget->GetComponent<WorldLabel>() && widget->NumberProperty("standsAside") != 0 &&
        widget->alpha() > 0)
      labels.push_back(widget);
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    const Rect rect = labels[i]->ScreenRect();
    for (const Ref<Widget>& area : areas) {
      EXPECT_FALSE(Overlap(rect, area->ScreenRect()))
          << Describe(labels[i]->object(), rect) << " is on " << Describe(area->object(), area->ScreenRect());
    }
    // Starting at i + 1 compares each pair once and no label with itself.
    for (size_t j = i + 1; j < labels.size(); ++j) {
      EXPECT_FALSE(Overlap(rect, labels[j]->ScreenRect()))
          << Describe(labels[i]->object(), rect) << " is on "
          << Describe(labels[j]->object(), labels[j]->ScreenRect());
    }
  }
}

// The island is panned so that its markers, its decorations' buttons and the cats' balloons pass under the
// top bar, the side columns and the dock.
TEST_F(WorldPlayTest, LabelsOverTheIslandKeepOffTheHudAndOffEachOther) {
  Start("island5");
  Play("dismiss notices\nhome\nwait 3");
  for (const char* drag : {"drag 270 700 270 420 0.6", "drag 270 300 330 560 0.6", "drag 450 500 150 500 0.6",
                           "drag 150 400 450 400 0.6", "drag 270 300 270 800 0.6"}) {
    Play(drag);
    // Ten looks at 0.2 seconds apart cover the two seconds after a drag, so labels are checked
    // while they move aside as well as at rest.
    for (int look = 0; look < 10; ++look) {
      Wait(0.2f);
      ExpectLabelsClear();
    }
  }
}

TEST_F(WorldPlayTest, ATicketBuysTheAirplanesCoins) {
  Start("island1_ready");
  // Adding the difference gives exactly 2 tickets whatever the save holds: with 5 it adds -3. One
  // is spent below, which leaves 1.
  PlayData::AddAdTicket(2 - PlayData::AdTicketData()->value);
  OpenAirplaneOffer();
  const double goal = PlayData::Golds().Value() + AirplaneManager::Bonus();
  Tap("useTicketButton");
  Wait(9);
  // Not an equality, so gold that comes in from elsewhere during the wait does no harm.
  EXPECT_GE(PlayData::Golds().Value(), goal);
  EXPECT_EQ(PlayData::AdTicketData()->value, 1);
  EXPECT_TRUE(CameraIsFree());
}

TEST_F(WorldPlayTest, TheAirplanesOfferClosesWhenThePlaneHasGone) {
  Start("island1_ready");
  OpenAirplaneOffer();
  EXPECT_TRUE(Sees("watchAdButton"));
  // Nobody answers the offer here; it has to go by itself within the limit of 90. The wait after
  // it leaves time for the camera to return.
  Play("until-gone watchAdButton 90\nwait 1.5");
  EXPECT_TRUE(CameraIsFree());
  EXPECT_FALSE(Sees("selectAirplaneButton"));
}

TEST_F(WorldPlayTest, AGiftBoxPaysOnceWhetherItIsTappedOrLeftBehind) {
  Start("island1_ready");
  const int gems = PlayData::Gems().Value();
  DropGems(5);
  Wait(1);
  Tap("WorldDrop(Clone)");
  Wait(1);
  EXPECT_EQ(PlayData::Gems().Value(), gems + 5);

  DropGems(7);
  Restart();
  // The second box is never tapped, so the restart has to pay its 7. A total of 12 also shows that
  // the first box's 5 was not paid again, which would make 17.
  EXPECT_EQ(PlayData::Gems().Value(), gems + 12);
}

TEST_F(WorldPlayTest, SkippingAVisitGivesTheCameraBackForGood) {
  Start("island1_ready");
  Play("cat visit burmilla\nuntil cameraEventSkipButton\nwait 0.3\ntap cameraEventSkipButton\nwait 1.5");
  EXPECT_TRUE(CameraIsFree());
  EXPECT_FALSE(Sees("cameraEventSkipButton"));
  // WaitUntil ends as soon as its condition holds, so false means that the camera stayed free at
  // every check for ten seconds.
  EXPECT_FALSE(WaitUntil(10, [] { return !CameraIsFree(); }));
}

// Resident memory in megabytes; zero where the system does not say.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  // The file begins with the total and the resident size, both in pages; the total is read only to
  // get past it. For example, 25600 resident pages of 4096 bytes make 100 MB. Where the file does
  // not exist, reading fails and the result is 0.
  if (!(statm >> pages >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

TEST_F(WorldPlayTest, FiftyReloadsOfTheIslandLeaveMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
  // The sanitizer holds freed memory in quarantine, so the resident size tells nothing; its leak check does.
  GTEST_SKIP() << "resident memory is not measured under the address sanitizer";
#endif
  Start("island2");
  // A failed ASSERT returns from this lambda only, so the loops below go on with the next reload
  // and the test still counts as failed.
  const auto reload = [this] {
    Scenes::Load("main");
    ASSERT_TRUE(WaitUntil(10, [] { return CameraController::Find() && FacilityManager::Find(); }));
    Wait(2);
  };
  // The first few fill the caches that stay.
  for (int warmUp = 0; warmUp < 5; ++warmUp) reload();
  const double before = ResidentMegabytes();
  if (before == 0) GTEST_SKIP() << "no resident size on this system";
  for (int load = 0; load < 50; ++load) reload();
  // Fifty reloads share this allowance, so a steady leak of 0.2 MB per load is enough to fail.
  EXPECT_LT(ResidentMegabytes() - before, 10) << "from " << before << " MB";
}

// The parameter is the number of the island the ship leaves from, and the helpers come from
// WorldPlayTest.
class Voyage : public WorldPlayTest, public testing::WithParamInterface<int> {};

// The fourth voyage, to the last island, is played in sailing.play.
TEST_P(Voyage, SailsOnAndArrivesWithItsOwnScene) {
  const int from = GetParam();
  Start(Format("island{0}_ready", from));
  // A visitor's gift left lying on the island is paid before the island goes.
  const int churu = PlayData::ChuruData()->value;
  const Ref<WorldDrop> gift = Templates::Instantiate<WorldDrop>("WorldDrop");
  gift->transform().SetPosition(FindMarker("mealPlace")->position());
  // The drop gets its own copy of the reward, so the shared entry that is read again below stays
  // as it is.
  gift->Spawn(std::make_shared<RewardBoxData>(*RewardBoxData::Find("visitCatRewardNormal")));
  Play("tap \"Button (island)\"\nwait 1\ntap transferIslandButton\nwait 1\ntap confirmButton");
  // The controller is looked up anew at each check, because the voyage replaces the scene and
  // there may be none for a while.
  ASSERT_TRUE(WaitUntil(10, [] {
    const auto camera = CameraController::Find();
    return camera && VirtualCamera::Leader() == camera->eventCam.get();
  }));
  // The index counts from zero and the key from one: leaving island 2 gives index 2 and
  // "pebblemere03".
  EXPECT_EQ(PlayData::MyData().CurrentIslandIndex(), from);
  EXPECT_EQ(FacilityManager::CurrentIslandKey(), Format("pebblemere0{0}", from + 1));
  // The gift is never tapped, and its churu must be added exactly once.
  EXPECT_EQ(PlayData::ChuruData()->value, churu + RewardBoxData::Find("visitCatRewardNormal")->churu);
  ASSERT_TRUE(WaitUntil(40, CameraIsFree));
  EXPECT_TRUE(Sees("Button (island)"));
  EXPECT_TRUE(Sees("unlockMarker"));
}

TEST_F(WorldPlayTest, TheNextFacilitysPriceFollowsAChangeOfLanguage) {
  Start("island3");
  ASSERT_TRUE(WaitUntil(20, [] { return Sees("unlockMarker"); }));
  const std::string english = TextOf("unlockMarker/costText");
  Locale::SetLocale(SystemLanguage::German);
  Locale::SendLanguageChangeEvent();
  Wait(0.1f);
  // Checked first, because the comparison below would prove little if both languages wrote the
  // price alike.
  EXPECT_NE(TextOf("unlockMarker/costText"), english);
  const double cost =
      FacilityManager::Instance()->NextUnlockableFacility()->data->FacilityBaseData()->unlockCost;
  EXPECT_EQ(TextOf("unlockMarker/costText"), Numbers::NumberFormat(cost));
  // The locale is static and would carry over to later tests in the same process. The checks above
  // are EXPECTs, which do not return, so this line is reached even when they fail.
  Locale::SetLocale(SystemLanguage::English);
  Locale::SendLanguageChangeEvent();
}

INSTANTIATE_TEST_SUITE_P(FromIsland, Voyage, testing::Values(1, 2, 3));

}  // namespace
}  // namespace pt
