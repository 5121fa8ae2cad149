#pragma once

#include "foundation/singletons/Singleton.h"
#include "platform/base/Action.h"

namespace pt {

class Widget;

// Flies an amount of gold across the screen into the counter. It only shows the gold; the caller pays it.
class DropRewardUI : public Singleton<DropRewardUI> {
 public:
  static constexpr float MoveDuration = 3;

  void DisplayDropReward(Vec3 worldPosition, double amount, const Action<>& onEnd = {});
  void DisplayDropRewardAtFriendHome(Vec3 worldPosition, double amount, const Action<>& onEnd = {});
  void DisplayDropRewardFromScreenPosition(Vec2 screenPosition, double amount, const Action<>& onEnd = {});
  void DisplayDropRewardFromScreenPositionAtFriendIsland(Vec2 screenPosition, double amount,
                                                         const Action<>& onEnd = {});
  // Straight from one screen point to another.
  void DisplayMoveGoldFromScreenPosition(Vec2 from, Vec2 to, double amount, const Action<>& onEnd = {});

 private:
  Ref<Widget> MakeLabel(Vec2 screenPosition, double amount);
  void FlyToCounter(Vec2 from, double amount, const SceneObject& path, Ref<Widget> counter,
                    const Action<>& onEnd);
  Ref<Widget> HomeCounter();

  Bound<SceneObject> goldRewardTemplate{this, "goldRewardTemplate"};
  // Each holds two points to swing through, and the place of the counter.
  Bound<SceneObject> movePath{this, "movePath"};
  Bound<SceneObject> movePathAtFriendIsland{this, "movePathAtFriendIsland"};
  Ref<Widget> goldIcon;
};

}  // namespace pt
