/*
 * Gathers what the host reports between frames and turns it into one steady picture per frame.
 * InputFeed queues finger reports and writes mouse, wheel and key changes into `coming`;
 * BeginFrame plays the queue through Apply and publishes `coming` as `now`. Input's getters read
 * only the published side, so their answers hold until the next BeginFrame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>

#include "platform/base/ProcessState.h"

namespace pt {
namespace {

struct Report {
  int finger = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::None;
};

struct Devices {
  Vec2 mouse;
  Vec2 scroll;
  bool secondButton = false;
  bool secondButtonDown = false;
  std::set<Key> held, down, up;
};

struct InputState {
  std::deque<Report> reports;
  std::vector<Touch> touches;
  Devices coming;
  Devices now;
  Vec2 mouseDelta;
  bool multiTouch = false;
  // The fingers that came down while another was held, with multi-touch off.
  std::set<int> unheard;
};

ProcessState<InputState> inputState;

InputState& State() { return *inputState; }

// False when the report has to wait for the next frame.
bool Apply(const Report& report, std::vector<Touch>& touches) {
  InputState& state = State();
  // Comes first, so a finger refused at its press stays ignored until it lifts, even if
  // multi-touch is switched on meanwhile.
  if (state.unheard.contains(report.finger)) {
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled)
      state.unheard.erase(report.finger);
    return true;
  }
  const auto another = [&](const Touch& held) { return held.finger != report.finger && !held.isLifted(); };
  if (!state.multiTouch && report.phase == TouchPhase::Began && std::ranges::any_of(touches, another)) {
    state.unheard.insert(report.finger);
    return true;
  }
  const auto touch = std::ranges::find(touches, report.finger, &Touch::finger);
  if (touch == touches.end()) {
    if (report.phase == TouchPhase::Began)
      touches.push_back({report.finger, report.position, {}, report.phase});
    return true;
  }
  // A touch shows one edge per frame. For a press and release in the same frame, Began shows now
  // and Ended waits at the head of the queue, holding back later reports of other fingers too,
  // which keeps their order.
  if (touch->phase == TouchPhase::Began || touch->isLifted()) return false;
  if (report.phase == TouchPhase::Began) return true;
  // A cancel from LetGo carries no real position, so the touch keeps its last one.
  if (report.phase != TouchPhase::Canceled) {
    // Several moves in one frame add up: x from 10 to 14 to 20 gives a delta of 4 + 6 = 10.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
  }
  touch->phase = report.phase;
  return true;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().touches; }
Vec2 Input::MousePosition() { return State().now.mouse; }
Vec2 Input::MouseDelta() { return State().mouseDelta; }
Vec2 Input::ScrollDelta() { return State().now.scroll; }
bool Input::SecondButtonDown() { return State().now.secondButtonDown; }
bool Input::SecondButtonHeld() { return State().now.secondButton; }
bool Input::KeyDown(Key key) { return State().now.down.contains(key); }
bool Input::KeyUp(Key key) { return State().now.up.contains(key); }
bool Input::KeyHeld(Key key) { return State().now.held.contains(key); }
bool Input::AnyKeyDown() { return !State().now.down.empty(); }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }
bool Input::IsMultiTouchEnabled() { return State().multiTouch; }

void InputFeed::Press(int finger, Vec2 position) {
  State().reports.push_back({finger, position, TouchPhase::Began});
}
void InputFeed::Move(int finger, Vec2 position) {
  State().reports.push_back({finger, position, TouchPhase::Moved});
}
void InputFeed::Release(int finger, Vec2 position) {
  State().reports.push_back({finger, position, TouchPhase::Ended});
}
void InputFeed::MoveMouse(Vec2 position) { State().coming.mouse = position; }
void InputFeed::Scroll(Vec2 notches) { State().coming.scroll += notches; }

void InputFeed::SetSecondButton(bool held) {
  State().coming.secondButton = held;
  // Stays set after a release, so a click shorter than a frame still shows as down.
  State().coming.secondButtonDown |= held;
}

void InputFeed::SetKey(Key key, bool held) {
  Devices& coming = State().coming;
  if (key == Key::None) return;
  // A repeated press finds the key already held and makes no second edge; a release of a key that
  // is not held makes none either.
  if (held && coming.held.insert(key).second) coming.down.insert(key);
  if (!held && coming.held.erase(key) > 0) coming.up.insert(key);
}

void InputFeed::LetGo() {
  InputState& state = State();
  state.reports.clear();
  state.unheard.clear();
  for (const Touch& touch : state.touches) state.reports.push_back({touch.finger, {}, TouchPhase::Canceled});
  // Merge leaves behind keys that are already in `up`, hence the clear after it.
  state.coming.up.merge(state.coming.held);
  state.coming.held.clear();
  state.coming.secondButton = false;
}

void InputFeed::BeginFrame() {
  InputState& state = State();
  // Lifted touches have had their frame, and must go before the reports run so that the same
  // finger can press again.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.isLifted(); });
  for (Touch& touch : state.touches) touch = {touch.finger, touch.position, {}, TouchPhase::Stationary};
  while (!state.reports.empty() && Apply(state.reports.front(), state.touches)) state.reports.pop_front();

  // Needs the old `now`, so it comes before the copy.
  state.mouseDelta = state.coming.mouse - state.now.mouse;
  state.now = state.coming;
  // Held state carries over; scroll and edges start empty.
  state.coming = {.mouse = state.now.mouse, .secondButton = state.now.secondButton, .held = state.now.held};
}

}  // namespace pt
