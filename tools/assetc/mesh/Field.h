// Signed distance fields (negative inside), and the smooth surface that wraps one.
#pragma once

#include <functional>

#include "mesh/Mesh.h"

namespace pt {

using Field = std::function<float(Vec3)>;

float EllipsoidDistance(Vec3 point, Vec3 radii);
float RoundBoxDistance(Vec3 point, Vec3 halfSize, float rounding);
/// A rod with round ends whose radius goes from `radiusA` to `radiusB`.
float RodDistance(Vec3 point, Vec3 a, Vec3 b, float radiusA, float radiusB);
Vec3 FieldNormal(const Field& field, Vec3 point, float step);

/// A closed, welded mesh of the surface inside `bounds`, sampled every `cell` units, with the field's own
/// normals.
Mesh WrapField(const Field& field, const Bounds& bounds, float cell);

}  // namespace pt
