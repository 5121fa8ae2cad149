/*
 * Runs the frame loop and keeps the run's options, hooks and flags in one process-wide state. Step
 * sets the clock and frame time, then goes through the phases in order, doing the scene's work
 * before the hooks of the same phase. PassTime gathers time for the next Step to hand over. The
 * destructor runs the quit hooks, destroys the objects, waits for the jobs and only then drops the
 * state.
 */
#include "platform/scene/Runtime.h"

#include <array>
#include <cmath>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Jobs.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/Tween.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"

namespace pt {
namespace {

// SceneLoad must stay the last phase, as the hook array and the loop in Step take their length
// from it.
constexpr int PhaseCount = static_cast<int>(Phase::SceneLoad) + 1;

struct RunState {
  RuntimeOptions options;
  std::array<Action<>, PhaseCount> phaseHooks;
  Action<bool> pauseHook;
  Action<> quitHook;
  double secondsAway = 0;
  bool paused = false;
  bool focused = true;
  bool quitRequested = false;
  bool quitting = false;
};

ProcessState<RunState> run;

// A phase without a case here, such as Physics or Drawing, consists of its hooks alone.
void RunSceneWork(Phase phase) {
  World& world = World::Instance();
  switch (phase) {
    case Phase::Requests: return Jobs::Deliver();
    case Phase::Start: return world.StartNewComponents();
    case Phase::Update: return world.Update();
    case Phase::Routines: return RoutineRunner::ResumeWaiting();
    case Phase::Tweens: return Tweens::Advance();
    case Phase::LateUpdate:
      // What was made during this frame starts before it is first drawn.
      world.StartNewComponents();
      world.LateUpdate();
      // LateUpdate may itself add components, hence the second start.
      return world.StartNewComponents();
    case Phase::EndOfFrame: return RoutineRunner::ResumeAtEndOfFrame();
    case Phase::Destruction: return world.DestroyDoomed();
    case Phase::SceneLoad: return Scenes::LoadPending();
    default: return;
  }
}

void AdvanceSimulatedClock(double seconds) {
  if (!run->options.simulated) return;
  // Jobs read the clock too, and what they see must not depend on a race.
  if (Jobs::FramesWait()) Jobs::WaitUntilIdle();
  // Rounding to the nearest tick keeps truncation from making the clock lag a little more with
  // each frame.
  Clock::Advance(TimeSpan(std::llround(seconds * TimeSpan::TicksPerSecond)));
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) { run->options = options; }

Runtime::~Runtime() {
  run->quitting = true;
  World::Instance().Quit();
  Guard("quit", [] { run->quitHook(); });
  // Hooks that run during destruction may still enqueue jobs, so the wait comes after this. It
  // finishes the jobs but does not deliver their completions.
  World::Instance().DestroyAll();
  // A save that is on its way still lands.
  Jobs::WaitUntilIdle();
  // This must come last, because the quit hooks and the job worker used above are kept in
  // ProcessState.
  ProcessStates::DropAll();
}

void Runtime::Step(double seconds) {
  AdvanceSimulatedClock(seconds);
  // The time away is handed over once: after PassTime(30) and PassTime(5) the next frame gets 35
  // and the one after it 0.
  Time::BeginFrame(seconds, std::exchange(run->secondsAway, 0));
  // What the frame's taps, answers and timers change reaches the device together, at its end.
  const Preferences::Batch oneWrite;
  for (int index = 0; index < PhaseCount; ++index) {
    // Each phase has its own guard. If the scene's work throws, that phase's hooks are skipped,
    // but the later phases still run.
    Guard("the frame", [index] {
      RunSceneWork(static_cast<Phase>(index));
      run->phaseHooks[index]();
    });
  }
}

void Runtime::RunFor(double seconds) {
  // The count is rounded to whole frames: 0.5 seconds makes 30, and 0.005 seconds makes none.
  for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Step();
}

void Runtime::PassTime(double seconds) {
  AdvanceSimulatedClock(seconds);
  run->secondsAway += seconds;
}

void Runtime::SetPaused(bool paused) {
  // exchange returns the old value, so repeating a state tells nobody. The flag is already new
  // when the hooks run.
  if (std::exchange(run->paused, paused) == paused) return;
  World::Instance().SetPaused(paused);
  Guard("pause", [paused] { run->pauseHook(paused); });
}

void Runtime::SetFocused(bool focused) {
  if (std::exchange(run->focused, focused) != focused) World::Instance().SetFocused(focused);
}

const RuntimeOptions& Runtime::options() { return run->options; }
bool Runtime::IsPaused() { return run->paused; }
void Runtime::RequestQuit() { run->quitRequested = true; }
bool Runtime::IsQuitRequested() { return run->quitRequested; }
Action<>& Runtime::On(Phase phase) { return run->phaseHooks[static_cast<int>(phase)]; }
Action<bool>& Runtime::OnPause() { return run->pauseHook; }
Action<>& Runtime::OnQuit() { return run->quitHook; }

}  // namespace pt
