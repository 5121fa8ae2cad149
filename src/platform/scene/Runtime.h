#pragma once

// One run of the game: the frame loop and the lifetime of everything in it. Destroying the Runtime quits the
// game, destroys every scene object and drops all ProcessState.

#include "platform/base/Action.h"
#include "platform/base/ProcessState.h"

namespace pt {

struct RuntimeOptions {
  // Debug rules: the device clock as server time, shorter waits and the developer tools.
  bool debugRules = false;
  // Frames advance the Clock, and each frame waits for outstanding jobs, so that a run can be repeated
  // exactly.
  bool simulated = true;
  // Without a window, only drawing and sound are skipped.
  bool window = false;
};

// The steps of a frame, in order.
enum class Phase {
  Input,
  Requests,
  Start,
  Update,
  Routines,
  Tweens,
  Navigation,
  Animation,
  Physics,
  LateUpdate,
  Cameras,
  Layout,
  Drawing,
  EndOfFrame,
  Destruction,
  SceneLoad,
};

class Runtime {
 public:
  static constexpr float FrameSeconds = 1.0f / 60;

  explicit Runtime(RuntimeOptions options = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // Runs one frame that is `seconds` later than the last.
  void Step(double seconds = FrameSeconds);
  // Runs frames at the usual rate.
  void RunFor(double seconds);
  // Time that passes without frames, as in the background. The next frame's unscaled delta includes it.
  void PassTime(double seconds);

  // Tells the components that the game went to the background or came back, or lost or gained the focus.
  void SetPaused(bool paused);
  void SetFocused(bool focused);

  static const RuntimeOptions& options();
  static bool IsDebugBuild() { return options().debugRules; }
  static bool IsPaused();

  // Asks the host to end the game after this frame.
  static void RequestQuit();
  static bool IsQuitRequested();

  // Engine systems hook the frame here; they run after the scene's own work of that phase.
  static Action<>& On(Phase phase);
  static Action<bool>& OnPause();
  // Runs after the components' quit hooks, while every object still exists.
  static Action<>& OnQuit();
};

}  // namespace pt
