#pragma once

#include <vector>

#include "platform/input/Input.h"

namespace pt {

// The questions that the game asks of the player's devices, the same on every one of them: the first two
// fingers stand for the first two mouse buttons.
class InputX {
 public:
  static int touchCount() { return static_cast<int>(touches().size()); }
  static const std::vector<Touch>& touches() { return Input::Touches(); }
  // An empty touch when there is no such finger.
  static Touch GetTouch(int index);

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // False in the frames of the press and the release.
  static bool GetMouseButton(int button);

  // The first finger, or else the mouse.
  static Vec2 mousePosition();
  static Vec2 mouseScrollDelta() { return Input::ScrollDelta(); }
  static Vec2 mousePositionDelta() { return Input::MouseDelta(); }

  static bool GetKeyDown(Key key) { return Input::KeyDown(key); }
  static bool GetKeyUp(Key key) { return Input::KeyUp(key); }
  static bool GetKey(Key key) { return Input::KeyHeld(key); }
  static bool anyKeyDown() { return Input::AnyKeyDown(); }
};

}  // namespace pt
