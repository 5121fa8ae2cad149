/*
 * Feeds made-up touches, wheel notches and frame steps to the world camera and checks where it
 * ends up and what it shows. Input is fed first and the runtime then runs for a set time, because
 * the checks read a camera that has settled or, on purpose, one still held by a finger. Positions
 * are compared through the ground under a screen point, and the pan limits through the distance to
 * boxes found by their tags. Slide leaves the finger down, so a test decides with Lift whether the
 * gesture ends at once or after a pause.
 */
#include <limits>
#include <utility>

#include "platform/physics/Collider.h"
#include "world/SeaWorldTest.h"
#include "world/camera/CameraEvent.h"
#include "world/input/InputBehaviour.h"

namespace pt {
namespace {

class CameraTest : public SeaWorldTest {
 protected:
  Vec3 GroundAt(Vec2 point) const { return camera->GetGroundWorldPosition(point); }

  // Measures from the ground under the middle of the screen, which stands for where the camera
  // looks.
  float Beyond(std::string_view limitTag) const { return Beyond(limitTag, GroundAt(middle)); }

  // From the nearest of the limit's boxes, one for each island reached.
  static float Beyond(std::string_view limitTag, Vec3 point) {
    // If no box carries the tag the result stays infinite, so a check that the view is within a
    // limit fails instead of passing on nothing.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<SceneObject>& box : SceneObject::FindWithTag(limitTag)) {
      nearest = std::min(nearest, glm::distance(point, box->GetComponent<Collider>()->ClosestPoint(point)));
    }
    return nearest;
  }

  // Positive notches zoom in and negative ones out. The run afterwards lets the zoom come to rest
  // before a distance is read.
  void Wheel(float notches) {
    InputFeed::MoveMouse(middle);
    InputFeed::Scroll({0, notches});
    runtime->RunFor(3);
  }

  Ref<SceneObject> FocusOnPost() {
    const Ref<SceneObject> post = SceneObject::Create("post");
    post->SetPosition({5, 1, 5});
    camera->SetFocusTarget(post);
    // Long enough for the flight to the post to end, so that what follows starts from a camera at
    // rest.
    runtime->RunFor(1.1);
    return post;
  }

  void AddTappable(const std::string& name, int priority, float away) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    // Every object lies on the ray through the middle of the screen, so a single tap there can hit
    // several, one behind the other.
    object->SetPosition(camera->mainCamera->ScreenPointToRay(middle).PointAt(away));
    object->SetLayer(Layer::Named("Focus"));
    object->AddComponent<SphereCollider>()->radius = 5;
    const Ref<InputBehaviour> tappable = object->AddComponent<InputBehaviour>();
    tappable->priority = priority;
    // The name is captured by copy because the click comes after this call has returned. Names are
    // appended, so a tap that reached two objects would show both.
    tappable->onClick.Add(tappable.get(), [this, name] { tapped += name; });
  }

  std::string tapped;
};

// The cat is nearer, at 60 against 80, but has the lower priority, 50 against 100, so the expected
// hairball shows that priority outweighs nearness.
TEST_F(CameraTest, OnlyAShortStillPressIsATapAndItGoesToTheHighestPriority) {
  AddTappable("cat", 50, 60);
  AddTappable("hairball", 100, 80);
  struct Case {
    float seconds, slide;
    const char* expected;
  };
  // Each limit is bracketed from both sides: a slide of 7 px still taps and one of 8 px does not;
  // 0.1 s is short enough and 0.25 s is too long.
  for (const Case& press :
       {Case{0.1f, 0, "hairball"}, {0.1f, 7, "hairball"}, {0.1f, 8, ""}, {0.25f, 0, ""}}) {
    tapped.clear();
    const Vec2 end = middle + Vec2(press.slide, 0);
    Slide(middle, end, press.seconds);
    Lift(end);
    EXPECT_EQ(tapped, press.expected) << press.seconds << " s, " << press.slide << " px";
  }
}

TEST_F(CameraTest, TheGroundStaysUnderADraggingFingerAndGlidesOnAfterIt) {
  const Vec2 end = middle + Vec2(80, -60);
  const Vec3 held = GroundAt(middle);
  Slide(middle, end, 0.3f);
  // The finger rests before it lifts, so no speed is left over from the slide to throw the camera.
  runtime->RunFor(0.4);
  EXPECT_LT(glm::distance(GroundAt(end), held), 0.05f);
  Lift(end);
  runtime->RunFor(1);
  EXPECT_LT(glm::distance(GroundAt(end), held), 0.1f) << "a finger that has stopped throws nothing";

  // This time the lift follows the slide directly, so the view must glide on by more than 3 units
  // after the release.
  Slide(end, middle, 0.2f);
  Lift(middle);
  const Vec3 released = GroundAt(middle);
  runtime->RunFor(1);
  EXPECT_GT(glm::distance(GroundAt(middle), released), 3);
}

TEST_F(CameraTest, AFlickGoesAsFarAtAnyFrameRate) {
  std::vector<Vec3> ends;
  for (const float frameSeconds : {1 / 20.0f, 1 / 120.0f}) {
    // Both flicks must start from the same view, or their end points could not be compared.
    camera->SetNormalCamDefaultPosition();
    runtime->Step();
    Slide(middle, middle - Vec2(120, 0), 0.3f, frameSeconds);
    Lift(middle - Vec2(120, 0));
    // Stepped by hand to keep the frame length under test: about 40 steps at 20 frames a second
    // and 240 at 120.
    for (float time = 0; time < 2; time += frameSeconds) runtime->Step(frameSeconds);
    ends.push_back(GroundAt(middle));
  }
  EXPECT_LT(glm::distance(ends[0], ends[1]), 1.5f);
}

TEST_F(CameraTest, ADragStopsAtTheOuterLimitAndSpringsBackInsideTheInner) {
  Wheel(-30);
  Slide({10, 480}, {530, 480}, 0.5f);
  // The finger is still down here: the view is held at the outer limit while more than 10 units
  // past the inner one. Only the lift lets it spring back.
  runtime->RunFor(0.5);
  EXPECT_LT(Beyond("CameraPanLimit_OutBound"), 0.05f);
  EXPECT_GT(Beyond("CameraPanLimit_InBound"), 10);
  Lift({530, 480});
  runtime->RunFor(2);
  EXPECT_LT(Beyond("CameraPanLimit_InBound"), 0.05f);
}

TEST_F(CameraTest, AFlightToTheShoreFramesItWithTheIslandAndKeepsItInSight) {
  const Ref<Collider> inner =
      SceneObject::FindWithTag("CameraPanLimit_InBound").front()->GetComponent<Collider>();
  // The point of the inner limit nearest to a far corner serves as the shore, and targets are set
  // out from it along the level direction to that corner.
  const Vec3 edge = inner->ClosestPoint({500, 0, 500});
  const Vec3 outward = glm::normalize(Flattened(Vec3(500, 0, 500) - edge));
  for (const float offshore : {6.0f, 30.0f}) {
    SCOPED_TRACE(offshore);
    const Ref<SceneObject> target = SceneObject::Create("by the shore");
    target->SetPosition(edge + outward * offshore);
    camera->MoveTo(target);
    runtime->RunFor(1.5);
    // The view may leave the inner limit only by what the target has beyond 12 units. At 6
    // offshore the bound is max(0.5, -5.5) = 0.5, and at 30 it is 18.5.
    EXPECT_LT(Beyond("CameraPanLimit_InBound"), std::max(0.5f, offshore - 12 + 0.5f));
    const Vec3 seen = camera->mainCamera->WorldToViewportPoint(target->position());
    EXPECT_TRUE(seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f)
        << seen.x << ", " << seen.y;
  }
}

TEST_F(CameraTest, OnTheThirdIslandTheViewKeepsToTheLandAndTheWaterBetween) {
  // Beyond takes the nearest box of all that carry the tag, so the first limits have to go before
  // the third island's are measured.
  for (const Ref<SceneObject>& box : SceneObject::FindWithTag("CameraPanLimit_OutBound"))
    box->parent()->Destroy();
  runtime->Step();
  Templates::Instantiate("Island/pebblemere03_CameraPanLimit");
  camera->Init();
  runtime->Step();
  // The open sea south of the third island and west of the first lies outside every box.
  const Vec3 openSea = AngleAxis(32, WorldUp) * Vec3(-90, 0, -30);
  EXPECT_GT(Beyond("CameraPanLimit_InBound", openSea), 10);
  EXPECT_LT(Beyond("CameraPanLimit_InBound", AngleAxis(32, WorldUp) * Vec3(-68, 0, 18)), 0.05f);

  Wheel(-30);
  // Both diagonals are dragged in both directions, pushing the view towards each corner in turn.
  for (const auto& [from, to] : {std::pair{Vec2(500, 100), Vec2(40, 900)},
                                 {Vec2(40, 100), Vec2(500, 900)},
                                 {Vec2(500, 900), Vec2(40, 100)},
                                 {Vec2(40, 900), Vec2(500, 100)}}) {
    Slide(from, to, 0.5f);
    Lift(to);
    runtime->RunFor(3);
    EXPECT_LT(Beyond("CameraPanLimit_InBound"), 0.05f);
  }
}

TEST_F(CameraTest, TheWheelZoomsInStepsAndWithinTheLimits) {
  const float start = camera->distance;
  Wheel(1);
  EXPECT_NEAR(camera->distance, start - 15, 2);
  // At about 15 a notch, 50 notches would ask for some 750, so the result shows the limit and not
  // the step.
  Wheel(50);
  EXPECT_NEAR(camera->distance, CameraController::distanceNormalMin, 0.1);
  Wheel(-500);
  EXPECT_NEAR(camera->distance, CameraController::distanceNormalMax, 0.1);

  const Ref<SceneObject> post = FocusOnPost();
  Wheel(50);
  // In focus other limits apply, and the distance is measured from the camera to the post itself.
  EXPECT_NEAR(glm::distance(camera->transform().position(), post->position()),
              CameraController::distanceFocusMin, 0.1);
  Wheel(-500);
  EXPECT_NEAR(glm::distance(camera->transform().position(), post->position()),
              CameraController::distanceFocusMax, 0.1);
}

TEST_F(CameraTest, APinchZoomsAndItsLastFingerDoesNotPan) {
  const float start = camera->distance;
  const Vec3 centre = GroundAt(middle);
  InputFeed::Press(0, middle - Vec2(20, 0));
  InputFeed::Press(1, middle + Vec2(20, 0));
  // The fingers go from 40 to 196 px apart in 40 steps. The step comes before the moves, so the
  // press gets a frame of its own first.
  for (float apart = 20; apart < 100; apart += 2) {
    runtime->Step();
    InputFeed::Move(0, middle - Vec2(apart, 0));
    InputFeed::Move(1, middle + Vec2(apart, 0));
  }
  Lift(middle + Vec2(100, 0), 1);
  // Finger 0 is still down and moves far off; the ground in the middle must stay where it was
  // before the pinch.
  InputFeed::Move(0, {400, 800});
  runtime->RunFor(1);
  EXPECT_LT(camera->distance, start - 10);
  EXPECT_LT(glm::distance(GroundAt(middle), centre), 0.05f);
}

TEST_F(CameraTest, TheOrbitKeepsItsTargetInPlaceAndStaysAboveTheGround) {
  camera->SetFocusOffset(CameraController::ScreenOffsetY::facility);
  const Ref<SceneObject> post = FocusOnPost();
  Slide({100, 100}, {400, 900}, 0.5f);
  // While the finger holds the orbit low the camera may come down to 0.5; after the lift it must
  // rise to about 2.
  EXPECT_GT(camera->transform().position().y, 0.5f);
  Lift({400, 900});
  runtime->RunFor(2);
  EXPECT_GT(camera->transform().position().y, 1.95f);
  const Vec3 seen = camera->mainCamera->WorldToViewportPoint(post->position());
  EXPECT_NEAR(seen.x, 0.5, 0.01);
  EXPECT_NEAR(seen.y, 0.72, 0.01);

  camera->ExitFocus();
  runtime->RunFor(1.1);
  EXPECT_FALSE(camera->IsTweening);
  // Leaving focus keeps the post in the middle of the screen, within a pixel, instead of at the
  // raised place it had in focus.
  EXPECT_LT(glm::distance(Vec2(camera->mainCamera->WorldToScreenPoint(post->position())), middle), 1);
}

TEST_F(CameraTest, APanelThatClosesDuringAnUpgradeShotLeavesTheCameraOnTheIsland) {
  const Ref<SceneObject> post = FocusOnPost();
  camera->EnterEvent(CameraController::CamEvent()->FacilityMajorUpgrade(post, 2), BlendStyle::HardOut);
  // The focus ends while the event shot is running. The shot must keep the lead, and when it ends
  // the lead must pass to the normal camera and not back to the focus.
  camera->ExitFocus();
  runtime->Step();
  EXPECT_EQ(VirtualCamera::Leader(), camera->eventCam.get());
  runtime->RunFor(3);
  EXPECT_EQ(VirtualCamera::Leader(), camera->normalCam.get());
  EXPECT_FALSE(camera->IsTweening);
}

}  // namespace
}  // namespace pt
