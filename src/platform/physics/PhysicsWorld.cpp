/*
 * Keeps the list of colliders in play, hands out cached selections of them by layer, and runs the
 * physics phase. Each step moves the bodies and then looks for pairs that have begun to overlap
 * where at least one is a trigger. The overlaps of the last test are kept, so that a handler runs
 * on entry and not for as long as the pair stays together.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/physics/CollisionShape.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

constexpr int MostSweepSteps = 32;

ProcessState<PhysicsWorld> physicsWorld;

struct TouchTest final : btCollisionWorld::ContactResultCallback {
  bool touching = false;

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet also reports points where the shapes are still apart, so the sign of the distance
    // decides.
    touching = touching || point.getDistance() <= 0;
    return 0;
  }
};

float Thickness(const Bounds& bounds) {
  return std::min({bounds.size().x, bounds.size().y, bounds.size().z});
}

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() { return *physicsWorld; }

PhysicsWorld::PhysicsWorld() { Runtime::On(Phase::Physics).Add(this, &PhysicsWorld::Step); }

void PhysicsWorld::Add(Collider& collider) {
  entries.push_back({&collider});
  selections.clear();
}

void PhysicsWorld::Remove(Collider& collider) {
  const Ref<Collider> leaving = &collider;
  std::erase_if(entries, [&](const Entry& entry) { return entry.collider == leaving; });
  // Forgetting its overlaps lets a collider that comes back inside another enter it anew.
  std::erase_if(overlaps, [&](const Pair& pair) { return pair.first == leaving || pair.second == leaving; });
  selections.clear();
}

const std::vector<Ref<Collider>>& PhysicsWorld::CollidersOn(LayerMask layers) {
  if (std::exchange(selectionsLayerVersion, SceneObject::layerVersion()) != SceneObject::layerVersion()) {
    selections.clear();
  }
  const auto known = std::ranges::find(selections, layers, &Selection::layers);
  if (known != selections.end()) return known->colliders;

  // A deque leaves references to earlier selections valid when one is added, so a caller may go on
  // reading its own. An empty selection is cached too.
  Selection& selection = selections.emplace_back(Selection{layers});
  for (const Entry& entry : entries) {
    if (layers.Contains(entry.collider->object().layer())) selection.colliders.push_back(entry.collider);
  }
  return selection.colliders;
}

// Neither object has to be in Bullet's world, so temporary probes and ghosts work.
bool PhysicsWorld::Touch(btCollisionObject& a, btCollisionObject& b) {
  TouchTest test;
  dynamics_.bullet().contactPairTest(&a, &b, test);
  return test.touching;
}

void PhysicsWorld::Step() {
  // Bodies move first, so that triggers are tested against this frame's places.
  dynamics_.Step();
  TestTriggers();
}

void PhysicsWorld::TestTriggers() {
  std::vector<Pair> now;
  bool anyListener = false;
  for (const Entry& listener : entries) {
    if (!listener.collider->onTriggerEnter) continue;
    anyListener = true;
    for (const Entry& other : entries) {
      if (&other == &listener || (!listener.collider->isTrigger && !other.collider->isTrigger)) continue;
      if (MetOnTheWay(listener, other)) now.emplace_back(listener.collider, other.collider);
    }
  }
  // Waits for all the tests, which read the old centres. Without a listener the centres are
  // cleared, so that a later test does not sweep from a place left long ago.
  for (Entry& entry : entries) {
    entry.lastCenter = anyListener ? std::optional(entry.collider->bounds().center()) : std::nullopt;
  }

  // Stored before the handlers run, because one may disable a collider, and Remove then edits
  // overlaps while the loop walks its own copy.
  const std::vector<Pair> before = std::exchange(overlaps, now);
  for (const Pair& pair : now) {
    const auto& [listener, other] = pair;
    const bool inPlay = listener && other && listener->isActiveAndEnabled() && other->isActiveAndEnabled();
    if (inPlay && std::ranges::count(before, pair) == 0)
      Guard("a trigger", [&] { listener->onTriggerEnter(other); });
  }
}

// Tests along the way that the two have come since the last frame, so that a fast one cannot skip the other.
bool PhysicsWorld::MetOnTheWay(const Entry& listener, const Entry& other) {
  CollisionShape& moving = listener.collider->shape();
  CollisionShape& still = other.collider->shape();
  const Bounds& here = moving.bounds();
  Vec3 back(0);
  if (listener.lastCenter && other.lastCenter) {
    // The way back as seen from the other collider. If the listener went from 0 to 10 while the
    // other went from 10 to 8, it is -10 - 2 = -12.
    back = (*listener.lastCenter - here.center()) - (*other.lastCenter - still.bounds().center());
  }
  if (!here.Including({here.min + back, here.max + back}).Intersects(still.bounds())) return false;

  const float stride = (Thickness(here) + Thickness(still.bounds())) / 2;
  // Thicknesses of 0.2 and 0.8 give a stride of 0.5, so a way of 1.2 takes 2 + 1 = 3 steps, 0.4
  // apart.
  const int steps = std::clamp(TruncateToInt(glm::length(back) / stride) + 1, 1, MostSweepSteps);
  btCollisionObject ghost;
  ghost.setCollisionShape(moving.geometry().get());
  for (int step = 0; step < steps; ++step) {
    btTransform place = moving.bullet().getWorldTransform();
    // Step 0 is the present place. The far end is left out, as it is where the pair stood at the
    // last test.
    place.getOrigin() += ToBullet(back * (static_cast<float>(step) / static_cast<float>(steps)));
    ghost.setWorldTransform(place);
    if (Touch(ghost, still.bullet())) return true;
  }
  return false;
}

}  // namespace pt
