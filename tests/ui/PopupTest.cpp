/*
 * Drives the popup stack with taps and the back key and checks which callbacks ran and which
 * popups are left. The Popups tests need only a Runtime, whose time they move on by hand, so a
 * popup opens, closes or expires only while the test steps it. The last two tests read drawn
 * pixels and need a Host with a real window; they skip themselves where none appears. There a
 * picture shows the frame drawn last, so a change has to be followed by a drawn step before it can
 * be seen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/camera/Camera.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"
#include "platform/ui/LayoutBuilder.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/Widget.h"
#include "platform/ui/items/NodeItem.h"
#include "ui/popups/BackButtonHandler.h"
#include "ui/popups/CaptureAndBlurUI.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

struct Popups : testing::Test {
  // Feeds press and release at the same point before time moves on, then runs half a second in
  // which the popup can answer and close.
  void Tap(const Button& button) {
    InputFeed::Press(0, button.widget().ScreenPosition());
    InputFeed::Release(0, button.widget().ScreenPosition());
    runtime.RunFor(0.5);
  }
  void PressBack() {
    InputFeed::SetKey(Key::Escape, true);
    InputFeed::SetKey(Key::Escape, false);
    runtime.RunFor(0.5);
  }
  // The counter is captured by reference, so it must still exist whenever the callback runs.
  Action<> Count(int& counter) {
    return {popups.get(), [&counter] { ++counter; }};
  }

  // Declared first, so it is built before the popup layers and destroyed after them: members are
  // made in order and taken down in reverse.
  Runtime runtime;
  Ref<PopupManager> popups = Templates::Instantiate<PopupManager>("ui/PopupLayers");
  int confirmed = 0;
  int closed = 0;
};

TEST_F(Popups, CloseCallbacksRunOnceHoweverOftenItIsClosed) {
  const Ref<Popup> alert = popups->Alert("Gold", "You earned some.", Count(closed));
  alert->Close();
  runtime.Step();
  // One frame after the first call the popup is still on its way out, so this call reaches a popup
  // that is already closing. The callback must not run for it again.
  alert->Close();
  runtime.RunFor(0.2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(alert);
}

TEST_F(Popups, AHeldDialogRefusesTheBackKeyAndKeepsItsButtons) {
  const Ref<ConfirmPopup> dialog =
      popups->Confirm("Build?", "It is free.", "", "", Count(confirmed), Count(closed));
  // Had the back key closed the held dialog, there would be no button left to tap below and the
  // close would have been counted already.
  dialog->preventClose = true;
  PressBack();
  dialog->preventClose = false;
  Tap(*dialog->confirmButton);
  EXPECT_EQ(confirmed, 1);
  // Confirming closes the dialog as well, so both callbacks run, once each.
  EXPECT_EQ(closed, 1);
}

TEST_F(Popups, TheBackKeyWalksDownTheStackPastDestroyedScreens) {
  int exits = 0;
  BackButtonHandler::Instance()->onNoMoreToClose = Count(exits);
  const Ref<ConfirmPopup> dialog = popups->Confirm("Nap?", "Now?", "", "", Count(confirmed));
  // The alert on top is destroyed without being closed, which leaves the stack to deal with a
  // screen that no longer exists. The first press must pass over it and close the dialog beneath.
  popups->Alert("Gone", "Soon.")->object().DestroyImmediately();
  PressBack();
  EXPECT_FALSE(dialog);
  // A sum of 0 shows that the press neither confirmed the dialog nor was taken for an exit. Only
  // the second press finds nothing left to close.
  EXPECT_EQ(confirmed + exits, 0);
  PressBack();
  EXPECT_EQ(exits, 1);
}

TEST_F(Popups, OneHideRemovesEveryWaitingPopup) {
  popups->ShowWaitingPopup();
  popups->ShowWaitingPopup(true);
  // Hiding is not counted against showing: two calls to show are undone by this one.
  popups->HideWaitingPopup();
  runtime.Step();
  EXPECT_FALSE(popups->ExistPopup());
}

TEST_F(Popups, AToastLetsTapsThroughAndLeavesAfterItsDelay) {
  const Ref<ConfirmPopup> dialog = popups->Confirm("Nap?", "Now?", "", "", Count(confirmed));
  const Ref<MessagePopup> toast = popups->OpenMessagePopup("Zzz", 2);
  runtime.RunFor(1);
  Tap(*dialog->confirmButton);
  EXPECT_EQ(confirmed, 1);
  // With the half second inside Tap, 1 + 0.5 + 1.4 = 2.9 seconds have passed and the toast is
  // still there; at 3.3 it is gone. It thus stays somewhat longer than its delay of 2.
  runtime.RunFor(1.4);
  EXPECT_TRUE(toast);
  runtime.RunFor(0.4);
  EXPECT_FALSE(toast);
}

// A red world under a blue strip of HUD at the top, and a message that opens over both, whose backdrop takes
// the snapshot: each mode takes its own layers, and none the message's own window in the middle.
TEST(Backdrops, EachModeTakesItsLayersAndNotTheScreenThatOpens) {
  Host host({.window = true}, WindowSize{180, 320});
  if (!host.WaitUntilShown(10)) GTEST_SKIP() << "There is no window without a display.";
  host.StartGame();
  const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
  // The camera hangs 20 above the ground and looks straight down. The square of 2 by 2, scaled by
  // 200, then fills the whole view with red.
  camera->object().SetLocalPose({0, 20, 0}, FromEuler({90, 0, 0}));
  auto mesh = std::make_shared<Mesh>(
      Mesh{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, .indices = {0, 1, 2, 0, 2, 3}});
  mesh->Complete();
  const auto ground = SceneObject::Create("ground")->AddComponent<MeshRenderer>();
  ground->SetMesh(mesh, {std::make_shared<Material>()});
  ground->material().SetColor(Rgb(0xFF0000));
  ground->object().SetLocalScale(Vec3(200));
  SceneObject::Create("hud", nullptr, [](SceneObject& root) {
    LayoutBuilder::Load(std::filesystem::absolute("tests/fixtures/layouts/TopStrip.qml"), root);
  });
  const Ref<PopupManager> popups = Templates::Instantiate<PopupManager>("ui/PopupLayers");
  // This frame is drawn before the message opens, so the last frame seen holds the world and the
  // strip but not the message.
  host.Step(Runtime::FrameSeconds, true);
  const Ref<Popup> message = popups->Alert("Nap", "Now?");
  const Ref<CaptureAndBlurUI> blur = message->GetComponent<CaptureAndBlurUI>();
  ASSERT_TRUE(blur);
  EXPECT_EQ(blur->ScreenShotMode, CaptureMode::Everything);

  // What lies at the top (the strip), in the middle (where the message's white window is) and at the bottom.
  const auto kinds = [&blur] {
    const Picture picture = blur->GetCaptureImage();
    // The snapshot is much smaller than the window: 0.06 of 180 is 10.8, cut down to 10.
    EXPECT_EQ(picture.width, static_cast<int>(0.06f * 180));
    std::string found;
    // Rows count from the top, so 0.1 falls in the strip. The pixel is taken from the middle
    // column, 5 of 10, at four bytes a pixel.
    for (const float down : {0.1f, 0.5f, 0.9f}) {
      const int y = static_cast<int>(down * static_cast<float>(picture.height));
      const uint8_t* pixel =
          &picture.rgba.at((static_cast<size_t>(y) * picture.width + picture.width / 2) * 4);
      // That channel well over the other two.
      const auto above = [&](int channel) {
        return pixel[channel] > 2 * pixel[(channel + 1) % 3] && pixel[channel] > 2 * pixel[(channel + 2) % 3];
      };
      // The order matters: transparency is tested first and white before the colours. Opaque black
      // gives '-', since 0 is not greater than twice 0.
      found += pixel[3] != 255                                  ? 'a'
               : std::min({pixel[0], pixel[1], pixel[2]}) > 200 ? 'w'
               : above(0)                                       ? 'r'
               : above(2)                                       ? 'b'
                                                                : '-';
    }
    return found;
  };
  // World leaves out the strip, hence red at the top too. Screens keeps the strip and has neither
  // red nor blue below it, yet is opaque there, or the letter would be 'a'.
  for (const auto& [mode, layers] :
       {std::pair(CaptureMode::Everything, "brr"), std::pair(CaptureMode::World, "rrr"),
        std::pair(CaptureMode::Screens, "b--")}) {
    blur->ScreenShotMode = mode;
    EXPECT_EQ(kinds(), layers) << EnumName(mode);
  }
  EXPECT_EQ(message->GetComponent<Widget>()->item().opacity(), 1) << "the message shows again";

  // Once the player has seen the message, it is among what they saw.
  host.Step(Runtime::FrameSeconds, true);
  blur->ScreenShotMode = CaptureMode::Everything;
  EXPECT_EQ(kinds()[1], 'w');
}

// A part that stands still is drawn from a picture of its own, which is drawn again whenever something in it
// changes. While something in it keeps changing, or it fades, it is drawn as usual.
TEST(KeptParts, AStillPartIsShownFromItsPictureWhichFollowsEveryChange) {
  Host host({.window = true}, WindowSize{180, 320});
  if (!host.WaitUntilShown(10)) GTEST_SKIP() << "There is no window without a display.";
  host.StartGame();
  const Ref<SceneObject> hud = SceneObject::Create("hud", nullptr, [](SceneObject& root) {
    LayoutBuilder::Load(std::filesystem::absolute("tests/fixtures/layouts/StillStrip.qml"), root);
  });
  // The cast is to a reference, so a strip of another item type throws here instead of giving
  // null.
  auto& strip = dynamic_cast<NodeItem&>(hud->FindNearest("strip")->RequireComponent<Widget>()->item());
  QQuickItem& face = hud->FindNearest("face")->RequireComponent<Widget>()->item();
  const auto draw = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) host.Step(Runtime::FrameSeconds, true);
  };
  // The colour at the top of the frame that the player saw last.
  const auto top = [] {
    const Picture picture = ScreenCapture::LastFrame(1);
    // Reads the pixel in column 20, a tenth of the way down, which lies within the strip.
    const uint8_t* pixel =
        &picture.rgba.at((static_cast<size_t>(picture.height / 10) * picture.width + 20) * 4);
    return QColor(pixel[0], pixel[1], pixel[2]);
  };

  draw(3);
  EXPECT_FALSE(strip.IsShownKept()) << "not before it has stood still for a while";
  draw(20);
  ASSERT_TRUE(strip.IsShownKept());
  EXPECT_EQ(top(), QColor(0, 0, 255));

  face.setProperty("color", QColor(0, 255, 0));
  draw(1);
  EXPECT_TRUE(strip.IsShownKept()) << "one change is drawn into the picture";
  EXPECT_EQ(top(), QColor(0, 255, 0));

  // Three changes in three frames running end the use of the picture, where the single change
  // above did not. The colour on screen must be the newest either way.
  for (const int red : {40, 80, 120}) {
    face.setProperty("color", QColor(red, 0, 0));
    draw(1);
  }
  EXPECT_FALSE(strip.IsShownKept()) << "a picture drawn again in every frame would cost more";
  EXPECT_EQ(top(), QColor(120, 0, 0));
  draw(20);
  EXPECT_TRUE(strip.IsShownKept());

  strip.setOpacity(0.5);
  draw(1);
  EXPECT_FALSE(strip.IsShownKept())
      << "a picture would fade as one, where its pieces fade each through the others";
  strip.setOpacity(1);
  // Full opacity alone does not bring the picture back at once; the strip is given 20 still frames
  // first, as after the colour changes.
  draw(20);
  EXPECT_TRUE(strip.IsShownKept());
  EXPECT_EQ(top(), QColor(120, 0, 0));
}

}  // namespace
}  // namespace pt
