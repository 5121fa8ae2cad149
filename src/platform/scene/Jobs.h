#pragma once

// Work off the game thread. One worker runs jobs in the order they were asked for, and their completions run
// on the game thread in a later frame, in the same order. A job must not touch game state.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace pt {

class Jobs {
 public:
  // Hands the work's result to `done`. If the work throws, the error is logged and `done` is not called.
  template <class Work, class Done>
  static void Run(Work work, Done done) {
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
      Enqueue(std::move(work), std::move(done));
    } else {
      auto result = std::make_shared<std::optional<Result>>();
      Enqueue([result, work = std::move(work)]() mutable { result->emplace(work()); },
              [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }
  }

  // Runs the function on the game thread in a later frame. A job may call this too.
  static void Post(std::function<void()> function);

  static void WaitUntilIdle();

  // The frame loop's step.
  static void Deliver();

  // On the simulated clock each frame waits for the jobs asked for before it, so that a run repeats exactly.
  // A measure of drawn frames may let them run beside the frames, as a player's game does.
  static void SetFramesWait(bool wait);
  static bool FramesWait();
  // The processor time that the worker has spent on jobs so far, in milliseconds.
  static double WorkedMilliseconds();

 private:
  static void Enqueue(std::function<void()> work, std::function<void()> done);
};

}  // namespace pt
