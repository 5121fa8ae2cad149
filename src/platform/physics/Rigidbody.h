#pragma once

// Makes its object fall, bounce and roll, in the shape of the first box or sphere collider on it. It lands on
// the solid colliders of the layers it names; bodies pass through each other.

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"

namespace pt {

class Rigidbody : public Component {
 public:
  float mass = 1;
  // The share of its speed, and of its spin, that it loses in a second.
  float drag = 0;
  float angularDrag = 0.5f;
  float bounciness = 0.3f;
  float friction = 0.6f;
  bool useGravity = true;
  // A kinematic body stays wherever its object is put.
  bool isKinematic = false;
  std::vector<std::string> landsOn{"Map", "Ground"};

  RECORD_FIELDS(mass, drag, angularDrag, bounciness, friction, useGravity, isKinematic, landsOn)

  // Runs when the body begins to touch a collider.
  Action<Ref<Collider>> onCollisionEnter;

  Vec3 velocity{0};
  // Radians a second.
  Vec3 angularVelocity{0};

  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pt
