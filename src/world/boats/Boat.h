#pragma once

#include "platform/base/Action.h"
#include "platform/base/Record.h"
#include "platform/scene/Component.h"

namespace pt {

// A boat that carries one visitor, who sits right on its origin, to the pier or away from it.
class Boat : public Component {
 public:
  enum class BoatState { moving, parking, waitForLeaving };

  BoatState boatState = BoatState::moving;
  // Runs once, when the boat reaches its destination.
  Action<> onArrived;
  // A running number, for the log.
  int index = 0;
  // Its parking place and landing point, by number.
  int berth = 0;
  bool isDestroyed = false;
  // Which way it is crossing the open water between the harbour mouth and the sea, if it is.
  enum class Crossing { none, in, out };
  Crossing crossing = Crossing::none;
  // Its way across, seen from above, while it is crossing.
  Vec2 wayFrom{0}, wayTo{0};

  float stopDistance = 0.5f;
  float boatMovingDuration = 2;
  RECORD_FIELDS(stopDistance, boatMovingDuration)

  // Turns, sails there and lets the wake die down.
  Routine Go(Vec3 dest);
  void SetDestination(Vec3 pos) { destination = pos; }
  void Rotate(Vec3 dest, float duration);
  bool IsArrived();
  // Sinks out of sight and leaves the harbour.
  void Submerge(float delay);

 private:
  Routine Sink(float delay);

  Bound<SceneObject> waveFx{this, "waveFx"};
  Vec3 destination{0};
};

}  // namespace pt
