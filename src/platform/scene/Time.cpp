/*
 * Advances two clocks with each BeginFrame, one capped and scaled, the other neither; the getters
 * read what the last call stored. SinceSceneLoad runs on the scaled clock.
 */
#include "platform/scene/Time.h"

#include <algorithm>

#include "platform/base/ProcessState.h"

namespace pt {
namespace {

constexpr double LongestScaledFrame = 1.0 / 3;

struct FrameTime {
  double delta = 0;
  double unscaledDelta = 0;
  double sinceStart = 0;
  double unscaledSinceStart = 0;
  double sceneLoadedAt = 0;
  int64_t frameCount = 0;
  float scale = 1;
};

ProcessState<FrameTime> frame;

}  // namespace

float Time::Delta() { return static_cast<float>(frame->delta); }
float Time::UnscaledDelta() { return static_cast<float>(frame->unscaledDelta); }
double Time::SinceStart() { return frame->sinceStart; }
double Time::UnscaledSinceStart() { return frame->unscaledSinceStart; }
double Time::SinceSceneLoad() { return frame->sinceStart - frame->sceneLoadedAt; }
int64_t Time::FrameCount() { return frame->frameCount; }
float Time::Scale() { return frame->scale; }
void Time::BeginFrame(double seconds, double secondsAway) {
  // At scale 1, a frame of 2 seconds after 10 seconds away adds 1/3 to the scaled clock and 12 to
  // the unscaled one. Time away does not reach the scaled clock at all.
  frame->delta = std::min(seconds, LongestScaledFrame) * frame->scale;
  frame->unscaledDelta = seconds + secondsAway;
  frame->sinceStart += frame->delta;
  frame->unscaledSinceStart += frame->unscaledDelta;
  ++frame->frameCount;
}

void Time::BeginScene() { frame->sceneLoadedAt = frame->sinceStart; }

}  // namespace pt
