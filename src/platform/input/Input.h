#pragma once

// The touch screen, the mouse and the keyboard as they stand in this frame. The mouse's main button is finger
// 0. Edges (began, ended, down, up) hold for the whole frame. Positions are screen pixels from the bottom
// left.

#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"

namespace pt {

NAMED_ENUM(TouchPhase, None, Began, Moved, Ended, Canceled, Stationary);

// clang-format off
NAMED_ENUM(Key, None, Space, Enter, Tab, Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash,
           LeftBracket, RightBracket, Minus, Equals,
           A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
           Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
           Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9, NumpadEnter,
           LeftShift, LeftAlt, LeftCtrl, Escape, LeftArrow, RightArrow, UpArrow, DownArrow,
           Backspace, PageDown, PageUp, Home, End, Insert, Delete,
           F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);
// clang-format on

struct Touch {
  int finger = 0;
  Vec2 position;
  // Since the previous frame.
  Vec2 delta;
  TouchPhase phase = TouchPhase::None;

  bool isLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

class Input {
 public:
  // Every finger that is down or was lifted in this frame, oldest first.
  static const std::vector<Touch>& Touches();

  static Vec2 MousePosition();
  static Vec2 MouseDelta();
  // Notches of the wheel; y is positive away from the player.
  static Vec2 ScrollDelta();
  static bool SecondButtonDown();
  static bool SecondButtonHeld();

  // While a text field is being edited it takes every key but Escape, the back key.
  static bool KeyDown(Key key);
  static bool KeyUp(Key key);
  static bool KeyHeld(Key key);
  static bool AnyKeyDown();

  // Whether a touch at that point would meet the UI.
  static bool IsOverUI(Vec2 position);

  // Until the game switches it on, the screen reports one finger at a time, as a plain touch screen does:
  // a second finger that comes down while one is held goes unheard.
  static void SetMultiTouchEnabled(bool enabled);
  static bool IsMultiTouchEnabled();
};

// How the host reports the devices. What it reports shows in Input from the next frame on; a press and a
// release that come together are spread over two frames, so that no tap is lost.
class InputFeed {
 public:
  static void Press(int finger, Vec2 position);
  static void Move(int finger, Vec2 position);
  static void Release(int finger, Vec2 position);
  static void MoveMouse(Vec2 position);
  static void Scroll(Vec2 notches);
  static void SetSecondButton(bool held);
  static void SetKey(Key key, bool held);
  // Cancels every touch and lifts every key, for when the window stops hearing of them.
  static void LetGo();

  static void BeginFrame();
};

}  // namespace pt
