#pragma once

// Plays the short world effects of facilities and cats. Those that come in bursts are pooled.

#include "foundation/singletons/Singleton.h"
#include "platform/scene/ObjectPool.h"

namespace pt {

class EffectManager : public Singleton<EffectManager> {
 public:
  void PlayLevelUpFx(Ref<SceneObject> target);
  void PlayMajorLevelUpFx(Ref<SceneObject> target);
  void PlayMajorLevelUpItemFx(Ref<SceneObject> target);
  void PlayUnlockEffect(Ref<SceneObject> target);
  // It follows the target.
  void PlayCatFX_happy(Ref<SceneObject> target);

 protected:
  void OnCreate() override;

 private:
  void PlayPooled(ObjectPool& pool, Vec3 position, float seconds);

  ObjectPool levelUpFxPool;
  ObjectPool MajorlevelUpFxPool;
  ObjectPool MajorlevelUpItemFxPool;
};

}  // namespace pt
