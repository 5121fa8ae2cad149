#pragma once

// State that lasts for one run of the game. Use it in place of a plain static, so that a test can quit the
// game and start it again in one process. The value is made on first use and dropped with the Runtime, newest
// first.
//
//   static inline ProcessState<bool> preventTouch;
//   *preventTouch = true;

#include <functional>
#include <memory>

namespace pt {

class ProcessStates {
 public:
  static void Register(std::function<void()> drop);
  static void DropAll();
};

template <class T>
class ProcessState {
 public:
  constexpr ProcessState() = default;

  T& operator*() { return value ? *value : Create(); }
  T* operator->() { return &**this; }

  // Null when nothing has used the value yet in this run.
  T* existing() const { return value; }

 private:
  T& Create() {
    auto owned = std::make_shared<T>();
    value = owned.get();
    ProcessStates::Register([this, owned]() mutable {
      owned.reset();
      value = nullptr;
    });
    return *value;
  }

  T* value = nullptr;
};

}  // namespace pt
