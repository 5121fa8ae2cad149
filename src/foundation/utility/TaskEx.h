#pragma once

#include <functional>
#include <stdexcept>

#include "platform/scene/Routine.h"

namespace pt {

class TimeoutError : public std::runtime_error {
 public:
  TimeoutError() : std::runtime_error("The wait has timed out") {}
};

// Waits for a condition that is asked every `frequency` milliseconds, the first time at once. The waiting
// routine gets any error of the condition, and a TimeoutError after `timeout` milliseconds (never for -1).
// The condition runs on the game thread, so it may read any game state.
class TaskEx {
 public:
  static Routine WaitUntil(std::function<bool()> condition, int frequency = 25, int timeout = -1);
  static Routine WaitWhile(std::function<bool()> condition, int frequency = 25, int timeout = -1);
};

}  // namespace pt
