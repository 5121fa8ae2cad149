#pragma once

#include "foundation/save/SaveData.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/Templates.h"
#include "support/PlayerTest.h"
#include "world/camera/CameraController.h"

namespace pt {

// The sea, the camera and the harbour with the first island's limits, but no facilities, cats or HUD.
class SeaWorldTest : public PlayerTest {
 protected:
  SeaWorldTest() {
    Screen::SetSize(540, 960);
    // As the boot object does in the game.
    Input::SetMultiTouchEnabled(true);
    world = Templates::Instantiate("world/IslandWorld");
    Templates::Instantiate("Island/pebblemere01_CameraPanLimit");
    camera = CameraController::Instance();
    camera->Init();
    runtime->Step();
  }

  // Leaves the finger down.
  void Slide(Vec2 from, Vec2 to, float seconds, float frameSeconds = Runtime::FrameSeconds) {
    InputFeed::Press(0, from);
    runtime->Step(frameSeconds);
    const int frames = RoundToInt(seconds / frameSeconds);
    for (int frame = 1; frame <= frames; ++frame) {
      InputFeed::Move(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      runtime->Step(frameSeconds);
    }
  }

  void Lift(Vec2 at, int finger = 0) {
    InputFeed::Release(finger, at);
    runtime->Step();
  }

  const Vec2 middle{270, 480};
  Ref<SceneObject> world;
  Ref<CameraController> camera;
};

}  // namespace pt
