#pragma once

// A stricter Singleton: it is never searched for, and a second copy is an error.

#include "platform/scene/Component.h"

namespace pt {

template <class T>
class SingletonBehaviour : public Component {
 public:
  static Ref<T>& Instance() { return instance; }

 private:
  void OnCreate() final {
    if (instance && instance.get() != this) {
      DestroyComponent();
      throw std::logic_error("An instance of this singleton already exists.");
    }
    instance = static_cast<T*>(this);
  }

  static inline Ref<T> instance;
};

}  // namespace pt
