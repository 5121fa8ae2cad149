#pragma once

// The hairballs that cats leave about.
// TODO(cats/hairballs): all of it.

#include "foundation/singletons/Singleton.h"

namespace pt {

class Cat;

class HairBallManager : public Singleton<HairBallManager> {
 public:
  Action<> onHairBallClick;
  void MakeHairBall(int count) {}
  void MakeHairBall(Ref<Cat> cat, bool isGiant) {}
};

}  // namespace pt
