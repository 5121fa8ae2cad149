#include "platform/render/Mesh.h"

#include <span>

namespace pt {

void Mesh::Complete() {
  if (!positions.empty()) bounds = {positions.front(), positions.front()};
  for (const Vec3& position : positions) bounds = bounds.Including({position, position});
  if (parts.empty()) parts.push_back({0, static_cast<uint32_t>(indices.size())});
  for (Part& part : parts) {
    const auto corners = std::span(indices).subspan(part.firstIndex, part.indexCount);
    double sum = 0;
    for (const uint32_t corner : corners) sum += positions[corner].y;
    part.height = corners.empty() ? 0 : static_cast<float>(sum / static_cast<double>(corners.size()));
  }
  if (normals.empty()) MakeNormals();
  // The lists were grown a piece at a time, and every mesh of every model keeps them for good.
  const auto trim = [](auto&... lists) { (lists.shrink_to_fit(), ...); };
  trim(positions, indices, parts, normals, colors, uvs, joints, weights, swayHeights);
}

void Mesh::MakeNormals() {
  normals.resize(positions.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions[indices[i]];
    const Vec3 normal = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
    for (size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += normal;
  }
  for (Vec3& normal : normals) normal = normal == Vec3(0) ? WorldUp : glm::normalize(normal);
}

}  // namespace pt
