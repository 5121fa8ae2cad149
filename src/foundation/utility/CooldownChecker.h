#pragma once

namespace pt {

// Turns a call in every frame into periodic work. A new checker fires on its first call.
class CooldownChecker {
 public:
  // A firing drops the overshoot, so a slow frame never fires twice.
  bool CheckTime(float cooltime, float dt) {
    leftTime -= dt;
    if (leftTime > 0) return false;
    leftTime = cooltime;
    return true;
  }

  void Reset(float t) { leftTime = t; }
  float LeftTime() const { return leftTime; }

 private:
  float leftTime = 0;
};

// The other way round: adds the frame's time to `timer` and, once a whole `interval` has passed, starts it
// again from 0 and says so. The first firing comes after an interval, and the overshoot is dropped.
template <class Seconds>
bool IntervalPassed(Seconds& timer, double interval, float dt) {
  timer += dt;
  if (timer <= interval) return false;
  timer = 0;
  return true;
}

}  // namespace pt
