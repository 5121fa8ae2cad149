#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace pt {

class MeshRenderer;
class SceneObject;

// Keeps a focused cat's face in sight: scenery and other cats that stand between the camera and any part of
// the face, such as an arch, a parasol or a pole, are drawn see-through until they no longer do.
class SightLine {
 public:
  // Call each frame that the camera looks at the cat. The face is a disc of that radius round the target.
  void Update(Vec3 eye, Vec3 target, const SceneObject& cat, float faceRadius = 0);
  // Everything see-through becomes solid again.
  void Clear();
  bool IsSeeThrough(const MeshRenderer& renderer) const;

 private:
  std::vector<Ref<MeshRenderer>> seeThrough;
};

}  // namespace pt
