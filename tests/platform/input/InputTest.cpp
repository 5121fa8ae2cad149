#include <gmock/gmock.h>

#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace pt {
namespace {

std::vector<int> Fingers() {
  std::vector<int> fingers;
  for (const Touch& touch : Input::Touches()) fingers.push_back(touch.finger);
  return fingers;
}

// A second finger on a plain touch screen goes unheard for as long as it stays down, even after the first is
// lifted; once multi-touch is on, both are heard.
TEST(TouchInput, ASecondFingerIsHeardOnlyWithMultiTouch) {
  Runtime runtime;
  UiSystem::Start();
  ASSERT_FALSE(Input::IsMultiTouchEnabled());
  InputFeed::Press(0, {10, 10});
  runtime.Step();
  InputFeed::Press(1, {50, 50});
  runtime.Step();
  EXPECT_THAT(Fingers(), testing::ElementsAre(0));
  InputFeed::Release(0, {10, 10});
  InputFeed::Move(1, {60, 60});
  runtime.Step();
  runtime.Step();
  EXPECT_THAT(Fingers(), testing::IsEmpty());
  InputFeed::Release(1, {60, 60});
  runtime.Step();

  Input::SetMultiTouchEnabled(true);
  InputFeed::Press(0, {10, 10});
  runtime.Step();
  InputFeed::Press(1, {50, 50});
  runtime.Step();
  EXPECT_THAT(Fingers(), testing::ElementsAre(0, 1));
}

}  // namespace
}  // namespace pt
