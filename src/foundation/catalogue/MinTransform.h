#pragma once

#include <string>

#include "platform/base/Math.h"
#include "platform/base/RecordFields.h"

namespace pt {

class Transform;

// A position, rotation and scale relative to a parent.
struct MinTransform {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  RECORD_FIELDS(position, rotation, scale);

  static MinTransform From(const Transform& transform);
  std::string ToString() const;
};

}  // namespace pt
