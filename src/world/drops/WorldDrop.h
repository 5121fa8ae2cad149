#pragma once

#include <memory>

#include "world/input/InputBehaviour.h"

namespace pt {

class Cat;
class CatData;
class RewardBoxData;

// The gift box that a visiting cat leaves on the ground: the template "WorldDrop".
class WorldDrop : public InputBehaviour {
 public:
  std::shared_ptr<RewardBoxData> rewardBox;
  // The cat that left it, if one did.
  std::shared_ptr<CatData> catData;

  // Both list the box among the CatManager's drops.
  void Spawn(Ref<Cat> cat);
  void Spawn(std::shared_ptr<RewardBoxData> reward);

  // Pays out every box still lying on the player's island, for when the game pauses or leaves the scene.
  static void CollectAll();

 protected:
  void OnStart() override;

 private:
  void OnClick();
  void GetDefaultReward();
  void GetTutorialReward();
  void Open(const std::shared_ptr<RewardBoxData>& reward, const std::string& reason, const Action<>& onShown);

  Bound<SceneObject> gift{this, "gift"};
};

}  // namespace pt
