#pragma once

// Reuses short-lived objects. A spawned object is active and a despawned one is not, so a component's enable
// and disable hooks are its spawn and despawn hooks.

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace pt {

class ObjectPool {
 public:
  ObjectPool() = default;
  // The objects live under `home` and die with it.
  ObjectPool(std::string templatePath, Ref<SceneObject> home);
  ObjectPool(Ref<SceneObject> original, Ref<SceneObject> home);

  Ref<SceneObject> Spawn(Vec3 position, Quat rotation = NoRotation);
  // Deactivating an object returns it to the pool just as well.
  static void Despawn(Ref<SceneObject> object);

 private:
  Ref<SceneObject> Grow();

  SceneObject::Builder build;
  std::string name;
  Ref<SceneObject> home;
  std::vector<Ref<SceneObject>> objects;
};

}  // namespace pt
