#pragma once

#include "platform/base/Math.h"
#include "platform/base/RecordFields.h"

namespace pt {

// A stored camera pose.
struct CamTransformInfo {
  Vec3 pos{0};
  Quat rot{1, 0, 0, 0};

  RECORD_FIELDS(pos, rot);
};

}  // namespace pt
