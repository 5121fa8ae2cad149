#pragma once

// Moves the rigid bodies. Bullet's world holds only the bodies and what they can land on, and is not stepped
// while every body rests. For the engine only.

#include <btBulletDynamicsCommon.h>

#include <list>
#include <memory>
#include <vector>

#include "platform/physics/Rigidbody.h"

namespace pt {

class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  btCollisionWorld& bullet() { return world; }
  void Add(Rigidbody& body) { bodies.emplace_back(&body); }
  void Remove(Rigidbody& body);
  void Step();

 private:
  struct Body {
    explicit Body(Ref<Rigidbody> source) : component(source) {}

    Ref<Rigidbody> component;
    std::shared_ptr<btCollisionShape> geometry;
    std::unique_ptr<btRigidBody> bullet;
    std::vector<Ref<Collider>> touching;
    // From the object's origin to the shape's centre, along the object's axes.
    Vec3 centerOffset{0};
    // The object's pose after the last step; another means that the game has moved it.
    uint32_t poseVersion = 0;
    int layers = 0;
  };
  struct Solid {
    Ref<Collider> collider;
    std::shared_ptr<btCollisionShape> geometry;
    btCollisionObject bullet;
  };

  bool Prepare(Body& body);
  void Rebuild(Body& body, const Collider& collider);
  void Withdraw(Body& body);
  void UpdateSolids(LayerMask layers);
  void WriteBack(Body& body);
  std::vector<Ref<Collider>> ContactsOf(const Body& body);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::list<Body> bodies;
  std::list<Solid> solids;
  // Last, so that it goes first: it still looks at the objects in it.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace pt
