#pragma once

// A change of some value over time. A tween plays by itself from the moment it is made, reads its starting
// value when it first moves, and dies with its target, not with the routine that began it. Of two tweens on
// one property the newer wins. A Tween is a handle: copy it freely, and use an empty or finished one without
// harm.
//
//   Tween::Sequence(this)
//       .Append(window->ScaleTo(1.1f, 0.15f))
//       .Append(window->ScaleTo(1.0f, 0.15f))
//       .OnComplete({this, &Popup::Settled});

#include <functional>
#include <memory>
#include <optional>

#include "platform/base/Action.h"
#include "platform/scene/Ease.h"
#include "platform/scene/Routine.h"

namespace pt {

struct TweenState;

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;

  // Calls `apply` with the eased fraction, from 0 to 1.
  static Tween Over(const Object* target, float seconds, std::function<void(float)> apply);

  // Moves a number, vector or colour from what `get` gives to `end`.
  template <class T, class Get, class Set>
  static Tween To(const Object* target, Get get, Set set, T end, float seconds) {
    return Over(target, seconds, [get, set, end, start = std::optional<T>()](float fraction) mutable {
      if (!start) start = get();
      set(fraction == 1 ? end : static_cast<T>(*start + (end - *start) * fraction));
    });
  }

  // An empty sequence, to be filled in the same frame.
  static Tween Sequence(const Object* target);

  // The default is OutQuad, and Linear for a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled() const;
  Tween OnStart(const Action<>& action) const;
  Tween OnUpdate(const Action<>& action) const;
  Tween OnComplete(const Action<>& action) const;
  // Runs when the tween ends in any way, after OnComplete.
  Tween OnKill(const Action<>& action) const;

  // For sequences. Join plays beside the tween appended last.
  Tween Append(const Tween& step) const;
  Tween Join(const Tween& step) const;
  Tween Insert(float atSeconds, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(const Action<>& action) const;

  bool isActive() const;
  // Leaves the value where it is.
  void Kill() const;
  // Jumps to the end and runs the callbacks. An endless tween is killed.
  void Complete() const;

  Until operator co_await() const;

 private:
  explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

  std::shared_ptr<TweenState> state;
};

class Tweens {
 public:
  // These do not reach the steps inside a sequence, which belong to the sequence's target.
  static void Kill(const Object* target);
  static void Complete(const Object* target);
  static bool IsTweening(const Object* target);
  static void KillAll();

  // The frame loop's step.
  static void Advance();
};

}  // namespace pt
