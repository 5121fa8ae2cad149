#pragma once

// Where a decoration may stand. Each island has invisible areas for the kinds of decoration; the tests here
// see only those that are switched on.

#include <vector>

#include "foundation/catalogue/DecoItem.h"
#include "platform/scene/SceneObject.h"

namespace pt {

class DecoGround {
 public:
  void EnableAreasFor(DecoItemType type);
  void DisableColliders();

  // Where the ray meets an area, or else the land or the sea.
  static Vec3 PointUnder(Ray ray);
  // Whether there is an area under the decoration's origin and under all of its footprint.
  static bool CheckCollisionToFloor(const SceneObject& decoration);
  // The nearest likely spot for a new copy, when the player is looking along the ray.
  static Vec3 FindStartOnLand(Ray ray);
  // Moves the decoration about to try it.
  static Vec3 FindStartOnWater(Ray ray, SceneObject& decoration);
  static Vec3 SeaLevelCrossing(Ray ray);

 private:
  std::vector<Ref<SceneObject>> enabledAreas;
};

}  // namespace pt
