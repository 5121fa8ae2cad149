#pragma once

// An operation on a social document ends in exactly one of its two callbacks. Its completion may throw
// (another player's record that does not parse, or a caller's own handler), and is then failed; but a
// failure must not follow a success that has already run, nor a second answer the first:
//
//   void AuthenticationManager::GetTravelCat(Action<...> onSuccess, Action<> onFailed) {
//     OneOutcome(onSuccess, onFailed);
//     ...

#include <memory>
#include <utility>

#include "platform/base/Action.h"

namespace pt {

// Rewraps both callbacks, in place, so that whichever runs first is the only one that runs.
template <class... Done, class... Failed>
void OneOutcome(Action<Done...>& onSuccess, Action<Failed...>& onFailed) {
  const auto settled = std::make_shared<bool>(false);
  onSuccess = Unowned{[settled, inner = std::move(onSuccess)](Done... answer) {
    if (!std::exchange(*settled, true)) inner(answer...);
  }};
  onFailed = Unowned{[settled, inner = std::move(onFailed)](Failed... reason) {
    if (!std::exchange(*settled, true)) inner(reason...);
  }};
}

// The same for an operation whose one callback carries the outcome.
template <class... Args>
void OneOutcome(Action<Args...>& onResult) {
  const auto settled = std::make_shared<bool>(false);
  onResult = Unowned{[settled, inner = std::move(onResult)](Args... result) {
    if (!std::exchange(*settled, true)) inner(result...);
  }};
}

}  // namespace pt
