#pragma once

// The place on a cat's body that is to be rubbed, for as long as the rub lasts. It feels the finger, fills
// the gauge, and sheds hair and hearts.

#include <optional>

#include "platform/scene/Component.h"

namespace pt {

class Cat;
class ParticleSystem;

class RubSpot : public Component {
 public:
  static Ref<RubSpot> Create(Cat& cat, std::string_view bone);

  // From 0 to 1.
  float rubGauge = 0;

  // Where a finger at that screen position touches the spot.
  std::optional<Vec3> Feel(Vec2 screenPosition) const;
  // `movement` is the finger's in this frame, in layout units.
  void Rub(Vec3 point, float movement);

 private:
  Bound<ParticleSystem> hairParticle{this, "hairParticle"};
  Bound<ParticleSystem> catLoveParticle{this, "catLoveParticle"};
  float effectGauge = 0;
};

}  // namespace pt
