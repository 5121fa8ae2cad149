#include "platform/render/StaticBatch.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

// Neighbours within a strip this wide are stored together, as they come into view together.
constexpr float StripWidth = 16;

// One part of one level of one renderer, waiting for its place among the indices.
struct Piece {
  std::tuple<const Material*, bool, float, float> order;
  const Mesh* mesh;
  Mesh::Part part;
  uint32_t firstVertex;
  Mesh::Part* placed;
};

bool CanBatch(const MeshRenderer& renderer) {
  auto plain = [](const MaterialPtr& material) {
    return material && material->shader() != Shader::sky && !material->look().blended &&
           !material->look().progress;
  };
  return renderer.enabled() && renderer.mesh() && !renderer.batch.mesh && !renderer.isSkinned() &&
         renderer.mesh()->positions.size() <= Mesh::MostBatchedVertices &&
         renderer.mesh()->parts.size() == renderer.sharedMaterials().size() &&
         glm::determinant(renderer.object().worldMatrix()) > 0 &&
         std::ranges::all_of(renderer.sharedMaterials(), plain);
}

// What the batch copied of one level of one renderer, so that it can copy its surface again.
struct Copied {
  std::weak_ptr<const Mesh> mesh;
  Mat4 world;
  size_t vertexCount;
};

void AppendSurface(const Mesh& from, const Mat4& world, Mesh::Surface& to) {
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(world)));
  const auto surface = from.surface.Get();
  for (size_t i = 0; i < from.positions.size(); ++i) {
    to.normals.push_back(turn * (surface->normals.empty() ? WorldUp : surface->normals[i]));
    to.swayHeights.push_back(from.positions[i].y);
    to.colors.push_back(surface->colors.empty() ? glm::u8vec4(255) : surface->colors[i]);
    to.uvs.push_back(surface->uvs.empty() ? Vec2(0) : surface->uvs[i]);
  }
}

// The batch's surface, as it was first made where the renderers' meshes are still there. The others'
// vertices are no longer drawn.
Mesh::Surface CopySurface(const std::vector<Copied>& copied) {
  Mesh::Surface surface;
  for (const Copied& level : copied) {
    if (const auto mesh = level.mesh.lock()) {
      AppendSurface(*mesh, level.world, surface);
    } else {
      surface.normals.resize(surface.normals.size() + level.vertexCount, WorldUp);
      surface.swayHeights.resize(surface.normals.size());
      surface.colors.resize(surface.normals.size(), glm::u8vec4(255));
      surface.uvs.resize(surface.normals.size());
    }
  }
  return surface;
}

void AddLevel(MeshRenderer& renderer, bool far, Mesh& combined, std::vector<Piece>& pieces,
              std::vector<Copied>& copied) {
  const std::shared_ptr<const Mesh>& level = far ? renderer.mesh()->far : renderer.mesh();
  const Mesh& mesh = *level;
  auto& placed = far ? renderer.batch.farParts : renderer.batch.nearParts;
  placed.resize(mesh.parts.size());
  const Vec3 at = renderer.object().position();
  for (size_t slot = 0; slot < placed.size(); ++slot) {
    pieces.push_back({{renderer.sharedMaterials()[slot].get(), far, std::floor(at.z / StripWidth), at.x},
                      &mesh,
                      mesh.parts[slot],
                      static_cast<uint32_t>(combined.positions.size()),
                      &placed[slot]});
  }
  const Mat4& world = renderer.batch.placed;
  for (const Vec3& position : mesh.positions) combined.positions.emplace_back(world * Vec4(position, 1));
  AppendSurface(mesh, world, combined.surface.Edit());
  copied.push_back({level, world, mesh.positions.size()});
}

}  // namespace

REGISTER_COMPONENT(StaticBatch);

void StaticBatch::Build() {
  if (std::exchange(built, true)) return;
  const auto combined = std::make_shared<Mesh>();
  std::vector<Piece> pieces;
  std::vector<Copied> copied;
  for (const auto& renderer : GetComponentsInChildren<MeshRenderer>(Search::All)) {
    if (!CanBatch(*renderer)) continue;
    renderer->batch = {combined, renderer->object().worldMatrix()};
    AddLevel(*renderer, false, *combined, pieces, copied);
    if (renderer->mesh()->far) AddLevel(*renderer, true, *combined, pieces, copied);
  }
  std::ranges::sort(pieces, {}, &Piece::order);
  for (const Piece& piece : pieces) {
    *piece.placed = {static_cast<uint32_t>(combined->indices.size()), piece.part.indexCount};
    piece.mesh->indices.Read(
        [&](auto indices) {
          for (const uint32_t index : indices) combined->indices.push_back(piece.firstVertex + index);
        },
        piece.part.firstIndex, piece.part.indexCount);
  }
  combined->Complete();
  // Once the driver has it, the surface is let go like that of any large mesh.
  combined->surface.ReadAgainWith([copied = std::move(copied)] { return CopySurface(copied); },
                                  combined->positions.size());
}

}  // namespace pt
