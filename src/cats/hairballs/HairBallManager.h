#pragma once

// Makes the hairballs. At home idle cats shed them one by one, up to a cap; batches are scattered for the
// time that the player was away, on a friend's island and by a quest.

#include <vector>

#include "foundation/singletons/Singleton.h"

namespace pt {

class Cat;
class HairBall;

class HairBallManager : public Singleton<HairBallManager> {
 public:
  static constexpr int MAX_HAIRBALL_COUNT = 20;
  static constexpr float DESTROY_TIME = 80;
  static constexpr float HairBallCreateDelay = 10;

  // Those that cats have shed. A batch does not count against the cap.
  std::vector<Ref<SceneObject>> currentHairBalls;
  // For a hairball that is collected at home.
  Action<> onHairBallClick;

  static int maxHairBallCount();

  // Batches.
  void MakeHairBall(int count);
  void MakeOfflineHairBall(float offlineMinutes);
  void MakeFriendIslandHairBall();

  // One that pops out of the cat.
  void MakeHairBall(Ref<Cat> cat, bool isGiant);
  void MakeHairBallTest();
  void Remove(const SceneObject& hairBall);

 protected:
  void OnStart() override;

 private:
  int FreeRoom() const;
  Routine Spawner();
};

}  // namespace pt
