/*
 * Finds out by raycasts where a decoration may stand, and suggests a first spot for a new one.
 * EnableAreasFor comes first: it switches on the areas of one kind, and the static tests then see
 * whatever is on in the scene. CheckCollisionToFloor judges a spot, while the two FindStart
 * searches walk in half-unit steps, over land towards the world's origin and over water towards
 * open sea. Heights count from sea level at y = 0.
 */
#include "world/decorations/DecoGround.h"

#include "platform/physics/Physics.h"
#include "world/environment/EnvironmentManager.h"

namespace pt {
namespace {

constexpr float RayOriginY = 150;
constexpr float RayLength = 999;
// Between the rays under a footprint, and between the spots of a search.
constexpr float Step = 0.5f;

// Open sea by the first island's harbour, which a search for water heads for.
const Vec3 OpenWater{4, 0, -36};
constexpr int StepsToClearShore = 20;
constexpr int HalvingsTowardsIsland = 11;
constexpr float NearAnArea = 5;

LayerMask Areas() { return LayerMask::Of({"DecoArea"}); }

// Looks straight down from above, so only x and z matter, and the hit gives the height of the area
// there.
std::optional<RaycastHit> RaycastFromTop(float x, float z) {
  return Physics::Raycast({{x, RayOriginY, z}, -WorldUp}, RayLength, Areas());
}

std::vector<std::string_view> AreaNames(DecoItemType type) {
  switch (type) {
    case DecoItemType::onWater: return {"waterDecoCollision"};
    case DecoItemType::collision:
    case DecoItemType::action:
    case DecoItemType::interaction: return {"collisionDecoArea"};
    default: return {"decoArea", "decoCollisionBlocks"};
  }
}

// Samples the footprint in a grid from its low corner. A box of 2 by 1.5 gives 4 columns and 3
// rows, so 12 rays, the last at 1.5 and 1 from that corner. One miss fails the whole box.
bool IsOverAreas(const Bounds& footprint) {
  const int columns = RoundToInt(footprint.size().x / Step);
  const int rows = RoundToInt(footprint.size().z / Step);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec3 point = footprint.min + Vec3(column, 0, row) * Step;
      if (!RaycastFromTop(point.x, point.z)) return false;
    }
  }
  return true;
}

// At least one step, so that a search right beside its goal still casts a ray.
int StepsAlong(Vec3 way) { return std::max(1, TruncateToInt(glm::length(way) / Step)); }

}  // namespace

void DecoGround::EnableAreasFor(DecoItemType type) {
  DisableColliders();
  for (const std::string_view name : AreaNames(type)) {
    for (const Ref<SceneObject>& area : EnvironmentManager::FindObjectByName(name)) {
      area->SetActive(true);
      enabledAreas.push_back(area);
    }
  }
}

void DecoGround::DisableColliders() {
  for (const Ref<SceneObject>& area : std::exchange(enabledAreas, {})) area->SetActive(false);
}

// Solves origin.y + t * direction.y = 0: from a height of 30 with a slope of -0.6, t is 50. The
// ray must not be level.
Vec3 DecoGround::SeaLevelCrossing(Ray ray) { return ray.PointAt(-ray.origin.y / ray.direction.y); }

Vec3 DecoGround::PointUnder(Ray ray) {
  if (const auto area = Physics::Raycast(ray, RayLength, Areas())) return area->point;
  // On bad ground it still stands on the land, or its red mat would be buried.
  const auto land = Physics::Raycast(ray, RayLength, LayerMask::Of({"Map"}));
  return land && land->point.y > 0 ? land->point : SeaLevelCrossing(ray);
}

bool DecoGround::CheckCollisionToFloor(const SceneObject& decoration) {
  const Vec3 origin = decoration.position();
  return RaycastFromTop(origin.x, origin.z) &&
         std::ranges::all_of(decoration.GetComponentsInChildren<BoxCollider>(),
                             [](const Ref<BoxCollider>& box) { return IsOverAreas(box->bounds()); });
}

Vec3 DecoGround::FindStartOnLand(Ray ray) {
  const Vec3 toCentre = -Flattened(SeaLevelCrossing(ray));
  for (int steps = StepsAlong(toCentre); steps > 0; --steps) {
    if (const auto hit = Physics::Raycast(ray, RayLength, Areas())) return hit->point;
    // Slides the ray sideways and keeps its slope, so the point looked at moves half a unit nearer
    // to the origin each time.
    ray.origin += Normalized(toCentre) * Step;
  }
  return Vec3(0);
}

Vec3 DecoGround::FindStartOnWater(Ray ray, SceneObject& decoration) {
  Vec3 spot = Flattened(SeaLevelCrossing(ray));
  const Vec3 step = Normalized(OpenWater - spot) * Step;
  for (int steps = StepsAlong(OpenWater - spot); steps > 0 && !RaycastFromTop(spot.x, spot.z); --steps)
    spot += step;
  // The first loop stops where the centre is over water; these steps, 10 units at most, go on
  // until the whole footprint is.
  for (int tries = 0; tries < StepsToClearShore; ++tries) {
    spot += step;
    decoration.SetPosition(spot);
    if (CheckCollisionToFloor(decoration)) break;
  }
  if (const auto water = RaycastFromTop(spot.x, spot.z)) spot.y = water->point.y;
  // Halving draws a far spot towards the origin, as (40, 0, -80) to (20, 0, -40), until an area is
  // within 5 units. The decoration itself stays where it was last tried.
  for (int tries = 0; tries < HalvingsTowardsIsland; ++tries) {
    if (!Physics::OverlapSphere(spot, NearAnArea, Areas()).empty()) break;
    spot /= 2;
  }
  return spot;
}

}  // namespace pt
