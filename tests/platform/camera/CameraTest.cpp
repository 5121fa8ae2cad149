/*
 * Checks that the camera's conversions between world, screen and ray agree with the matrix used
 * for drawing, and that the rig moves the camera to the right virtual camera. Place puts virtual
 * cameras into the scene; the rig, on the real camera's object, picks one by priority and then by
 * which was enabled last. Its choice shows after the runtime has stepped.
 */
#include <gtest/gtest.h>

#include "platform/camera/CameraRig.h"
#include "platform/input/Screen.h"
#include "platform/render/View.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

class Cameras : public testing::Test {
 protected:
  static Ref<VirtualCamera> Place(Vec3 position) {
    const auto placed = SceneObject::Create("virtual")->AddComponent<VirtualCamera>();
    placed->object().SetPosition(position);
    return placed;
  }

  // Declared first, so that the runtime exists before the scene objects are created and outlives
  // the handles to them.
  Runtime runtime;
  Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
  Ref<CameraRig> rig = camera->object().AddComponent<CameraRig>();
};

TEST_F(Cameras, ScreenPointsRaysAndTheDrawnPictureAgree) {
  const Vec2 screen(Screen::Width(), Screen::Height());
  camera->object().SetLocalPose({3, 20, -20}, FromEuler({42, 32, 0}));
  // Lies right of, above and in front of the camera, so both screen coordinates must be past the
  // middle; a flipped axis would show.
  const Vec3 point = camera->object().TransformPoint({1, 2, 30});
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 onScreen = camera->WorldToScreenPoint(point);
    EXPECT_GT(onScreen.x, screen.x / 2);
    EXPECT_GT(onScreen.y, screen.y / 2);
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 0.001f);
    const Ray ray = camera->ScreenPointToRay(onScreen);
    // For a direction of length one, the length of this cross product is the point's distance from
    // the ray.
    EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 0.001f);

    const View view(camera->object().position(), camera->object().rotation(),
                    camera->Projection(screen.x / screen.y), 960);
    const Vec4 clip = view.viewProjection * Vec4(point, 1);
    // Clip space runs from -1 to 1; adding 1 and halving gives 0 to 1, which is then scaled to
    // pixels.
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * screen, Vec2(onScreen)), 0.05f);
    EXPECT_TRUE(view.Sees(point, 0.1f));
    EXPECT_FALSE(view.Sees(camera->object().TransformPoint({0, 0, -5}), 1));
  }
}

TEST_F(Cameras, TheRigBlendsOrCutsToWhicheverLeads) {
  Place({0, 0, 0});
  runtime.Step();
  const auto event = Place({100, 0, 0});
  event->priority = 1;
  runtime.RunFor(0.5);
  EXPECT_GT(camera->object().position().x, 60) << "a hard start is well past half way at half time";
  EXPECT_TRUE(rig->isBlending());

  const auto focus = Place({-50, 0, 0});
  // Together with the half second before, this is long enough for the blend to end at 100.
  runtime.RunFor(0.6);
  EXPECT_EQ(camera->object().position().x, 100) << "priority outranks being enabled last";

  rig->defaultBlend = BlendStyle::Cut;
  // The two that remain have equal priority, so the one enabled last leads. With a cut, a single
  // step brings the camera there.
  event->SetEnabled(false);
  runtime.Step();
  EXPECT_EQ(rig->liveCamera(), focus);
  EXPECT_EQ(camera->object().position().x, -50);
}

TEST_F(Cameras, TheAimKeepsItsTargetAtTheChosenHeightAndLeavesThePositionAlone) {
  const auto focus = Place({5, 8, -10});
  focus->follow = focus->lookAt = SceneObject::Create("cat");
  focus->screenY = 0.3f;
  focus->fieldOfView = 45;
  runtime.Step();
  // The target moves after the aim has settled, and two seconds let the aim catch up.
  focus->lookAt->SetPosition({4, 0, 2});
  runtime.RunFor(2);
  // screenY counts from the top and the viewport from the bottom, so 0.3 is expected at 0.7.
  EXPECT_LT(glm::distance(Vec2(camera->WorldToViewportPoint({4, 0, 2})), Vec2(0.5f, 0.7f)), 0.001f);
  EXPECT_EQ(camera->object().position(), Vec3(5, 8, -10));
}

}  // namespace
}  // namespace pt
