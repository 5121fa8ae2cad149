#pragma once

// The colliders that are in play, and the frame's physics step. For the engine only.

#include <deque>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Dynamics.h"

namespace pt {

class PhysicsWorld : public Object {
 public:
  static PhysicsWorld& Instance();
  PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Oldest first. Valid until a collider or a layer changes.
  const std::vector<Ref<Collider>>& CollidersOn(LayerMask layers);

  bool Touch(btCollisionObject& a, btCollisionObject& b);
  Dynamics& dynamics() { return dynamics_; }

 private:
  struct Entry {
    Ref<Collider> collider;
    // Where it was at the last trigger test, if there was one in the last frame.
    std::optional<Vec3> lastCenter;
  };
  struct Selection {
    LayerMask layers;
    std::vector<Ref<Collider>> colliders;
  };
  using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

  void Step();
  void TestTriggers();
  bool MetOnTheWay(const Entry& listener, const Entry& other);

  std::vector<Entry> entries;
  std::deque<Selection> selections;
  uint64_t selectionsLayerVersion = 0;
  std::vector<Pair> overlaps;
  Dynamics dynamics_;
};

}  // namespace pt
