#pragma once

#include <vector>

#include "platform/base/ProcessState.h"
#include "platform/scene/Component.h"

namespace pt {

// A component that is on a list of its kind while it is enabled, so a frame need not search the scene for it.
template <class T>
class Listed : public Component {
 public:
  // In no particular order. Not for keeping.
  static const std::vector<T*>& All() { return *list; }

 protected:
  void OnEnable() override {
    place = list->size();
    list->push_back(static_cast<T*>(this));
  }

  void OnDisable() override {
    Listed* last = (*list)[place] = list->back();
    last->place = place;
    list->pop_back();
  }

 private:
  // Only the listed kind itself derives from its own base.
  Listed() = default;
  friend T;

  static inline ProcessState<std::vector<T*>> list;
  size_t place = 0;
};

}  // namespace pt
