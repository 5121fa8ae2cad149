/*
 * Builds, edits, cuts and simplifies triangle meshes whose near and far levels index one shared
 * vertex list. Adding one mesh to another shifts the incoming indices by the old vertex count, so
 * the vertices must be inserted last. Moving, turning over or renumbering treats both index lists
 * alike, while cutting, simplifying and computing normals read the near list alone.
 */
#include "mesh/Mesh.h"

#include <meshoptimizer.h>

#include <array>
#include <map>

namespace pt {
namespace {

constexpr uint32_t Unused = ~0u;

// Joints and weights can't be blended slot by slot, so they come whole from the nearer end; at t =
// 0.5 that is b.
Vertex Mix(const Vertex& a, const Vertex& b, float t) {
  Vertex mixed = t < 0.5f ? a : b;
  mixed.position = glm::mix(a.position, b.position, t);
  mixed.normal = NormalizeOr(glm::mix(a.normal, b.normal, t), a.normal);
  mixed.color = glm::mix(a.color, b.color, t);
  mixed.uv = glm::mix(a.uv, b.uv, t);
  return mixed;
}

void AppendShifted(Indices& to, const Indices& from, size_t shift) {
  for (const uint32_t index : from) to.push_back(index + static_cast<uint32_t>(shift));
}

void AddFan(Indices& to, const Indices& polygon) {
  for (size_t i = 2; i < polygon.size(); ++i) to.insert(to.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

}  // namespace

uint32_t Mesh::Add(const Vertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // Poles and tips collapse an edge; such a triangle would draw nothing.
  const Vec3 face =
      glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
  if (glm::dot(face, face) > 1e-15f) indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void Mesh::Append(const Mesh& other) {
  // Without a far list the near one stands in from afar, so it is copied before the other mesh's
  // triangles join it; copied later, they would be in the far level twice.
  if (other.farIndices && !farIndices) farIndices = indices;
  if (farIndices)
    AppendShifted(*farIndices, other.farIndices ? *other.farIndices : other.indices, vertices.size());
  AppendShifted(indices, other.indices, vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Mesh::SetFar(const Mesh& cheaper) {
  farIndices.emplace();
  AppendShifted(*farIndices, cheaper.indices, vertices.size());
  vertices.insert(vertices.end(), cheaper.vertices.begin(), cheaper.vertices.end());
}

void Mesh::Transform(const Mat4& matrix) {
  const glm::mat3 axes(matrix);
  const bool mirrors = glm::determinant(axes) < 0;
  // Cofactors keep normals square to the surface under uneven scales, and need no division, so a
  // flattening matrix works too. Scaling x by 2 turns normal (1, 1, 0) into (1, 2, 0), square to
  // the slope (1, -1, 0) that became (2, -1, 0).
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                            glm::cross(axes[0], axes[1]));
  for (Vertex& vertex : vertices) {
    vertex.position = TransformPoint(matrix, vertex.position);
    vertex.normal = NormalizeOr(cofactors * vertex.normal, {0, 1, 0});
  }
  // The cofactors of a mirror point the normals inwards, which this puts right along with the winding.
  if (mirrors) TurnInsideOut();
}

void Mesh::TurnInsideOut() {
  const auto turn = [](Indices& list) {
    for (size_t i = 0; i < list.size(); i += 3) std::swap(list[i + 1], list[i + 2]);
  };
  turn(indices);
  if (farIndices) turn(*farIndices);
  for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
}

void Mesh::Fill(Vec4 color) {
  for (Vertex& vertex : vertices) vertex.color = color;
}

void Mesh::ComputeNormals(float creaseDegrees) {
  // Face normals are summed at full length, twice the area, so large faces weigh more.
  std::vector<Vec3> own(vertices.size(), Vec3(0));
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 a = vertices[indices[i]].position;
    const Vec3 face =
        glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
    for (size_t corner = i; corner < i + 3; ++corner) own[indices[corner]] += face;
  }
  std::map<std::array<int, 3>, Indices> places;
  for (uint32_t i = 0; i < vertices.size(); ++i) {
    // Positions are matched on a grid of 1/4096 unit, which finds vertices that share a place but
    // differ in colour or uv.
    const glm::ivec3 cell = glm::round(vertices[i].position * 4096.0f);
    places[{cell.x, cell.y, cell.z}].push_back(i);
  }
  // The slack lets faces that meet at exactly the limit still join despite rounding.
  const float limit = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
  for (const auto& [place, together] : places) {
    for (const uint32_t index : together) {
      const Vec3 facing = NormalizeOr(own[index], vertices[index].normal);
      Vec3 sum(0);
      for (const uint32_t other : together) {
        if (glm::dot(facing, NormalizeOr(own[other], facing)) >= limit) sum += own[other];
      }
      vertices[index].normal = NormalizeOr(sum, facing);
    }
  }
}

void Mesh::DropUnusedVertices() {
  Indices renumbered(vertices.size(), Unused);
  std::vector<Vertex> kept;
  const auto renumber = [&](Indices& list) {
    for (uint32_t& index : list) {
      // Vertices are numbered by first use, near list first: 5, 2, 5 becomes 0, 1, 0.
      if (renumbered[index] == Unused) {
        renumbered[index] = static_cast<uint32_t>(kept.size());
        kept.push_back(vertices[index]);
      }
      index = renumbered[index];
    }
  };
  renumber(indices);
  if (farIndices) renumber(*farIndices);
  vertices = std::move(kept);
}

Bounds Mesh::GetBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  return bounds;
}

MeshHalves Slice(const Mesh& mesh, const std::function<float(const Vertex&)>& field) {
  constexpr float OnTheCut = 1e-4f;
  std::vector<float> values;
  for (const Vertex& vertex : mesh.vertices) {
    const float value = field(vertex);
    // A corner this near the cut counts as on it, which avoids slivers and puts the corner itself
    // in both halves.
    values.push_back(std::abs(value) < OnTheCut ? 0 : value);
  }
  std::vector<Vertex> vertices = mesh.vertices;
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings;
  const auto crossing = [&](uint32_t from, uint32_t to) {
    // Neighbouring triangles may walk a shared edge in opposite directions; ordering the ends
    // gives both the same new vertex. Values of -1 at a and 3 at b give t = -1 / -4 = 0.25.
    const auto [a, b] = std::minmax(from, to);
    const auto [entry, isNew] = crossings.try_emplace({a, b}, static_cast<uint32_t>(vertices.size()));
    if (isNew) vertices.push_back(Mix(vertices[a], vertices[b], values[a] / (values[a] - values[b])));
    return entry->second;
  };

  MeshHalves halves;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // Corners are walked in order, so both polygons keep the winding. Values -1, 1, 1 give three
    // points inside, one triangle, and four outside, two triangles.
    Indices inside, outside;
    bool anyInside = false;
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t from = mesh.indices[i + corner], to = mesh.indices[i + (corner + 1) % 3];
      anyInside |= values[from] < 0;
      if (values[from] <= 0) inside.push_back(from);
      if (values[from] >= 0) outside.push_back(from);
      if (values[from] * values[to] >= 0) continue;
      inside.push_back(crossing(from, to));
      outside.push_back(inside.back());
    }
    // A triangle lying wholly on the cut fills both lists; it goes to the outside only, or it
    // would be in both halves.
    if (anyInside) AddFan(halves.inside.indices, inside);
    AddFan(halves.outside.indices, outside);
  }
  for (Mesh* half : {&halves.inside, &halves.outside}) {
    half->vertices = vertices;
    half->DropUnusedVertices();
  }
  return halves;
}

Indices Simplify(const Mesh& mesh, size_t triangles, float maxError) {
  // A mesh without triangles always leaves here, so the simplifier never sees an empty index list.
  if (mesh.TriangleCount() <= triangles) return mesh.indices;
  Indices reduced(mesh.indices.size());
  reduced.resize(meshopt_simplify(reduced.data(), mesh.indices.data(), mesh.indices.size(),
                                  &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex),
                                  triangles * 3, maxError, 0, nullptr));
  return reduced;
}

}  // namespace pt
