/*
 * Hands out inactive objects again before it makes new ones. Both constructors reduce their source
 * to one builder, which Grow runs when Spawn finds nothing idle. An object's own active flag is
 * the only record of whether it is free.
 */
#include "platform/scene/ObjectPool.h"

#include <algorithm>

#include "platform/scene/Templates.h"

namespace pt {

// "fx/Splash" is named "Splash"; without a slash npos + 1 wraps to 0 and the whole path is the
// name.
ObjectPool::ObjectPool(std::string templatePath, Ref<SceneObject> home)
    : build([templatePath](SceneObject& root) { Templates::Fill(templatePath, root); }),
      name(templatePath.substr(templatePath.rfind('/') + 1)),
      home(home) {}

ObjectPool::ObjectPool(Ref<SceneObject> original, Ref<SceneObject> home)
    : build([original](SceneObject& root) { root.CopyFrom(*original); }),
      name(original->name()),
      home(home) {}

Ref<SceneObject> ObjectPool::Spawn(Vec3 position, Quat rotation) {
  // The search below dereferences every entry, so missing ones must go first.
  EraseMissing(objects);
  const auto idle = std::ranges::find_if(objects, [](const auto& object) { return !object->activeSelf(); });
  const Ref<SceneObject> object = idle != objects.end() ? *idle : Grow();
  object->SetParent(home, Keep::LocalPose);
  object->SetPosition(position);
  object->SetRotation(rotation);
  // Activation comes last, so enable hooks see the new parent and pose.
  object->SetActive(true);
  return object;
}

void ObjectPool::Despawn(Ref<SceneObject> object) {
  if (!object) return;
  object->KillTweens();
  object->SetActive(false);
}

Ref<SceneObject> ObjectPool::Grow() {
  // Built inactive, so that the enable hooks wait for Spawn.
  return objects.emplace_back(SceneObject::Create(name + "(Clone)", home, [this](SceneObject& root) {
    build(root);
    root.SetActive(false);
  }));
}

}  // namespace pt
