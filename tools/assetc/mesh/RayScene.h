// Triangles in a bounding-volume tree, for casting many short rays.
#pragma once

#include <optional>
#include <vector>

#include "mesh/Math.h"

namespace pt {

class RayScene {
 public:
  struct Triangle {
    Vec3 corner;
    Vec3 edgeA;
    Vec3 edgeB;
  };

  struct Hit {
    float distance = 0;
    bool fromBehind = false;
  };

  explicit RayScene(std::vector<Triangle> triangles);

  std::optional<Hit> Cast(Vec3 origin, Vec3 direction, float reach) const;

 private:
  /// A branch's children are the next box and the box at `second`.
  struct Box {
    Bounds bounds;
    uint32_t first = 0;
    uint32_t count = 0;
    uint32_t second = 0;
  };

  void Split(uint32_t first, uint32_t count);

  std::vector<Triangle> triangles;
  std::vector<Box> boxes;
};

}  // namespace pt
