#pragma once

// Frame time, in seconds. Scaled time is what the island lives by: it stands still in the background, and a
// very slow frame counts as a short one. Unscaled time follows the wall. For dates, see Clock.

#include <cstdint>

namespace pt {

class Time {
 public:
  static float Delta();
  static float UnscaledDelta();
  static double SinceStart();
  static double UnscaledSinceStart();
  static double SinceSceneLoad();
  static int64_t FrameCount();

  static float Scale();

 private:
  friend class Runtime;
  friend class Scenes;

  static void BeginFrame(double seconds, double secondsAway);
  static void BeginScene();
};

}  // namespace pt
