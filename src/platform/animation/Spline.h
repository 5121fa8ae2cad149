#pragma once

#include "platform/scene/Component.h"

namespace pt {

// A smooth path through its object's children, in order, measured by distance. It is measured once, in the
// object's own space, so the path moves with the object but not with a single child.
class Spline : public Component {
 public:
  float length() const;
  // A closed path wraps around; an open one stops at its ends.
  Vec3 PositionAt(float distance) const;
  Vec3 DirectionAt(float distance) const;
  Quat RotationAt(float distance) const { return LookRotation(DirectionAt(distance)); }

  bool closed = false;

  RECORD_FIELDS(closed)

 private:
  struct Sample {
    float distance;
    Vec3 point;
  };

  const std::vector<Sample>& samples() const;

  mutable std::vector<Sample> measured;
};

}  // namespace pt
