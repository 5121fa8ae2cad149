// The shape of a cat's head: cranium, cheeks and muzzle melted together. Faces and ears are laid onto it.
#pragma once

#include "creature/Physique.h"
#include "mesh/Math.h"

namespace pt {

class Skull {
 public:
  static inline const Vec3 Center{0, 1.32f, 0.56f};

  explicit Skull(const Physique& physique) : cheeks(physique.cheeks), muzzle(physique.muzzle) {}

  /// Where a ray from the centre leaves the head.
  Vec3 Toward(Vec3 direction) const;
  /// The point of the face that is seen from the front at this offset from the centre.
  Vec3 Front(Vec2 offset) const;
  /// `point` moved along its ray from the centre, to `height` above the skin.
  Vec3 Settle(Vec3 point, float height) const;
  Vec3 Normal(Vec3 point) const;
  /// The normal to light the skin by. It leans up on the face, so that a high sun leaves no muzzle in shade.
  Vec3 LitNormal(Vec3 point) const;

 private:
  float Distance(Vec3 offset) const;
  Vec3 Exit(Vec3 from, Vec3 direction) const;

  float cheeks;
  float muzzle;
};

}  // namespace pt
