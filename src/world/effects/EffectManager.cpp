/*
 * Starts short effects at a target and ends each one by a timer. Level-up effects come from three
 * object pools, which OnCreate sets up and PlayPooled draws on; unlock and cat effects are
 * instantiated from templates and destroyed. OnCreate has to run before a level-up effect is asked
 * for.
 */
#include "world/effects/EffectManager.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"

namespace pt {
namespace {

constexpr float LevelUpSeconds = 3;
constexpr float MajorLevelUpSeconds = 5;
constexpr float UnlockSeconds = 8;
constexpr float CatHappySeconds = 6;

}  // namespace

REGISTER_COMPONENT(EffectManager);

void EffectManager::OnCreate() {
  Singleton::OnCreate();
  // A duplicate that is not the singleton's instance builds no pools.
  if (!isInstance()) return;
  levelUpFxPool = ObjectPool("Effects/levelUp", &object());
  MajorlevelUpFxPool = ObjectPool("Effects/majorLevelUp", &object());
  MajorlevelUpItemFxPool = ObjectPool("Effects/majorLevelUpItem", &object());
}

void EffectManager::PlayLevelUpFx(Ref<SceneObject> target) {
  PlayPooled(levelUpFxPool, target->position(), LevelUpSeconds);
}

void EffectManager::PlayMajorLevelUpFx(Ref<SceneObject> target) {
  PlayPooled(MajorlevelUpFxPool, target->position(), MajorLevelUpSeconds);
}

void EffectManager::PlayMajorLevelUpItemFx(Ref<SceneObject> target) {
  PlayPooled(MajorlevelUpItemFxPool, target->position(), MajorLevelUpSeconds);
}

void EffectManager::PlayPooled(ObjectPool& pool, Vec3 position, float seconds) {
  // The lambda keeps its own effect, so overlapping calls don't mix: two level-ups one second
  // apart end at 3 and 4 seconds.
  After(seconds, [effect = pool.Spawn(position)] { ObjectPool::Despawn(effect); });
}

void EffectManager::PlayUnlockEffect(Ref<SceneObject> target) {
  // Adds to the template's own position, so an offset in the model is kept.
  const auto place = [&](SceneObject& effect) { effect.SetPosition(effect.position() + target->position()); };
  Templates::Instantiate("Effects/unlock", nullptr, place)->Destroy(UnlockSeconds);
}

void EffectManager::PlayCatFX_happy(Ref<SceneObject> target) {
  Templates::Instantiate("Effects/catHappy", target)->Destroy(CatHappySeconds);
}

}  // namespace pt
