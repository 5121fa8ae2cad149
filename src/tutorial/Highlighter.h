#pragma once

#include "foundation/singletons/Singleton.h"

namespace pt {

// Points at what the player should tap.
// TODO(tutorial): the pointer and the circle.
class Highlighter : public Singleton<Highlighter> {
 public:
  void StopAll() {}
  void StopCircle() {}
};

}  // namespace pt
