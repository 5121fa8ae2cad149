#pragma once

// The base of a manager that exists once in a scene. The first copy to be found or created wins; a later copy
// destroys its whole object.

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

namespace pt {

template <class T>
class Singleton : public Component {
 public:
  // Empty, with an error logged, when the scene has none.
  static Ref<T> Instance() {
    if (!Find()) Log::Error("get Instance failed: no exist in Hierarchy.");
    return instance;
  }

  // For callers that can do without: teardown, and code that also runs outside the main scene.
  static Ref<T> Find() {
    if (!instance) instance = FindOfType<T>();
    return instance;
  }

 protected:
  // An override calls this first, and goes on only if isInstance().
  void OnCreate() override {
    if (!instance) instance = static_cast<T*>(this);
    if (!isInstance()) object().Destroy();
  }

  bool isInstance() const { return instance.get() == this; }

 private:
  // Only the manager itself derives from its own base.
  Singleton() = default;
  friend T;

  static inline Ref<T> instance;
};

}  // namespace pt
