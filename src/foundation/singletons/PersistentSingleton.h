#pragma once

// The base of a manager that the start-up code makes once, under a container that outlives scenes. `Instance`
// is empty during the manager's own creation hook, and again once the game has begun to quit.

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace pt {

template <class T>
class PersistentSingleton : public Component {
 public:
  static Ref<T> Instance() { return _instance; }

  static void CreateWithTemplate(std::string_view templatePath, Ref<SceneObject> parent) {
    if (_instance) return;
    const Ref<SceneObject> object = Templates::Instantiate(templatePath, parent);
    object->SetActive(true);
    _instance = object->GetComponent<T>();
  }

  static void CreateWithoutTemplate(Ref<SceneObject> parent) {
    if (_instance) return;
    _instance = SceneObject::Create(TypeName(typeid(T)), parent)->AddComponent<T>();
  }

 protected:
  // An override calls this too.
  void OnQuit() override { _instance = nullptr; }

 private:
  // Only the manager itself derives from its own base.
  PersistentSingleton() = default;
  friend T;

  static inline Ref<T> _instance;
};

}  // namespace pt
