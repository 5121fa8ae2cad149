// The decorations with a show, played by their own buttons in the real game.

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "platform/base/Format.h"
#include "platform/input/Screen.h"
#include "platform/ui/Widget.h"
#include "support/GameFixture.h"
#include "ui/sound/SoundManager.h"
#include "world/camera/CameraController.h"
#include "world/decorations/DecoCollider.h"
#include "world/decorations/DecoGround.h"
#include "world/decorations/DecoManager.h"
#include "world/decorations/FloatingEditPopup.h"
#include "world/decorations/InteractionDecoItem.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// Open grass on the second island, with room between the spots.
const Vec3 Lawn{36.75f, 1.02f, 48.46f};
// Set well apart from Lawn, so two decorations can stand on the island at once without one
// blocking the other.
const Vec3 OtherLawn{20, 1.02f, 40};

// Runs shows in the started game: Place puts a decoration down and returns its show, the tests tap
// its buttons, and the outcome is read back from DecoManager and the save.
class DecorationShows : public GameFixture {
 protected:
  // Place and the helpers below reach for singletons, so the game has to be started before a test
  // body runs.
  void SetUp() override { Start("island2"); }

  // Placed as the editor's OK would place it, and brought into view.
  Ref<InteractionDecoItem> Place(const std::string& name, Vec3 at = Lawn) {
    // The name must be in the catalogue, since the result is dereferenced straight away.
    const DecoItem& item = *GameData::FindDecoItem(name);
    DecoData& decorations = PlayData::MyData().DecoData();
    // One copy goes into the inventory before the installing, so the decoration is owned when
    // AddInstalledItem is asked to put it down.
    decorations.AddDecoToInven(item, 1, false);
    const Ref<SceneObject> placed = DecoCollider::CreateDecoration(item, SceneObject::FindInScene("Deco"));
    placed->SetPosition(at);
    // The return value is checked here because a refused installation would otherwise only show up
    // later, as a button that cannot be found.
    EXPECT_TRUE(decorations.AddInstalledItem(item, placed, at.y, 0, 0));
    Wait(0.5);
    // The name is quoted within the script line, and the look moves the view so that the
    // decoration's buttons can be tapped.
    Play("deco look \"" + name + "\"");
    // The show may sit on a child of the placed object. Callers use the result unchecked, so Place
    // is meant for decorations that have one.
    return placed->GetComponentInChildren<InteractionDecoItem>();
  }

  static DecoManager& Shows() { return *DecoManager::Instance(); }
  // A switch show is held in the manager's single active place, while one-time shows are kept in a
  // list. Asking both lets the tests use one question for either kind.
  static bool IsRunning(const Ref<InteractionDecoItem>& show) {
    return Shows().IsActiveSwitchInteractionDecoItem(show) ||
           Contains(Shows().activatedOneTimeInteractionDecoItems, show);
  }
  static float MusicVolume() { return SoundManager::Instance()->MusicVolume; }
};

// One row of the parameterised test: the catalogue name to place, and the type that decides which
// of the two courses the test follows.
struct Show {
  std::string name;
  InteractionType type;
};

class EveryShow : public DecorationShows, public testing::WithParamInterface<Show> {};

// A one-time show is started and left to end by itself. A switch show is started, carried over a
// restart and then turned off by hand. Both courses must end with the starting button in sight
// again.
TEST_P(EveryShow, RunsByItsButtonEndsAndComesBackAfterARestart) {
  const Show& kind = GetParam();
  const Ref<InteractionDecoItem> show = Place(kind.name);
  if (kind.type == InteractionType::OneTime) {
    Tap("playButton");
    EXPECT_TRUE(IsRunning(show));
    // The button has to be gone while the show runs, or the same show could be started twice.
    EXPECT_FALSE(Sees("playButton"));
    // A cat comes, sits through it and goes; then the button is back.
    ASSERT_TRUE(WaitUntil(show->playTime + 60, [&] { return !IsRunning(show); }));
    // The manager lets go of the show first; the button gets half a second to come back on screen.
    Wait(0.5);
    EXPECT_TRUE(Sees("playButton"));
    // The restart below concerns switch shows alone, as a one-time show is already over here.
    return;
  }
  Tap("onButton");
  EXPECT_TRUE(IsRunning(show));
  Wait(3);
  EXPECT_TRUE(Sees("offButton"));
  // Copied out before the restart, so that the comparison afterwards needs nothing from the old
  // show.
  const std::string name = show->actionDecoName;
  Restart();
  // Asked of the manager afresh, which proves that the restarted game itself turned the show on
  // again; nothing has been tapped since.
  const Ref<InteractionDecoItem> again = Shows().activeSwitchInteractionItem;
  ASSERT_TRUE(again);
  EXPECT_EQ(again->actionDecoName, name);
  // The restart does not promise the earlier view, so the decoration is looked at again before its
  // button is tapped.
  Play("deco look \"" + kind.name + "\"");
  Tap("offButton");
  EXPECT_FALSE(Shows().activeSwitchInteractionItem);
  // The saved name must be cleared along with the live one, because a switch show comes back after
  // a restart.
  EXPECT_EQ(PlayData::Data().ActivatedSwitchInteractionDeco(), "");
  EXPECT_TRUE(Sees("onButton"));
}

// Each row becomes a test of its own, with a freshly started game, so a show left running in one
// cannot disturb the next.
INSTANTIATE_TEST_SUITE_P(Decorations, EveryShow,
                         testing::Values(Show{"[SuperSpecial]musicBox", InteractionType::OneTime},
                                         Show{"[SuperSpecial]spinningSwing", InteractionType::OneTime},
                                         Show{"[SuperSpecial]MusicVideoGame", InteractionType::OneTime},
                                         Show{"[SuperSpecial]rose", InteractionType::Switch},
                                         Show{"[SuperSpecial]moonLamp", InteractionType::Switch},
                                         Show{"[SuperSpecial]halloweenPumpkin", InteractionType::Switch},
                                         Show{"[SuperSpecial]XmasTree", InteractionType::Switch}),
                         [](const auto& info) {
                           // GoogleTest allows no brackets in test names. In "[SuperSpecial]rose"
                           // the closing bracket is at 13, so the name starts at 14 and reads
                           // "rose". Without a bracket, npos + 1 wraps to 0 and the whole name is
                           // kept.
                           std::string name = info.param.name.substr(info.param.name.find(']') + 1);
                           return name;
                         });

// There is one active place for all switches, so an edit of the lamp must not clear it while the
// rose is the one in it.
TEST_F(DecorationShows, MovingASwitchThatIsOffLeavesTheOneThatIsOnAlone) {
  const Ref<InteractionDecoItem> rose = Place("[SuperSpecial]rose");
  const Ref<InteractionDecoItem> lamp = Place("[SuperSpecial]moonLamp", OtherLawn);
  // Turned on directly rather than by a tap, since the view was last brought to the lamp.
  rose->On();
  lamp->StartDecoModify();
  EXPECT_EQ(Shows().activeSwitchInteractionItem, rose);
  // The save has to agree with the live state, or a restart would bring back something other than
  // what was on.
  EXPECT_EQ(PlayData::Data().ActivatedSwitchInteractionDeco(), rose->actionDecoName);
  // And the one that is on still has its way out.
  Play("deco look \"[SuperSpecial]rose\"");
  Tap("offButton");
  EXPECT_FALSE(Shows().activeSwitchInteractionItem);
}

// The show turns the music down while it plays, so a show that is cut short must undo that itself
// instead of leaving it to its normal end.
TEST_F(DecorationShows, AShowPutAwayMidwayGivesTheMusicBack) {
  const Ref<InteractionDecoItem> box = Place("[SuperSpecial]musicBox");
  // Read before the show starts, as this is the value that has to come back.
  const float normal = MusicVolume();
  Tap("playButton");
  // Waiting for the volume to fall makes sure that the show is really under way; otherwise the
  // check below would pass without anything having been restored.
  ASSERT_TRUE(WaitUntil(40, [&] { return MusicVolume() < normal; }));
  box->StartDecoModify();
  // Compared exactly and without a wait, so the old volume must be back by the time
  // StartDecoModify returns.
  EXPECT_EQ(MusicVolume(), normal);
  EXPECT_FALSE(IsRunning(box));
}

// The end of the show must not depend on the cat that takes part in it.
TEST_F(DecorationShows, AMusicVideoWhoseCatIsCalledAwayEndsAllTheSame) {
  const Ref<InteractionDecoItem> stage = Place("[SuperSpecial]MusicVideoGame");
  Tap("playButton");
  ASSERT_TRUE(WaitUntil(40, [&] {
    // No cat is set until one has been chosen, so the reference is tested before its action is
    // read.
    return stage->usingCatAI && stage->usingCatAI->currentAction == CatAI::CatAction::usingActionDeco;
  }));
  stage->usingCatAI->StopCurrentAction(true);
  // The limit is the show's own length plus five seconds, so it must end about on time even though
  // its cat has gone.
  EXPECT_TRUE(WaitUntil(stage->playTime + 5, [&] { return !IsRunning(stage); }));
  Wait(0.5);
  EXPECT_TRUE(Sees("playButton"));
}

// A switch show can stay on long after its guests have left. Turning it off must not pull back a
// cat that has since taken up something else.
TEST_F(DecorationShows, SwitchingOffLetsTheCatsThatMovedOnBe) {
  const Ref<InteractionDecoItem> tree = Place("[SuperSpecial]XmasTree");
  Tap("onButton");
  Wait(1);
  const auto guest = std::ranges::find_if(CatManager::Instance()->cats,
                                          [&](const Ref<Cat>& cat) { return cat->ai->attendedDeco == tree; });
  // Must hold before the iterator is dereferenced on the next line.
  ASSERT_NE(guest, CatManager::Instance()->cats.end());
  // The reference is kept rather than the iterator, which would not survive a change to the list
  // of cats during the long wait.
  const Ref<Cat> busy = *guest;
  // The party lasts its time, and the guests go about their day.
  Wait(tree->playTime + 20);
  // Any facility open to cats will do; the test needs at least one.
  const Ref<Facility> work = FacilityManager::Instance()->CatUsableFacilities().front();
  busy->ai->StartFacility_test(work->data->key);
  const auto atWork = [&] { return busy->ai->currentAction == CatAI::CatAction::usingFacility; };
  ASSERT_TRUE(WaitUntil(CatAI::TimeOut, atWork));
  Tap("offButton");
  Wait(0.5);
  // It still holds its seat there.
  ASSERT_TRUE(busy->ai->facilitySeat);
  // Holding the reference is not enough. The seat object must still be inactive too, so a
  // switch-off that turned it on again under the cat is caught.
  EXPECT_FALSE(busy->ai->facilitySeat->activeSelf());
}

// The editor hides the play button while the decoration is in hand. Leaving by the close button,
// without confirming, must undo that as well.
TEST_F(DecorationShows, ClosingTheEditorOverAOneTimeShowGivesItsButtonBack) {
  Place("[SuperSpecial]spinningSwing");
  Tap("Button (edit)");
  Wait(1.5);
  // The drag goes 300 pixels to the left to bring the SuperSpecial entry into reach; the installed
  // copy is then taken up through its uninstall button.
  Play("drag 420 760 120 760 0.4\nwait 1\ntap SuperSpecial\nwait 1\ntap uninstallButton\nwait 1");
  Tap("[SuperSpecial]spinningSwing");
  Wait(2.5);
  EXPECT_FALSE(Sees("playButton"));
  Tap("CloseButton");
  Wait(1.5);
  // Closing takes two steps, each with time to finish before the next tap.
  Tap("CloseButton");
  Wait(1.5);
  Play("deco look \"[SuperSpecial]spinningSwing\"");
  EXPECT_TRUE(Sees("playButton"));
}

TEST_F(DecorationShows, ASecondCopyOfTheSkyThatIsUpLeavesItUp) {
  // Two copies are needed: with one, the second tap below would have no spare to choose.
  Play("deco give \"[winter]sky_aurora\" 2");
  Tap("Button (edit)");
  Wait(1.5);
  Play("drag 420 760 280 760 0.6\nwait 1\ntap winter\nwait 1");
  Tap("[winter]sky_aurora");
  Wait(1.5);
  Tap("[winter]sky_aurora");
  Wait(1.5);
  EXPECT_TRUE(SceneObject::FindInScene("[winter]sky_aurora(Clone)"));
  // Two were given and one is up, so one is left. A count of 2 would mean the sky was taken down,
  // and 0 that the second copy was spent as well.
  EXPECT_EQ(PlayData::MyData().DecoData().FindStack("[winter]sky_aurora")->count, 1);
}

// Drives the placing handles by real drags; each test first picks up a parasol in the editor.
class PlacementEditor : public GameFixture {
 protected:
  void SetUp() override { Start("island2"); }

  // The popup must be open, as it is used unchecked. A handle that just touches the screen's edge
  // still counts as wholly visible.
  static bool IsWhollyOnScreen(const std::string& handle) {
    const Rect area = FindOfType<FloatingEditPopup>()->Bind<Widget>(handle)->ScreenRect();
    return area.x >= 0 && area.y >= 0 && area.x + area.width <= static_cast<float>(Screen::Width()) &&
           area.y + area.height <= static_cast<float>(Screen::Height());
  }
};

TEST_F(PlacementEditor, ADecorationCarriedToTheEdgeTakesTheViewAlongAndKeepsItsHandlesInSight) {
  Play(
      "deco give \"[summer]parasol\" 1\ntap \"Button (edit)\"\nwait 1.5\ntap summer\nwait 1\n"
      "tap \"[summer]parasol\"\nwait 2.5");
  // Held by reference, so each later call to position() gives the place of the camera at that
  // moment.
  const Transform& view = CameraController::Instance()->normalCam->transform();
  // Right, down, left, up. The way back is the longer one on each axis, 600 after 300 and 700
  // after 400, so it goes past the start and reaches the opposite edge.
  for (const auto& [right, up] : {std::pair{300, 0}, {0, -400}, {-600, 0}, {0, 700}}) {
    const Vec3 before = view.position();
    Play(Format("pull moveXZButton {0} {1} 3\nwait 0.5", right, up));
    EXPECT_GT(glm::distance(before, view.position()), 5) << right << ", " << up;
    for (const char* handle : {"moveXZButton", "moveYButton", "rotateButton"})
      EXPECT_TRUE(IsWhollyOnScreen(handle)) << handle << " after " << right << ", " << up;
  }
}

TEST_F(PlacementEditor, TheHandlesFollowTheWholeDragFromWhereTheFingerWentDown) {
  Play(
      "deco give \"[summer]parasol\" 1\ntap \"Button (edit)\"\nwait 1.5\ntap summer\nwait 1\n"
      "tap \"[summer]parasol\"\nwait 2.5");
  const Ref<SceneObject> parasol = SceneObject::FindInScene("[summer]parasol(Clone)");
  ASSERT_TRUE(parasol);
  const auto yaw = [&] {
    // The turned z axis gives the heading: pointing along z it is 0 degrees, along x it is 90.
    const Vec3 ahead = parasol->rotation() * Vec3(0, 0, 1);
    return glm::degrees(std::atan2(ahead.x, ahead.z));
  };
  const float height = parasol->position().y;
  const float facing = yaw();
  // Distances are fractions of the screen, so the expected results below hold for any resolution.
  const int up = Screen::Height() / 40;
  const int right = Screen::Width() / 10;
  Play(Format("pull moveYButton 0 {0} 0.4\nwait 0.5\npull rotateButton {1} 0 0.4\nwait 0.5", up, right));
  // A drag over the full height would be worth 19.2 units, so a fortieth of it lifts the parasol
  // by 0.48. Losing the first part of the drag would fall short of this.
  EXPECT_NEAR(parasol->position().y - height, 19.2f / 40, 0.02f);
  // Brings the difference into -180 to 180. From 170 to -125.2 the plain difference is -295.2,
  // which becomes 64.8.
  const float turned = std::remainder(yaw() - facing, 360.0f);
  EXPECT_NEAR(std::abs(turned), 64.8f, 1.5f);
}

// A show is only seen where the editor would have let it stand, so the busiest fixture keeps every decoration
// that seats a cat on its own ground, after a restart too.
TEST_F(GameFixture, EachActionDecorationOfTheFullIslandStandsOnItsOwnGround) {
  Start("island5");
  // The restart has the decorations built from the save, which is the state to be checked.
  Restart();
  DecoGround ground;
  ground.EnableAreasFor(DecoItemType::action);
  Wait(0.1f);
  int seats = 0;
  for (const auto& placed : PlayData::MyData().DecoData().installedDecos) {
    // Entries without an object in the scene have nothing to measure, and they must be passed over
    // before the object is dereferenced.
    if (!placed->obj || placed->decoItem()->type != DecoItemType::action) continue;
    ++seats;
    EXPECT_TRUE(DecoGround::CheckCollisionToFloor(*placed->obj)) << placed->name;
  }
  ground.DisableColliders();
  // Without a lower bound the test would pass on an island where the loop had skipped everything.
  EXPECT_GE(seats, 8);
}

}  // namespace
}  // namespace pt
