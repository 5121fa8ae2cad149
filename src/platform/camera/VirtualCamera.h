#pragma once

#include <optional>

#include "platform/render/Listed.h"

namespace pt {

// A place to film from. The CameraRig shows the enabled one of highest priority; of equals, the one enabled
// last.
class VirtualCamera : public Listed<VirtualCamera> {
 public:
  struct Shot {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;
  };

  // The one that leads, or null.
  static VirtualCamera* Leader();

  // Follows and aims, moving this camera's object, and gives the shot with its shake. For the rig.
  Shot Film(float seconds);

  int priority = 0;
  float fieldOfView = 60;

  // The camera turns to keep this at `screenY`: 0.5 is the middle, and less is higher up.
  Ref<SceneObject> lookAt;
  Vec3 lookAtOffset{0};
  float screenY = 0.5f;
  // Roughly the seconds that the aim takes to catch up with a new target or height.
  float aimDamping = 0.15f;

  // The camera moves by this fraction of what `follow` moves. At 0 its position is left to its owner.
  Ref<SceneObject> follow;
  float followWeight = 0;

  // At 1, the drift of a camera held in the hand.
  float noiseAmplitude = 0;

  RECORD_FIELDS(priority, fieldOfView, lookAtOffset, screenY, aimDamping, followWeight, noiseAmplitude)

 protected:
  void OnEnable() override;

 private:
  void Follow();
  void Aim(float seconds);

  uint64_t enabledAt = 0;
  Ref<SceneObject> followed;
  Vec3 followedAt{0};
  // The point aimed at, and in w its height on the screen.
  std::optional<Vec4> aim;
};

}  // namespace pt
