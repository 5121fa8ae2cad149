// Smooth curves through points, and flat outlines.
#pragma once

#include <span>
#include <vector>

#include "mesh/Mesh.h"

namespace pt {

/// The Catmull-Rom curve through `points`, at `u` from 0 (the first) to 1 (the last, or the first again if
/// closed).
Vec3 CurvePoint(std::span<const Vec3> points, float u, bool closed);
/// The same curve as a chain of `steps` pieces between each pair of points.
std::vector<Vec3> SmoothCurve(std::span<const Vec3> points, int steps, bool closed);
std::vector<Vec2> SmoothCurve(std::span<const Vec2> points, int steps, bool closed);

/// Positive when the outline runs from +x towards +y.
float SignedArea(std::span<const Vec2> outline);
/// Triangles that fill a simple outline of positive area.
Indices Triangulate(std::span<const Vec2> outline);
/// The distance to a chain of points; if it is closed, negative inside.
float OutlineDistance(std::span<const Vec2> outline, Vec2 point, bool closed);

}  // namespace pt
