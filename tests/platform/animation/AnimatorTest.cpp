/*
 * Plays small made-up clips on a body whose proportions differ from the clips' skeleton and checks
 * the heights that result. The fixture builds the skeleton, the scene objects and a controller,
 * and each test then picks a state and advances the runtime in quarter seconds. Heights come out
 * as exact numbers because the clips have straight keys one second apart. State behaviours and
 * event handlers report through one shared list. A last test, outside the fixture, measures a
 * spline by distance.
 */
#include "platform/animation/Animator.h"

#include <gmock/gmock.h>

#include "platform/animation/Spline.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

using testing::ElementsAre;

// Shared by the behaviours and the event handler below. The tests compare the whole list, so it
// has to be empty when each of them starts.
ProcessState<std::vector<std::string>> heard;

class Announce : public StateBehaviour {
 public:
  void OnStateEnter(Animator&) override { heard->push_back("enter " + text); }
  void OnStateExit(Animator&) override { heard->push_back("exit " + text); }

  std::string text;

  // Lets the "text" entry of a behaviour in the controller's JSON fill the member, so the state
  // sink reports "enter sink".
  RECORD_FIELDS(text)
};
REGISTER_STATE_BEHAVIOUR(Announce);

// The library's hip rests at height 1 and the body's at 3, so every sampled height is 2 above its key.
class Animation : public testing::Test {
 protected:
  static constexpr int Hip = 1;
  static constexpr int Lid = 2;

  // The JSON defines just sink and move, yet the tests also play idle, rise and step by name, so a
  // clip serves as a state of its own. With 2 added to the keys, idle stands at 3, step at 13, and
  // rise goes from 3 to 7.
  Animation() {
    skeleton->nodes = {{"library"}, {"hip", 0, 0, {{0, 1, 0}}, true}, {"lid", Hip, 0, {}, true}};
    hip->SetLocalPosition({0, 3, 0});
    const std::vector<ClipPtr> clips{
        Clip("idle", Hip, 1, 1, true), Clip("rise", Hip, 1, 5, false),
        Clip("step", Hip, 11, 11, true, {{0, "foot", "left"}, {0.5f, "foot", "right"}}),
        Clip("blink", Lid, 7, 7, false)};
    animator->SetController(std::make_shared<AnimatorController>("test", clips, Json::Parse(R"({"states": {
      "sink": {"clip": "rise", "reversed": true, "next": "idle", "behaviours": [{"type": "Announce", "text": "sink"}]},
      "move": {"blend": {"parameter": "Velocity", "clips": [{"clip": "idle", "at": 0}, {"clip": "step", "at": 2}]}}}})")));
  }

  // Makes a clip of one second that moves a single node in y, in a straight line between two keys.
  // At a quarter of rise the key is 1 + 0.25 * 4 = 2, which puts the hip at height 4.
  ClipPtr Clip(std::string name, int node, float from, float to, bool loops,
               std::vector<ClipEvent> events = {}) {
    const AnimationClip::Track track{.node = node,
                                     .times = std::make_shared<std::vector<float>>(std::vector{0.0f, 1.0f}),
                                     .values = {{0, from, 0, 0}, {0, to, 0, 0}}};
    return std::make_shared<AnimationClip>(AnimationClip{.name = name,
                                                         .length = 1,
                                                         .loops = loops,
                                                         .events = events,
                                                         .tracks = {track},
                                                         .skeleton = skeleton});
  }

  void Run(int quarterSeconds) {
    // Eight steps of 1/32 make a quarter second, and 1/32 is exact in binary, so no rounding
    // builds up over the steps.
    for (int i = 0; i < quarterSeconds * 8; ++i) runtime.Step(1.0 / 32);
  }
  float height() const { return hip->position().y; }

  Runtime runtime;
  std::shared_ptr<Skeleton> skeleton = std::make_shared<Skeleton>();
  Ref<SceneObject> body = SceneObject::Create("body");
  Ref<SceneObject> hip = SceneObject::Create("hip", body);
  Ref<SceneObject> lid = SceneObject::Create("lid", hip);
  Ref<Animator> animator = body->AddComponent<Animator>();
};

TEST_F(Animation, PlaysALibraryClipOnAnotherBuildAndHoldsItsEnd) {
  EXPECT_EQ(animator->stateName(), "idle");
  // The second argument is where in the clip to start. The pose is applied within the call, before
  // any step of the runtime.
  animator->Play("rise", 0.25f);
  EXPECT_FLOAT_EQ(lid->position().y, 4) << "whatever hangs from a bone sees the new pose at once";
  Run(1);
  EXPECT_FLOAT_EQ(lid->position().y, 5);
  // Two more seconds run far past the end of the clip, which does not loop and so stays on its
  // last key, 5 + 2 = 7.
  Run(8);
  EXPECT_FLOAT_EQ(height(), 7);

  // An unknown state is refused and leaves the current one playing; an unknown clip has the length
  // -1.
  EXPECT_FALSE(animator->CrossFade("unknown", 0.25f));
  EXPECT_EQ(animator->stateName(), "rise");
  EXPECT_EQ(animator->ClipLength("unknown"), -1);
  animator->Rebind();
  EXPECT_FLOAT_EQ(height(), 3);
}

TEST_F(Animation, CrossFadesAndBlendsWithoutAJump) {
  animator->CrossFade("step", 0.5f);
  // Half of the fade from idle at 3 to step at 13 has passed, hence 8.
  Run(1);
  EXPECT_FLOAT_EQ(height(), 8);
  // This fade begins while the first is still under way, so it has to start from the mixed pose at
  // 8 and not from either state's own pose.
  animator->CrossFade("move", 0.5f);
  EXPECT_FLOAT_EQ(height(), 8);
  // Velocity 0.5 is a quarter of the way from idle at 0 to step at 2, so 3 + 0.25 * 10 = 5.5. A
  // value of 9 lies past the last clip and gives step alone. The first half second also finishes
  // the fade.
  for (const auto [velocity, expected] : {std::pair(0.5f, 5.5f), {9, 13}, {0, 3}}) {
    animator->SetFloat("Velocity", velocity);
    Run(2);
    EXPECT_FLOAT_EQ(height(), expected);
  }
}

TEST_F(Animation, AReversedStateTellsItsBehavioursAndMovesOn) {
  animator->Play("sink");
  // Played backwards, rise stands at 0.75 after a quarter second: key 4, height 6. Its end is
  // therefore time 0, after which "next" leads to idle.
  Run(1);
  EXPECT_FLOAT_EQ(height(), 6);
  EXPECT_THAT(*heard, ElementsAre("enter sink"));
  Run(4);
  EXPECT_EQ(animator->stateName(), "idle");
  EXPECT_THAT(*heard, ElementsAre("enter sink", "exit sink"));
}

TEST_F(Animation, SendsEachEventOncePerPassUntilAHandlerChangesTheState) {
  animator->Event("foot").Add(animator.get(), [this](const std::string& side) {
    heard->push_back(side);
    // The fourth event comes at 1.5 seconds, halfway through the second pass. Changing the state
    // inside the handler must stop the rest of the three seconds from sending more.
    if (heard->size() == 4) animator->Play("idle");
  });
  animator->Play("step");
  Run(12);
  EXPECT_THAT(*heard, ElementsAre("left", "right", "left", "right"));
}

TEST_F(Animation, AnOverlayTouchesOnlyItsOwnBonesAndEnds) {
  animator->Play("step");
  // The trigger lays blink over step: the lid follows blink while the hip stays at step's 13.
  // After blink's one second the lid returns to its rest at 0.
  animator->SetTrigger("blink");
  Run(1);
  EXPECT_FLOAT_EQ(lid->localPosition().y, 7);
  EXPECT_FLOAT_EQ(height(), 13);
  Run(4);
  EXPECT_FLOAT_EQ(lid->localPosition().y, 0);
}

TEST_F(Animation, DisablingClonesAndSwapsKeepTheRestPose) {
  animator->Play("rise");
  Run(2);
  animator->SetEnabled(false);
  Run(2);
  EXPECT_FLOAT_EQ(height(), 5);

  const Ref<SceneObject> clone = body->Clone(nullptr);
  // The clone is copied while its hip is held at 5. It must still use the original rest height of
  // 3, or idle would show 5 here.
  clone->GetComponent<Animator>()->SetEnabled(true);
  EXPECT_FLOAT_EQ(clone->child(0)->position().y, 3);

  animator->SetEnabled(true);
  // Setting the same controller again starts over in idle, from the rest pose and not from the
  // pose that was held.
  animator->SetController(ControllerPtr(animator->controller()));
  EXPECT_FLOAT_EQ(height(), 3);
  // A bone and then the animator itself go away, and the runtime must step on without either,
  // leaving the hip where it was.
  lid->DestroyImmediately();
  animator->DestroyComponent();
  Run(1);
  EXPECT_FLOAT_EQ(height(), 3);
}

TEST(Splines, AreSampledByDistance) {
  Runtime runtime;
  const auto spline = SceneObject::Create("path")->AddComponent<Spline>();
  // The points are unevenly spaced on purpose. Halfway by distance is x = 5, while halfway by
  // point count would be the middle point at 2. Distances past the end stay on the last point and
  // keep its direction.
  for (const float x : {0.0f, 2.0f, 10.0f})
    SceneObject::Create("point", &spline->object())->SetPosition({x, 0, 0});
  EXPECT_NEAR(spline->length(), 10, 0.1f);
  EXPECT_NEAR(spline->PositionAt(5).x, 5, 0.1f);
  EXPECT_NEAR(spline->PositionAt(99).x, 10, 0.001f);
  EXPECT_NEAR(spline->DirectionAt(99).x, 1, 0.001f);
}

}  // namespace
}  // namespace pt
