// The basic shapes, each with smooth normals and with `uv` running from 0 to 1 round (or across) it and up
// (or along) it.
#pragma once

#include <span>

#include "mesh/Mesh.h"

namespace pt {

struct ProfilePoint {
  Vec2 position;  ///< Radius and height.
  Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

/// How many sides a round thing of this radius needs.
int SidesFor(float radius, float detail);

/// Gives a chain of points its normals: gentle corners are smooth, sharp ones stay sharp.
Profile MakeProfile(std::span<const Vec2> points);
Profile CylinderProfile(float bottomRadius, float topRadius, float height, float bevel);
/// Part of an ellipse round `centre`; 0 degrees points away from the axis and 90 up.
Profile ArcProfile(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps);

Mesh MakeLathe(const Profile& profile, int sides, float arcDegrees = 360);
/// Centred. With no `steps` the edges are sharp.
Mesh MakeBox(Vec3 size, float bevel, int steps);
/// `radii` are spread evenly along the path. `squash` flattens the section.
Mesh MakeTube(std::span<const Vec3> path, std::span<const float> radii, int sides, bool closed,
              float squash = 1);
/// An outline in x and y, centred on z = 0.
Mesh MakeExtrusion(std::vector<Vec2> outline, float depth, float bevel);
/// A grid of `columns` by `rows` quads; it faces along cross(d/dv, d/du).
Mesh MakeSheet(int columns, int rows, const std::function<Vec3(Vec2)>& point);
void AddBackFaces(Mesh& mesh);

}  // namespace pt
