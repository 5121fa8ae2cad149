/*
 * Covers what happens to handles, callbacks and observed values when objects die or change at
 * awkward moments. Listeners record what they hear, so that a call too many shows up as well as
 * one too few.
 */
#include "platform/base/Action.h"

#include <gmock/gmock.h>

#include "platform/base/Observable.h"

namespace pt {
namespace {

struct Listener : Object {
  std::vector<int> heard;
  void Hear(int value) { heard.push_back(value); }
  void Ring() { heard.push_back(0); }
};

TEST(Ref, ReadsAsMissingEvenWhenItsSlotIsReused) {
  auto first = std::make_unique<Listener>();
  const Ref<Listener> handle = first.get();
  first.reset();
  // Created right after the first one is freed, so it may take over its slot; the old handle must
  // not then point at the newcomer.
  const Listener second;
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle, nullptr);
  EXPECT_THROW(handle->Ring(), MissingReference);
}

TEST(Action, RemovesByOwnerAndMethodAndSkipsDeadOwners) {
  Listener stays;
  auto leaves = std::make_unique<Listener>();
  Action<int> action(leaves.get(), &Listener::Hear);
  action.Add(&stays, &Listener::Ring);
  action.Add(&stays, &Listener::Hear);
  // Takes away Ring alone; Hear of the same owner stays. With the other owner dead, 7 is heard
  // once.
  action.Remove(&stays, &Listener::Ring);
  leaves.reset();
  action(7);
  EXPECT_THAT(stays.heard, testing::ElementsAre(7));
}

TEST(Action, MayBeDestroyedWhileItRuns) {
  Listener listener;
  auto action = std::make_unique<Action<>>();
  // The first callback destroys the action in the middle of its own call. The second must still
  // run, so the call cannot depend on the action's own storage.
  action->Add(&listener, [&] { action.reset(); });
  action->Add(&listener, &Listener::Ring);
  (*action)();
  EXPECT_THAT(listener.heard, testing::ElementsAre(0));
}

TEST(Observable, DeliversTheCurrentValueAndThenOnlyChanges) {
  Listener listener;
  Observable<int> gems(3);
  // Subscribing delivers 3 at once; setting 3 again is no change and stays silent.
  gems.Subscribe(&listener, &Listener::Hear);
  gems.Set(3);
  gems.Set(4);
  EXPECT_THAT(listener.heard, testing::ElementsAre(3, 4));
}

}  // namespace
}  // namespace pt
