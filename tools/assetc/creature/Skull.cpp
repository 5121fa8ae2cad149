/*
 * Finds points and normals on a head given as a distance field, with offsets measured from Center.
 * Toward and Front both follow a ray through Exit, which asks Distance on which side of the skin
 * it is.
 */
#include "creature/Skull.h"

#include "mesh/Field.h"

namespace pt {

float Skull::Distance(Vec3 offset) const {
  const float cranium = EllipsoidDistance(offset, {0.585f * glm::mix(1.0f, cheeks, 0.6f), 0.46f, 0.48f});
  const float jowls = EllipsoidDistance(offset - Vec3(0, -0.12f, 0.03f), {0.62f * cheeks, 0.36f, 0.43f});
  const float snout =
      EllipsoidDistance(offset - Vec3(0, -0.17f, 0.29f + 0.07f * muzzle), {0.2f, 0.13f, 0.15f});
  return SmoothMin(SmoothMin(cranium, jowls, 0.08f), snout, 0.12f);
}

// Bisects the first unit of the ray, so the start has to lie inside the head and the skin within 1
// of it. 18 halvings narrow the gap to 1/262144.
Vec3 Skull::Exit(Vec3 from, Vec3 direction) const {
  constexpr int Halvings = 18;
  float inside = 0;
  float outside = 1;
  for (int i = 0; i < Halvings; ++i) {
    const float middle = (inside + outside) / 2;
    (Distance(from + direction * middle) < 0 ? inside : outside) = middle;
  }
  return Center + from + direction * inside;
}

Vec3 Skull::Toward(Vec3 direction) const { return Exit(Vec3(0), glm::normalize(direction)); }

Vec3 Skull::Front(Vec2 offset) const { return Exit(Vec3(offset, 0), {0, 0, 1}); }

Vec3 Skull::Settle(Vec3 point, float height) const {
  return Toward(point - Center) + glm::normalize(point - Center) * height;
}

Vec3 Skull::Normal(Vec3 point) const {
  return FieldNormal([this](Vec3 offset) { return Distance(offset); }, point - Center, 0.03f);
}

Vec3 Skull::LitNormal(Vec3 point) const {
  const Vec3 normal = Normal(point);
  return glm::normalize(normal + Vec3(0, 0.6f, 0.25f) * glm::smoothstep(-0.3f, 0.6f, normal.z));
}

}  // namespace pt
