#include "world/camera/SightLine.h"

#include <algorithm>
#include <optional>

#include "cats/Cat.h"
#include "foundation/collections/Lists.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Layer.h"
#include "platform/scene/SceneObject.h"

namespace pt {
namespace {

// Larger than any piece of scenery: the island itself, the sea.
constexpr float LargestSceneryWidth = 40;
// Where an island keeps what grows all over it.
constexpr std::string_view PlantingsGroup = "scenery";
// What stands this close to the face is what the cat sits on or in, and is left solid.
constexpr float ClearanceAtCat = 0.35f;

using Segment = SightLine::Segment;

// Where along the segment, from 0 to 1, it enters the box; none when it misses it.
std::optional<float> Enters(const Segment& segment, const Bounds& box) {
  const Vec3 step = segment.to - segment.from;
  float first = 0;
  float last = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(step[axis]) < 1e-6f) {
      if (segment.from[axis] < box.min[axis] || segment.from[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    float near = (box.min[axis] - segment.from[axis]) / step[axis];
    float far = (box.max[axis] - segment.from[axis]) / step[axis];
    if (near > far) std::swap(near, far);
    first = std::max(first, near);
    last = std::min(last, far);
    if (first > last) return std::nullopt;
  }
  return first;
}

// Where along the segment, from 0 to 1, it meets the triangle; none when it misses it.
std::optional<float> TriangleCrossing(const Segment& segment, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 step = segment.to - segment.from;
  const Vec3 edge1 = b - a;
  const Vec3 edge2 = c - a;
  const Vec3 p = glm::cross(step, edge2);
  const float det = glm::dot(edge1, p);
  if (std::abs(det) < 1e-9f) return std::nullopt;
  const Vec3 fromA = segment.from - a;
  const float u = glm::dot(fromA, p) / det;
  if (u < 0 || u > 1) return std::nullopt;
  const Vec3 q = glm::cross(fromA, edge1);
  const float v = glm::dot(step, q) / det;
  if (v < 0 || u + v > 1) return std::nullopt;
  const float t = glm::dot(edge2, q) / det;
  return t >= 0 && t <= 1 ? std::optional(t) : std::nullopt;
}

bool CrossesTriangle(const Segment& segment, Vec3 a, Vec3 b, Vec3 c) {
  return TriangleCrossing(segment, a, b, c).has_value();
}

// The mesh's own triangles, since a box round an arch also holds the way through it.
bool Blocks(const MeshRenderer& renderer, const Segment& world) {
  const Mesh& mesh = *renderer.mesh();
  const Mat4 toLocal = glm::inverse(renderer.transform().worldMatrix());
  const Segment local{toLocal * Vec4(world.from, 1), toLocal * Vec4(world.to, 1)};
  if (!Enters(local, mesh.bounds)) return false;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    if (CrossesTriangle(local, mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                        mesh.positions[mesh.indices[i + 2]]))
      return true;
  }
  return false;
}

// Where along the segment, from 0 to 1, it meets the mesh's triangles.
std::vector<float> Crossings(const MeshRenderer& renderer, const Segment& world) {
  const Mesh& mesh = *renderer.mesh();
  const Mat4 toLocal = glm::inverse(renderer.transform().worldMatrix());
  const Segment local{toLocal * Vec4(world.from, 1), toLocal * Vec4(world.to, 1)};
  std::vector<float> crossings;
  if (!Enters(local, mesh.bounds)) return crossings;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    if (const std::optional<float> along =
            TriangleCrossing(local, mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                             mesh.positions[mesh.indices[i + 2]]))
      crossings.push_back(*along);
  }
  return crossings;
}

// Another cat, or what it wears or carries. Its pose moves its triangles, so its box has to do.
Ref<Cat> OtherCatOf(const MeshRenderer& renderer, const SceneObject& cat) {
  const Ref<Cat> owner = renderer.object().GetComponentInParent<Cat>();
  return owner && &owner->object() != &cat ? owner : nullptr;
}

bool IsOtherCat(const MeshRenderer& renderer, const SceneObject& cat) {
  return static_cast<bool>(OtherCatOf(renderer, cat));
}

// A cat in the way turns see-through whole, with all that it wears, so that no hat is left floating over a
// body that can hardly be seen.
void TakeInWholeCats(std::vector<Ref<MeshRenderer>>& blocking, const SceneObject& cat) {
  std::vector<Ref<Cat>> others;
  for (const Ref<MeshRenderer>& renderer : blocking) {
    if (const Ref<Cat> other = OtherCatOf(*renderer, cat); other && !Contains(others, other))
      others.push_back(other);
  }
  for (const Ref<Cat>& other : others) {
    for (const Ref<MeshRenderer>& renderer : other->object().GetComponentsInChildren<MeshRenderer>()) {
      if (renderer->mesh() && !Contains(blocking, renderer)) blocking.push_back(renderer);
    }
  }
}

// The island's own ground, bridges and stairs, or what grows all over it.
bool IsLandOrPlanting(const MeshRenderer& renderer) {
  static const LayerMask land = LayerMask::Of({"Map"});
  const Ref<SceneObject> group = renderer.object().parent();
  return land.Contains(renderer.object().layer()) || (group && group->name() == PlantingsGroup);
}

bool IsScenery(const MeshRenderer& renderer, const SceneObject& cat) {
  if (!renderer.mesh() || renderer.isSkinned() || renderer.mesh()->positions.empty()) return false;
  static const LayerMask ground = LayerMask::Of({"Ground"});
  if (ground.Contains(renderer.object().layer())) return false;
  // The island itself, but not the plantings that are drawn together across it, such as its ivy or orchard.
  const Vec3 size = renderer.bounds().size();
  const Ref<SceneObject> group = renderer.object().parent();
  const bool isPlanting = group && group->name() == PlantingsGroup;
  if (std::max(size.x, size.z) > LargestSceneryWidth && !isPlanting) return false;
  for (const MaterialPtr& material : renderer.sharedMaterials()) {
    if (!material || material->shader() == Shader::water || material->shader() == Shader::sky ||
        material->shader() == Shader::transparent || material->shader() == Shader::ghost)
      return false;
  }
  // What the cat wears.
  for (const SceneObject* above = &renderer.object(); above; above = above->parent().get()) {
    if (above == &cat) return false;
  }
  return true;
}

// When the camera is inside the box and the cat is not, brings the reach in to just outside the box, along
// the line from the cat.
void NearerOutside(const Bounds& box, Vec3 eye, Vec3 target, std::optional<float>& reach) {
  constexpr float Margin = 0.5f;
  if (!box.Contains(eye) || box.Contains(target)) return;
  const float length = glm::distance(eye, target);
  if (const std::optional<float> entry = Enters({target, eye}, box))
    reach = std::min(reach.value_or(length), std::max(0.0f, *entry * length - Margin));
}

}  // namespace

std::vector<SightLine::Segment> SightLine::Sights(Vec3 eye, Vec3 target, float faceRadius,
                                                  const std::vector<Vec3>& body,
                                                  const std::vector<Vec3>& beforeLens,
                                                  const std::vector<Vec3>& foreground) {
  const float length = glm::distance(eye, target);
  if (length <= ClearanceAtCat) return {};
  // Lines to the middle of the face and to its edges, so that a pole across one cheek is seen too.
  const Vec3 ahead = (target - eye) / length;
  const Vec3 side = glm::length(glm::cross(ahead, WorldUp)) > 1e-3f
                        ? glm::normalize(glm::cross(ahead, WorldUp))
                        : Vec3(1, 0, 0);
  const Vec3 up = glm::cross(side, ahead);
  std::vector<Segment> sights;
  std::vector<Vec3> points;
  for (const Vec3& offset : {Vec3(0), side, -side, up, -up}) points.push_back(target + offset * faceRadius);
  points.insert(points.end(), body.begin(), body.end());
  for (const Vec3& point : points) {
    const float reach = glm::distance(eye, point);
    if (reach > ClearanceAtCat)
      sights.push_back({eye, eye + (point - eye) * ((reach - ClearanceAtCat) / reach)});
  }
  for (const Vec3& point : beforeLens) sights.push_back({eye, point});
  for (const Vec3& point : foreground) sights.push_back({eye, point, true});
  return sights;
}

std::vector<Ref<MeshRenderer>> SightLine::Blocking(const std::vector<Segment>& sights,
                                                   const SceneObject& cat) const {
  std::vector<Ref<MeshRenderer>> blocking;
  if (sights.empty()) return blocking;
  for (MeshRenderer* renderer : MeshRenderer::All()) {
    // The boxes first, as they are cheap and rule out nearly everything.
    const auto crossed = [&](const Segment& sight) { return Enters(sight, renderer->bounds()).has_value(); };
    if (!renderer->mesh() || std::ranges::none_of(sights, crossed)) continue;
    const bool otherCat = IsOtherCat(*renderer, cat);
    if (!IsSeeThrough(*renderer) && !otherCat && !IsScenery(*renderer, cat)) continue;
    const bool land = IsLandOrPlanting(*renderer);
    const bool blocks = std::ranges::any_of(sights, [&](const Segment& sight) {
      return crossed(sight) && !(sight.foreground && land) &&
             (otherCat || renderer->isSkinned() || Blocks(*renderer, sight));
    });
    if (blocks) blocking.emplace_back(renderer);
  }
  TakeInWholeCats(blocking, cat);
  return blocking;
}

void SightLine::Update(Vec3 eye, Vec3 target, const SceneObject& cat, float faceRadius,
                       const std::vector<Vec3>& body, const std::vector<Vec3>& beforeLens,
                       const std::vector<Vec3>& foreground) {
  const std::vector<Segment> sights = Sights(eye, target, faceRadius, body, beforeLens, foreground);
  if (sights.empty()) return Clear();
  std::vector<Ref<MeshRenderer>> blocking = Blocking(sights, cat);
  for (const Ref<MeshRenderer>& renderer : seeThrough) {
    if (renderer && !Contains(blocking, renderer)) renderer->SetShader(Shader::standard);
  }
  for (const Ref<MeshRenderer>& renderer : blocking) {
    if (!IsSeeThrough(*renderer)) renderer->SetShader(Shader::transparent);
  }
  seeThrough = std::move(blocking);
}

std::optional<float> SightLine::ReachBefore(Vec3 eye, Vec3 target, const SceneObject& cat, float nearest,
                                            float faceRadius, const std::vector<Vec3>& body,
                                            const std::vector<Vec3>& beforeLens,
                                            const std::vector<Vec3>& foreground) const {
  // Just clear of it, on the side of the cat.
  constexpr float Margin = 0.3f;
  const std::vector<Segment> sights = Sights(eye, target, faceRadius, body, beforeLens, foreground);
  const float length = glm::distance(eye, target);
  if (sights.empty()) return std::nullopt;
  const Vec3 back = (eye - target) / length;
  std::optional<float> reach;
  for (const Ref<MeshRenderer>& renderer : Blocking(sights, cat)) {
    // How far out from the cat, along the way to the lens, the nearest of it that the lines meet lies. A
    // posed skin has only its box.
    float closest = length;
    if (renderer->isSkinned() || renderer->mesh()->positions.empty()) {
      const Bounds box = renderer->bounds();
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        closest = std::min(closest, glm::dot(point - target, back));
      }
    } else {
      for (const Segment& sight : sights) {
        if (sight.foreground && IsLandOrPlanting(*renderer)) continue;
        for (const float along : Crossings(*renderer, sight))
          closest = std::min(closest, glm::dot(Lerp(sight.from, sight.to, along) - target, back));
      }
    }
    // What stands too near the cat to be left behind stays where it is.
    if (closest - Margin >= nearest) reach = std::min(reach.value_or(length), closest - Margin);
  }
  return reach;
}

bool SightLine::Hides(Vec3 eye, Vec3 target, const SceneObject& cat, float faceRadius,
                      const std::vector<Vec3>& body) const {
  return !Blocking(Sights(eye, target, faceRadius, body, {}, {}), cat).empty();
}

void SightLine::Clear() {
  for (const Ref<MeshRenderer>& renderer : seeThrough) {
    if (renderer) renderer->SetShader(Shader::standard);
  }
  seeThrough.clear();
}

std::optional<float> SightLine::ReachOutside(Vec3 eye, Vec3 target) const {
  std::optional<float> reach;
  for (const Ref<MeshRenderer>& renderer : seeThrough) {
    if (renderer) NearerOutside(renderer->bounds(), eye, target, reach);
  }
  return reach;
}

std::optional<float> SightLine::ReachOutside(Vec3 eye, Vec3 target, const SceneObject& cat) {
  std::optional<float> reach;
  for (MeshRenderer* renderer : MeshRenderer::All()) {
    if (!renderer->mesh() || !renderer->bounds().Contains(eye) || !IsScenery(*renderer, cat)) continue;
    // Inside its box is not yet inside it: under the arch of a gate, or beside the trunk of a palm.
    if (Blocks(*renderer, {eye, target})) NearerOutside(renderer->bounds(), eye, target, reach);
  }
  return reach;
}

bool SightLine::Crosses(const MeshRenderer& renderer, Vec3 from, Vec3 to) {
  const Segment sight{from, to};
  if (!renderer.mesh() || !Enters(sight, renderer.bounds())) return false;
  return renderer.isSkinned() || renderer.mesh()->positions.empty() || Blocks(renderer, sight);
}

bool SightLine::ReachesSea(Vec3 from, Vec3 to) {
  for (MeshRenderer* renderer : MeshRenderer::All()) {
    if (!renderer->mesh() || renderer->isSkinned() || renderer->mesh()->positions.empty() ||
        !renderer->object().activeInHierarchy())
      continue;
    const bool solid = std::ranges::none_of(renderer->sharedMaterials(), [](const MaterialPtr& material) {
      return !material || material->shader() == Shader::water || material->shader() == Shader::sky ||
             material->shader() == Shader::transparent || material->shader() == Shader::ghost;
    });
    if (solid && Crosses(*renderer, from, to)) return false;
  }
  return true;
}

bool SightLine::IsSeeThrough(const MeshRenderer& renderer) const {
  return std::ranges::any_of(seeThrough,
                             [&](const Ref<MeshRenderer>& each) { return each.get() == &renderer; });
}

}  // namespace pt
