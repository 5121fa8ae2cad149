#pragma once

#include <array>

#include "platform/base/Math.h"

namespace pt {

// One look at the scene, by a camera or by the sun: what it can see and how large things come out.
class View {
 public:
  View(Vec3 position, Quat rotation, const Mat4& projection, int heightInPixels);

  bool Sees(Vec3 centre, float radius) const;
  bool Sees(const Bounds& bounds) const;
  // How many pixels a unit covers at that distance.
  float PixelsPerUnit(float distance) const;
  // The direction of the ray through a point of the picture, given from -1 to 1.
  Vec3 DirectionAt(Vec2 point) const;
  bool isOrthographic() const { return projection[3][3] != 0; }

  Vec3 position;
  Quat rotation;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  Mat4 projection;
  Mat4 viewProjection;

 private:
  float halfHeight;
  std::array<Vec4, 6> planes;
};

}  // namespace pt
