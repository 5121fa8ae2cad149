#include "platform/base/Vectors.h"

namespace pt {

// Out of line on purpose: a call with constant angles then gives the same bits in the game and in its assets.
Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, WorldUp) * glm::angleAxis(radians.x, WorldRight) *
         glm::angleAxis(radians.z, WorldForward);
}

}  // namespace pt
