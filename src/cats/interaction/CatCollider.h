#pragma once

// A cat's tap target.
// TODO(cats/interaction): opening the cat's screen, and passing touches on.

#include "world/input/InputBehaviour.h"

namespace pt {

class Cat;

class CatCollider : public InputBehaviour {
 public:
  static constexpr int DefaultPriority = 50;

  Ref<Cat> cat;

  void Init() { ListenForTaps("Focus", DefaultPriority, {}); }
};

}  // namespace pt
