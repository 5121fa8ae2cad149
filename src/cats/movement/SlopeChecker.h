#pragma once

// Tilts a cat's model to the ground under its front and back paws. The heading stays with the cat's root.

#include <optional>

#include "platform/scene/Component.h"

namespace pt {

class SlopeChecker : public Component {
 public:
  bool updateEnabled = false;
  float catLengthMod = 0.5f;
  float slopeRotChangeSpeed = 5;
  Vec3 baseOffset{0, 1, 0};
  float MaxRayDist = 10;

  RECORD_FIELDS(updateEnabled, catLengthMod, slopeRotChangeSpeed, baseOffset, MaxRayDist)

  void SetTargetTransform(Ref<SceneObject> target) { targetTransform = target; }
  // One step towards the slope, whatever `updateEnabled` says.
  void ForceUpdateRotation();
  // Levels the model at once; with `resetY` it also faces along the world's z.
  void ResetRotation(bool resetY);

 protected:
  void OnUpdate() override;

 private:
  Vec3 GroundNormalAt(Vec3 point) const;

  Ref<SceneObject> targetTransform;
  LayerMask mapLayerMask = LayerMask::Of({"Map"});
  // The ground is felt again only when the front paws have moved on from here.
  std::optional<Vec3> probedAt;
  double probedTime = 0;
  Vec3 groundNormal = WorldUp;
};

}  // namespace pt
