#pragma once

// Pictures of what the player sees. Without a window they are a flat colour, at the right size.

#include "platform/ui/Picture.h"

namespace pt {

class Widget;

class ScreenCapture {
 public:
  // The world and the UI over it, as they stand now.
  static Picture Everything();
  // The world alone as it was last drawn, at a share of the screen's size.
  static Picture World(float scale = 1);
  // The window's picture as the player last saw it, world and screens, at a share of the screen's size: a
  // screen that opens in this frame is not in it yet. While no frame is kept, the world alone.
  static Picture LastFrame(float scale);
  // The screens alone as they stand now, over a plain ground, at a share of the screen's size, without
  // `leaveOut` (the screen that asks for the picture) and what it holds.
  static Picture Screens(float scale, const Widget* leaveOut = nullptr);
};

}  // namespace pt
