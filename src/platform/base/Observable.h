#pragma once

// A value that tells its subscribers when it changes. A subscription delivers the current value at once and
// ends with its owner.

#include "platform/base/Action.h"

namespace pt {

template <class T>
class Observable {
 public:
  Observable() = default;
  explicit Observable(T initial) : current(std::move(initial)) {}

  const T& Value() const { return current; }

  void Set(T value) {
    if (value == current) return;
    current = std::move(value);
    changed(current);
  }

  // Notifies even when the value is the same, for values that were changed in place.
  void SetAndNotify(T value) {
    current = std::move(value);
    changed(current);
  }

  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    const Action<T> subscription(owner, std::move(handler));
    changed.Add(subscription);
    subscription(current);
  }

 private:
  T current{};
  Action<T> changed;
};

}  // namespace pt
