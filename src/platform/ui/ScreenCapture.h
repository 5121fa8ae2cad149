#pragma once

// Pictures of what the player sees. Without a window they are a flat colour, at the right size.

#include "platform/ui/Picture.h"

namespace pt {

class ScreenCapture {
 public:
  // The world and the UI over it, as they stand now.
  static Picture Everything();
  // The world alone as it was last drawn, at a share of the screen's size: what a backdrop blurs.
  static Picture World(float scale = 1);
};

}  // namespace pt
