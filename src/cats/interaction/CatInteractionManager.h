#pragma once

// Picks the residents that ask to be rubbed. Such a cat shows a balloon, and never refuses.

#include <vector>

#include "foundation/singletons/Singleton.h"

namespace pt {

class Cat;

class CatInteractionManager : public Singleton<CatInteractionManager> {
 public:
  static constexpr int MAX_COUNT = 3;
  static constexpr int COOL_TIME = 30;
  static constexpr float FirstWaitDelay = 3;

  // Oldest first.
  std::vector<Ref<Cat>> requestRubCat;

  // Starts the requests, once the player has learnt to invite a second cat, or starts them again with the
  // balloons of the cats that still ask.
  void Init();
  // The requests that are showing stay.
  void Stop() { StopAllRoutines(); }

  bool CheckRequestList(Ref<Cat> cat) const;
  Ref<Cat> GetRandomRubRequestCat() const;
  bool AddRequestCat();
  void FinishRub(Ref<Cat> cat);

 private:
  static int maxRequstRubCount();
  Routine RequestLoop();
  void DropUnavailableCats();

  int remainCoolTime = 0;
  // Requests that were dropped and have not been replaced yet.
  int removedCount = 0;
};

}  // namespace pt
