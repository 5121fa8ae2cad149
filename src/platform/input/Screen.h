#pragma once

namespace pt {

// The part of the window that the game draws in. Screen positions are in its pixels, with the origin at the
// bottom left and y pointing up.
class Screen {
 public:
  static int Width();
  static int Height();
  // Pixels to the inch, as if the screen were a phone's. Never zero.
  static float Dpi();

  // The most frames a second that the host runs.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // For the host, when the window changes size.
  static void SetSize(int width, int height);
};

}  // namespace pt
