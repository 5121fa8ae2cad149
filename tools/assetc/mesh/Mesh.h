// An indexed triangle mesh with two levels of detail, and the edits that every kind of shape shares.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "mesh/Math.h"

namespace pt {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec4 color{1};          ///< sRGB and alpha.
  Vec2 uv{0};             ///< (0, 0) is a texture's top left.
  glm::u8vec4 joints{0};  ///< Indexes into the node's skin.
  Vec4 weights{0};
};

using Indices = std::vector<uint32_t>;

/// A triangle a, b, c faces along cross(b - a, c - a).
struct Mesh {
  std::vector<Vertex> vertices;
  Indices indices;
  /// What is drawn from afar, over the same vertices. Unset means the same as close up.
  std::optional<Indices> farIndices;

  uint32_t Add(const Vertex& vertex);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void Append(const Mesh& other);
  /// Takes a cheaper version of this mesh as its far level.
  void SetFar(const Mesh& cheaper);
  /// Moves positions and normals; a mirroring matrix also turns the triangles over.
  void Transform(const Mat4& matrix);
  void TurnInsideOut();
  void Fill(Vec4 color);
  /// Averages face normals over vertices at the same place, where the faces differ by less than
  /// `creaseDegrees`.
  void ComputeNormals(float creaseDegrees = 180);
  void DropUnusedVertices();

  Bounds GetBounds() const;
  size_t TriangleCount() const { return indices.size() / 3; }
};

/// The two sides of a cut. Vertices on the cut are in both, so that each can be painted with a crisp edge.
struct MeshHalves {
  Mesh inside;
  Mesh outside;
};

/// Cuts the near level along the line where `field` is zero; inside is where it is negative.
MeshHalves Slice(const Mesh& mesh, const std::function<float(const Vertex&)>& field);

/// The near level reduced to about `triangles`, over the same vertices. `maxError` is a share of the mesh's
/// size.
Indices Simplify(const Mesh& mesh, size_t triangles, float maxError = 1);

}  // namespace pt
