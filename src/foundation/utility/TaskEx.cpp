/*
 * Polls a condition from a coroutine on unscaled time, so slowing the game does not stretch the
 * timeout.
 */
#include "foundation/utility/TaskEx.h"

#include <algorithm>
#include <limits>

#include "platform/scene/Time.h"

namespace pt {

Routine TaskEx::WaitUntil(std::function<bool()> condition, int frequency, int timeout) {
  const double deadline =
      timeout < 0 ? std::numeric_limits<double>::infinity() : Time::UnscaledSinceStart() + timeout / 1000.0;
  // The condition is asked before the deadline, so success after the last sleep beats the timeout.
  // With 25 and 60 ms the sleeps are 25, 25 and 10.
  while (!condition()) {
    const double left = deadline - Time::UnscaledSinceStart();
    if (left <= 0) throw TimeoutError();
    co_await UnscaledSeconds(std::min(frequency / 1000.0, left));
  }
}

Routine TaskEx::WaitWhile(std::function<bool()> condition, int frequency, int timeout) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); }, frequency, timeout);
}

}  // namespace pt
