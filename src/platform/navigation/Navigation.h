#pragma once

// Questions about the navigation mesh, which is built from the scene's NavArea and NavLink components when it
// is first needed after they change.

#include <optional>
#include <string_view>

#include "platform/base/Math.h"

namespace pt {

class Navigation {
 public:
  static constexpr int AllAreas = -1;
  // How far the mesh keeps from edges and obstacles.
  static constexpr float BuildRadius = 0.5f;

  // An area's number; its bit in a mask is 1 << number. An area exists once it has been named.
  static int AreaFromName(std::string_view name);

  // The nearest point of the masked areas within the distance.
  static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, int areaMask);
  // The mask bit of the ground at the point, or 0 off the mesh.
  static int AreaMaskAt(Vec3 point);

  // Starts building the mesh of the ground that is in the scene now, on a worker thread, for the first
  // question after it. Nothing changes if other ground is there by then.
  static void BuildAhead();
};

}  // namespace pt
