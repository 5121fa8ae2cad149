#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "platform/render/View.h"

namespace pt {
namespace {

constexpr uint32_t RowsPerMatrix = 3;
// Anything that would come out smaller than this many pixels is left out.
constexpr float SmallestSize = 1.5f;
// A mesh that spreads wider than this, in units, is ground.
constexpr float GroundWidth = 40;

// Joins draws that carry on where the one before left off.
void JoinNeighbours(std::vector<DrawList::Draw>& draws) {
  size_t kept = 0;
  for (const auto& draw : draws) {
    auto* last = kept > 0 ? &draws[kept - 1] : nullptr;
    if (last && *last->mesh == *draw.mesh && last->material == draw.material &&
        last->firstRow == draw.firstRow &&
        last->part.firstIndex + last->part.indexCount == draw.part.firstIndex) {
      last->part.indexCount += draw.part.indexCount;
    } else {
      draws[kept++] = draw;
    }
  }
  draws.resize(kept);
}

}  // namespace

DrawList::DrawList(const View& view, float detailTolerance) : view(view), detailTolerance(detailTolerance) {
  AddMatrix(Mat4(1));
}

void DrawList::AddMatrix(const Mat4& m) {
  for (int row = 0; row < 3; ++row) rows.emplace_back(m[0][row], m[1][row], m[2][row], m[3][row]);
}

void DrawList::Add(MeshRenderer& renderer) {
  const auto& mesh = renderer.mesh();
  if (!mesh || renderer.materialCount() == 0 || !renderer.MayBeSeen(view)) return;
  if (const auto& first = renderer.sharedMaterials().front(); first && first->shader() == Shader::sky) {
    return AddSky(renderer);
  }
  const Mat4& world = renderer.object().worldMatrix();
  Bounds bounds = renderer.bounds();
  if (!renderer.isSkinned() && !view.Sees(bounds)) return;
  // A clip may carry a skin far from its object.
  if (renderer.isSkinned() && renderer.joints().back()) {
    bounds = bounds.Including({renderer.joints().back()->position(), renderer.joints().back()->position()});
  }
  const float pixels = view.PixelsPerUnit(glm::distance(bounds.ClosestPoint(view.position), view.position));
  if (glm::length(bounds.size()) * pixels < SmallestSize) return;
  const Vec3 scale = renderer.object().worldScale();
  const bool far =
      mesh->far && mesh->farError * std::max({scale.x, scale.y, scale.z}) * pixels < detailTolerance;

  Draw draw{.mesh = far ? &mesh->far : &mesh,
            .firstRow = static_cast<uint32_t>(rows.size()),
            .rowCount = RowsPerMatrix,
            .mirrored = glm::determinant(glm::mat3(world)) < 0,
            .underfoot = std::max(bounds.size().x, bounds.size().z) > GroundWidth,
            .distance = glm::distance(bounds.center(), view.position)};
  if (const auto& batch = renderer.batch; batch.mesh && batch.placed == world) {
    draw.mesh = &batch.mesh;
    draw.firstRow = 0;
    return AddParts(renderer, far ? batch.farParts : batch.nearParts, draw);
  }
  if (renderer.isSkinned()) {
    const auto joints = renderer.joints();
    for (size_t i = 0; i < joints.size(); ++i)
      AddMatrix(joints[i] ? joints[i]->worldMatrix() * renderer.inverseBind(i) : world);
    draw.rowCount = RowsPerMatrix * joints.size();
    draw.influences = far ? 2 : 4;
  } else {
    AddMatrix(world);
  }
  AddParts(renderer, (*draw.mesh)->parts, draw);
}

void DrawList::AddSky(MeshRenderer& renderer) {
  // The sky is drawn around the eye, so only where it stands within its own model counts.
  Ref<SceneObject> root = &renderer.object();
  while (root->parent()) root = root->parent();
  Mat4 world = renderer.object().worldMatrix();
  world[3] -= Vec4(root->position(), 0);

  const Draw draw{.mesh = &renderer.mesh(),
                  .firstRow = static_cast<uint32_t>(rows.size()),
                  .rowCount = RowsPerMatrix,
                  .distance = glm::length(renderer.mesh()->bounds.Transformed(world).max)};
  AddMatrix(world);
  AddParts(renderer, renderer.mesh()->parts, draw);
}

void DrawList::AddParts(const MeshRenderer& renderer, std::span<const Mesh::Part> parts, Draw draw) {
  const auto& materials = renderer.sharedMaterials();
  for (size_t slot = 0; slot < std::min(parts.size(), materials.size()); ++slot) {
    if (!materials[slot]) continue;
    draw.part = parts[slot];
    draw.material = materials[slot].get();
    (draw.material->shader() == Shader::sky ? sky
     : draw.material->look().blended        ? blended
                                            : opaque)
        .push_back(draw);
  }
}

void DrawList::Sort() {
  // Near the top first, so that what they cover need not be shaded: skins, then what stands on the ground,
  // then the ground from its upper layers (grass, paths) down to the lowest (sand).
  std::ranges::sort(opaque, {}, [](const Draw& draw) {
    return std::tuple(-draw.influences, draw.underfoot, draw.underfoot ? -draw.part.height : 0,
                      draw.material->shader(), draw.material, draw.mesh->get(), draw.part.firstIndex,
                      draw.firstRow);
  });
  JoinNeighbours(opaque);
  std::ranges::stable_sort(blended, {}, [](const Draw& draw) { return -draw.distance; });
  std::ranges::stable_sort(
      sky, {}, [](const Draw& draw) { return std::pair(draw.material->look().blended, -draw.distance); });
}

}  // namespace pt
