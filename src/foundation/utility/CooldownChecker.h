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

}  // namespace pt
