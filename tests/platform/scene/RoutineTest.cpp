/*
 * Drives routines and tweens on a hand-stepped Runtime and checks how they suspend, resume and
 * end. Actor's routines append marks to one string, so a test reads the order of events from it
 * after moving time forward.
 */
#include <gmock/gmock.h>

#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

struct Actor : Component {
  std::string steps;
  bool seatFree = false;
  RoutineHandle loop;

  Routine Nap(double seconds) {
    steps += "(";
    co_await Seconds(seconds);
    steps += ")";
  }
  Routine Day() {
    steps += "a";
    co_await Nap(1);
    steps += "b";
  }
  Routine TakeSeat(char name) {
    // Nothing suspends between this wait and clearing the flag, so a second waiter finds the seat
    // taken.
    co_await Until([this] { return seatFree; });
    seatFree = false;
    steps += name;
  }
  Routine LeaveIsland() {
    // Stopping itself does not unwind the body: it runs on to the next co_await and ends there.
    loop.Stop();
    object().DestroyImmediately();
    steps += "gone";
    co_await NextFrame();
    ADD_FAILURE() << "a stopped routine went on";
  }
  Routine Trip() {
    co_await NextFrame();
    throw std::runtime_error("tripped");
  }
  Routine Walk() {
    co_await Trip();
    steps += "arrived";
  }
};

struct Routines : testing::Test {
  // Declared before the actor, so it is built first and outlives the reference.
  Runtime runtime;
  Ref<Actor> actor = SceneObject::Create("actor")->AddComponent<Actor>();
};

TEST_F(Routines, RunAtOnceAndResumeTheirCallerInTheSameFrame) {
  const RoutineHandle day = actor->StartRoutine(actor->Day());
  EXPECT_EQ(actor->steps, "a(");
  // One frame short of the nap's end; the single Step after it must finish both Nap and Day.
  runtime.RunFor(1 - Runtime::FrameSeconds);
  EXPECT_EQ(actor->steps, "a(");
  runtime.Step();
  EXPECT_EQ(actor->steps, "a()b");
  EXPECT_FALSE(day.isRunning());
}

TEST_F(Routines, NeverResumeInsideTheStartAndNeverShareASeat) {
  actor->seatFree = true;
  actor->StartRoutine(actor->TakeSeat('x'));
  actor->StartRoutine(actor->TakeSeat('y'));
  EXPECT_EQ(actor->steps, "");
  runtime.RunFor(1);
  EXPECT_EQ(actor->steps, "x");
}

TEST_F(Routines, EndWithTheirObjectsActivity) {
  actor->StartRoutine(actor->Day());
  actor->SetActive(false);
  actor->SetActive(true);
  runtime.RunFor(2);
  EXPECT_EQ(actor->steps, "a(");
}

TEST_F(Routines, MayStopThemselvesAndDestroyTheirOwner) {
  // The body runs inside StartRoutine, so a handle assigned from its return value would come too
  // late for loop.Stop().
  actor->StartRoutine(actor->loop, actor->LeaveIsland());
  runtime.RunFor(1);
  EXPECT_FALSE(actor);
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndIsLogged) {
  LogWatch::ExpectError("tripped");
  actor->StartRoutine(actor->Walk());
  runtime.RunFor(1);
  EXPECT_EQ(actor->steps, "");
}

TEST_F(Routines, TheNewerOfTwoTweensWinsAndADeadTargetEndsItsTween) {
  actor->transform().MoveTo({10, 0, 0}, 1);
  actor->transform().MoveTo({0, 5, 0}, 1);
  runtime.RunFor(1);
  EXPECT_EQ(actor->transform().position(), Vec3(0, 5, 0));

  // Losing the target ends the tween without completing it, so the callback must stay silent.
  const Tween tween = actor->transform().ScaleTo(2, 1).OnComplete([] { ADD_FAILURE(); });
  actor->object().Destroy();
  runtime.RunFor(2);
  EXPECT_FALSE(tween.isActive());
}

TEST_F(Routines, ASequencePlaysItsStepsInEveryLoop) {
  int calls = 0;
  Transform& body = actor->transform();
  const Tween sequence = Tween::Sequence(actor.get())
                             .AppendCallback({actor.get(), [&] { ++calls; }})
                             .Append(body.MoveTo({1, 0, 0}, 1).SetEase(Ease::Linear))
                             .Join(body.ScaleTo(3, 1))
                             .Append(body.MoveTo({1, 2, 0}, 1))
                             .SetLoops(3);
  // One loop lasts 2 s, as the scaling shares the first move's second. At 2.5 s the second loop is
  // halfway through that move: two calls, x = 0.5, and y back at 0.
  runtime.RunFor(2.5);
  EXPECT_EQ(calls, 2);
  EXPECT_LT(glm::distance(body.position(), Vec3(0.5f, 0, 0)), 1e-3f);
  sequence.Complete();
  EXPECT_EQ(body.position(), Vec3(1, 2, 0));
  EXPECT_EQ(body.localScale(), Vec3(3));
}

TEST(Ease, EveryCurveIsContinuous) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int i = 0; i < 1000; ++i) {
      // Neighbours lie 0.001 apart, so steep curves pass but a jump above 0.05 fails.
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease) << i;
    }
  }
}

}  // namespace
}  // namespace pt
