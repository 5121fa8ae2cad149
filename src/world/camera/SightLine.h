#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace pt {

class MeshRenderer;
class SceneObject;

// Keeps a focused cat in sight: scenery that stands between the camera and the cat, such as an arch or a
// parasol, is drawn see-through until it no longer does.
class SightLine {
 public:
  // Call each frame that the camera looks at the cat.
  void Update(Vec3 eye, Vec3 target, const SceneObject& cat);
  // Everything see-through becomes solid again.
  void Clear();
  bool IsSeeThrough(const MeshRenderer& renderer) const;

 private:
  std::vector<Ref<MeshRenderer>> seeThrough;
};

}  // namespace pt
