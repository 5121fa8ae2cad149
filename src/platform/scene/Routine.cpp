/*
 * Drives coroutines from the frame loop. Start lists a run and takes its first step; after that
 * ResumeWaiting and ResumeAtEndOfFrame go through the list and resume the innermost frame of each
 * run that is due. Awaiting a nested routine passes control straight into its frame, and its final
 * suspend passes it back to the caller. Stopping only sets a flag: the run keeps its root frame
 * until FreeEnded.
 */
#include "platform/scene/Routine.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/scene/Time.h"

namespace pt {

// One started routine, with the chain of routines that it is awaiting.
struct RoutineRun {
  Routine root;
  Routine::Frame rootFrame;
  Routine::Frame innermost;
  // Points to the object being awaited, which lives in the suspended frame, so Resume clears it
  // before that frame goes on.
  Wait* wait = nullptr;
  int64_t waitingSinceFrame = 0;
  bool atEndOfFrame = false;
  bool ended = false;
};

namespace {

// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr double TimeTolerance = 1e-5;

ProcessState<std::vector<std::shared_ptr<RoutineRun>>> runs;

void Resume(RoutineRun& run) {
  run.wait = nullptr;
  run.atEndOfFrame = false;
  run.innermost.resume();
  if (!run.rootFrame.done()) return;
  run.ended = true;
  // The root has no caller to throw to, so its stored exception is rethrown inside Guard.
  Guard("a routine", [&] { run.root.await_resume(); });
}

template <class IsDue>
void ResumeEach(IsDue isDue) {
  // Routines started meanwhile go to the end of the list; they have just had their step.
  for (size_t i = 0, count = runs->size(); i < count; ++i) {
    // Resuming may start routines and reallocate the list. The run itself is held by pointer and
    // freed only in FreeEnded, so this reference stays valid.
    RoutineRun& run = *(*runs)[i];
    if (run.ended || !run.wait) continue;
    bool due = false;
    if (!Guard("a routine's wait", [&] { due = isDue(run); })) run.ended = true;
    // The condition may have stopped its own routine, so the flag is tested again.
    if (due && !run.ended) Resume(run);
  }
}

// Frames are freed only here, where none of them is running.
void FreeEnded() {
  // The frames are destroyed with this local list, after the null entries have left `runs`, so
  // destructors that reach `runs` find it whole.
  std::vector<std::shared_ptr<RoutineRun>> ended;
  for (auto& run : *runs) {
    if (run->ended) ended.push_back(std::move(run));
  }
  if (!ended.empty()) std::erase(*runs, nullptr);
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) noexcept {
  const promise_type& promise = finished.promise();
  // Without a caller this is the root, and control returns to Resume. A stopped run does not go on
  // into the caller either, unless an error has to travel up through it.
  if (!promise.caller || (promise.run->ended && !promise.error)) return std::noop_coroutine();
  return promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  RoutineRun* run = caller.promise().run;
  // A stopped run enters no further routine: the caller stays suspended and control returns to
  // Resume.
  if (run->ended) return std::noop_coroutine();
  frame.promise().run = run;
  frame.promise().caller = caller;
  return frame;
}

void Routine::await_resume() const {
  if (frame && frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
  RoutineRun& run = *frame.promise().run;
  run.innermost = frame;
  run.wait = this;
  // A wait begun in frame 7 is first asked in frame 8, because ResumeWaiting needs an earlier
  // frame number.
  run.waitingSinceFrame = Time::FrameCount();
}

void EndOfFrame::await_suspend(Routine::Frame frame) {
  Wait::await_suspend(frame);
  frame.promise().run->atEndOfFrame = true;
}

// Each call takes one frame's time off, so it must be asked once a frame. Thirty steps of 1/60 may
// leave a tiny rest of 0.5, and the tolerance ends the wait on the thirtieth all the same.
bool Seconds::IsOver() { return (left -= Time::Delta()) <= TimeTolerance; }
bool UnscaledSeconds::IsOver() { return (left -= Time::UnscaledDelta()) <= TimeTolerance; }

bool RoutineHandle::isRunning() const {
  const auto started = run.lock();
  return started && !started->ended;
}

// The frames are not destroyed here, since the call may come from inside one of them.
void RoutineHandle::Stop() const {
  if (const auto started = run.lock()) started->ended = true;
}

Until RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.isRunning(); });
}

void RoutineRunner::Start(Routine routine, const std::function<void(const RoutineHandle&)>& takeHandle) {
  // An empty routine returns before takeHandle is called, so no handle is given out for it.
  if (routine.await_ready()) return;
  const auto run = std::make_shared<RoutineRun>();
  // The handle is copied before the move below empties `routine`. The promise needs its run before
  // the first step, because waits find the run through it.
  run->innermost = run->rootFrame = routine.frame;
  run->rootFrame.promise().run = run.get();
  run->root = std::move(routine);
  runs->push_back(run);
  takeHandle(RoutineHandle(run));
  Resume(*run);
}

void RoutineRunner::ResumeWaiting() {
  const int64_t frame = Time::FrameCount();
  ResumeEach([frame](RoutineRun& run) {
    return !run.atEndOfFrame && run.waitingSinceFrame < frame && run.wait->IsOver();
  });
}

void RoutineRunner::ResumeAtEndOfFrame() {
  ResumeEach([](const RoutineRun& run) { return run.atEndOfFrame; });
  FreeEnded();
}

}  // namespace pt
