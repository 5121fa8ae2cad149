#pragma once

// The player's name board on the own island: a tap opens the profile, it grows with each upgrade, shows the
// points that friends have earned on the island, and carries a mark while an upgrade or friends' gifts wait.
// Beside it, while the social side is still locked, a sign that tells how it opens.

#include <vector>

#include "foundation/utility/CooldownChecker.h"
#include "social/ProfileBoard.h"
#include "world/input/InputBehaviour.h"

namespace pt {

class SNGProfileObject : public ProfileBoard {
 public:
  static Ref<SNGProfileObject> This() { return Live().As<SNGProfileObject>(); }

  void UpdateObject() override;
  void UpdateText() override;
  void EffectObjectOnOff(bool on);
  void Disable() override;
  void OnClick();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  // Its labels hang over the island by themselves: they go and come with the board.
  void OnEnable() override { UpdateText(); }
  void OnDisable() override;

 private:
  std::vector<Ref<SceneObject>> levelObjs;
  std::vector<Ref<SceneObject>> textObjs;
  Ref<SceneObject> upgradeableObject;
  Ref<SceneObject> upgradeIconObject;
  Ref<SceneObject> rewardIconObject;
  Ref<SceneObject> effectObject;
  CooldownChecker cooldownCheckerProfile;
};

class SNGUnlockInfoObject : public InputBehaviour {
 public:
  void OnClick();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  // The balloon hangs over the island by itself: it goes with the sign.
  void OnDisable() override;

 private:
  Ref<SceneObject> balloonUI;
  float timer = 0;
};

}  // namespace pt
