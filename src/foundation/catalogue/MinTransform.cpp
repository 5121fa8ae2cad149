/*
 * Captures a transform's local values in a plain record and writes such a record as text for
 * people to read.
 */
#include "foundation/catalogue/MinTransform.h"

#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"

namespace pt {

namespace {

std::string VectorText(Vec3 v) { return Format("({0:0.00}, {1:0.00}, {2:0.00})", v.x, v.y, v.z); }

}  // namespace

MinTransform MinTransform::From(const Transform& transform) {
  return {transform.localPosition(), transform.localRotation(), transform.localScale()};
}

// Positions and scales are cut to two decimals and the rotation to five, so the text can't restore
// the exact values.
std::string MinTransform::ToString() const {
  const std::string rotationText =
      Format("({0:F5}, {1:F5}, {2:F5}, {3:F5})", rotation.x, rotation.y, rotation.z, rotation.w);
  return Format("p: {0}, r: {1}, s: {2}", VectorText(position), rotationText, VectorText(scale));
}

}  // namespace pt
