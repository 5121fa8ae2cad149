/*
 * Runs the rigid bodies through a Bullet world and writes the results back to their components. A
 * step hands the game's changes to Bullet, brings the solids on the bodies' layers up to date,
 * simulates, copies poses and velocities back, and last reports new contacts. The world keeps raw
 * pointers to objects owned here, so an object has to leave the world before it is destroyed. Pose
 * versions and shape pointers show what has changed between steps.
 */
#include "platform/physics/Dynamics.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/physics/CollisionShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace pt {
namespace {

constexpr float Gravity = 9.81f;
constexpr float LongestStep = 1.0f / 50;
constexpr float RollingFriction = 0.05f;
constexpr float TouchDistance = 0.02f;
// Bullet pairs objects by group and mask; solids take their layer as group, and bodies this one.
constexpr int BodyGroup = 1 << 31;

}  // namespace

Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;

// The component has to be one that was added. When no bodies are left, an empty mask clears out
// the solids.
void Dynamics::Remove(Rigidbody& component) {
  const auto body = std::ranges::find(bodies, Ref(&component), &Body::component);
  Withdraw(*body);
  bodies.erase(body);
  if (bodies.empty()) UpdateSolids({0});
}

// A null bullet marks a body that is out of the simulation, which Step and Prepare test for.
void Dynamics::Withdraw(Body& body) {
  if (body.bullet) world.removeRigidBody(body.bullet.get());
  body.bullet.reset();
}

void Dynamics::Step() {
  LayerMask layers{0};
  bool anyAwake = false;
  for (Body& body : bodies) {
    // Prepare has to run for every body, and |= does not stop early as || would. It comes before
    // the layers are read because Rebuild sets them.
    anyAwake |= Prepare(body);
    layers.bits |= body.layers;
  }
  // Leaving here keeps each touching list, so a body that wakes does not land again on what it was
  // resting on.
  if (!anyAwake || Time::Delta() <= 0) return;
  UpdateSolids(layers);
  // A frame of 1/30 s gives ceil(1.67) = 2 steps of 1/60 s. The 0 makes Bullet advance by exactly
  // the time given, not in fixed steps of its own.
  const int steps = static_cast<int>(std::ceil(Time::Delta() / LongestStep));
  for (int i = 0; i < steps; ++i) world.stepSimulation(Time::Delta() / static_cast<float>(steps), 0);

  // Handlers run after the loop, because one may disable a body and so erase it from the list
  // being walked. Both references are tested at the call, as an earlier handler may have ended
  // either.
  std::vector<std::pair<Ref<Rigidbody>, Ref<Collider>>> landings;
  for (Body& body : bodies) {
    if (!body.bullet) continue;
    WriteBack(body);
    const std::vector<Ref<Collider>> before = std::exchange(body.touching, ContactsOf(body));
    for (const Ref<Collider>& other : body.touching) {
      if (std::ranges::count(before, other) == 0) landings.emplace_back(body.component, other);
    }
  }
  for (const auto& [body, other] : landings) {
    if (body && other) Guard("a collision", [&] { body->onCollisionEnter(other); });
  }
}

// Gives Bullet what the game has changed. Returns whether the body is awake.
bool Dynamics::Prepare(Body& body) {
  const Rigidbody& component = *body.component;
  const Ref<Collider> collider = component.GetComponent<Collider>();
  if (component.isKinematic || !collider) {
    Withdraw(body);
    return false;
  }
  const bool moved = component.transform().poseVersion() != body.poseVersion;
  // A moved object gets a new Bullet body. Its speed and spin survive, because the component holds
  // them and they are copied in below.
  if (!body.bullet || moved || collider->shape().geometry() != body.geometry) Rebuild(body, *collider);

  btRigidBody& bullet = *body.bullet;
  // Bullet does not move a sleeping body. WriteBack stores Bullet's own velocity, so a difference
  // here comes from the game, and a body left at rest stays asleep.
  if (FromBullet(bullet.getLinearVelocity()) != component.velocity) bullet.activate();
  bullet.setLinearVelocity(ToBullet(component.velocity));
  bullet.setAngularVelocity(ToBullet(component.angularVelocity));
  // Has to follow Rebuild, since adding a body to the world gives it the world's gravity.
  bullet.setGravity({0, component.useGravity ? -Gravity : 0, 0});
  return bullet.isActive();
}

void Dynamics::Rebuild(Body& body, const Collider& collider) {
  // Comes first, as the old body still points to the shape that may be released below.
  Withdraw(body);
  const Rigidbody& component = *body.component;
  CollisionShape& shape = collider.shape();
  body.geometry = shape.geometry();
  body.poseVersion = component.transform().poseVersion();

  btRigidBody::btRigidBodyConstructionInfo info(component.mass, nullptr, body.geometry.get());
  body.geometry->calculateLocalInertia(component.mass, info.m_localInertia);
  info.m_startWorldTransform = shape.bullet().getWorldTransform();
  info.m_linearDamping = component.drag;
  info.m_angularDamping = component.angularDrag;
  info.m_restitution = component.bounciness;
  info.m_friction = component.friction;
  info.m_rollingFriction = RollingFriction;
  body.bullet = std::make_unique<btRigidBody>(info);
  body.centerOffset = glm::conjugate(component.transform().rotation()) *
                      (FromBullet(info.m_startWorldTransform.getOrigin()) - component.transform().position());

  // A coin that falls from an airplane would otherwise pass the ground between two steps.
  const Vec3 size = shape.bounds().size();
  const float thinnest = std::min({size.x, size.y, size.z});
  // A ball of radius 0.1 is 0.2 thick, so a step of more than 0.05 is swept, with a sphere of 0.05
  // that fits inside it.
  body.bullet->setCcdMotionThreshold(thinnest / 4);
  body.bullet->setCcdSweptSphereRadius(thinnest / 4);

  // A trigger keeps an empty mask, so its body falls through everything.
  body.layers = 0;
  if (!collider.isTrigger) {
    for (const std::string& layer : component.landsOn)
      body.layers |= static_cast<int>(Layer::Named(layer).bit());
  }
  // Bullet needs each side's group in the other's mask. A solid in group 4 meets a body with mask
  // 12, as 4 & 12 is not 0 and the solid's mask is BodyGroup.
  world.addRigidBody(body.bullet.get(), BodyGroup, body.layers);
}

void Dynamics::UpdateSolids(LayerMask layers) {
  const auto isSolid = [layers](const Ref<Collider>& collider) {
    return collider && collider->isActiveAndEnabled() && !collider->isTrigger &&
           layers.Contains(collider->object().layer());
  };
  // The predicate also does the work: solids that stay are moved to their colliders' places, and
  // the others leave the world. One whose shape was replaced leaves too, and the loop below adds
  // it again with the new shape.
  solids.remove_if([&](Solid& solid) {
    if (isSolid(solid.collider) && solid.collider->shape().geometry() == solid.geometry) {
      solid.bullet.setWorldTransform(solid.collider->shape().bullet().getWorldTransform());
      return false;
    }
    world.removeCollisionObject(&solid.bullet);
    return true;
  });
  if (layers.bits == 0) return;

  for (const Ref<Collider>& collider : PhysicsWorld::Instance().CollidersOn(layers)) {
    if (!isSolid(collider) || std::ranges::count(solids, collider, &Solid::collider) > 0) continue;
    // A list keeps each solid at one address, which the world and the user pointer rely on.
    Solid& solid = solids.emplace_back();
    solid.collider = collider;
    solid.geometry = collider->shape().geometry();
    solid.bullet.setCollisionShape(solid.geometry.get());
    solid.bullet.setWorldTransform(collider->shape().bullet().getWorldTransform());
    // Bullet multiplies the values of the two sides, so 1 leaves the body's own in force: 0.3 * 1
    // = 0.3.
    solid.bullet.setRestitution(1);
    solid.bullet.setFriction(1);
    solid.bullet.setUserPointer(&solid);
    world.addCollisionObject(&solid.bullet, static_cast<int>(collider->object().layer().bit()), BodyGroup);
  }
}

void Dynamics::WriteBack(Body& body) {
  Rigidbody& component = *body.component;
  const btTransform& place = body.bullet->getWorldTransform();
  const Quat rotation = FromBullet(place.getRotation());
  component.transform().SetRotation(rotation);
  // Undoes the offset from Rebuild. With an offset of (0, 1, 0), an upright body centred at height
  // 5 puts its object at height 4.
  component.transform().SetPosition(FromBullet(place.getOrigin()) - rotation * body.centerOffset);
  component.velocity = FromBullet(body.bullet->getLinearVelocity());
  component.angularVelocity = FromBullet(body.bullet->getAngularVelocity());
  // Read after the setters, so that Prepare does not take the step's own motion for a move by the
  // game.
  body.poseVersion = component.transform().poseVersion();
}

std::vector<Ref<Collider>> Dynamics::ContactsOf(const Body& body) {
  std::vector<Ref<Collider>> touching;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& pair = *dispatcher.getManifoldByIndexInternal(i);
    // Bullet may put the body on either side of the pair.
    const bool isFirst = pair.getBody0() == body.bullet.get();
    if (!isFirst && pair.getBody1() != body.bullet.get()) continue;
    for (int contact = 0; contact < pair.getNumContacts(); ++contact) {
      const btManifoldPoint& point = pair.getContactPoint(contact);
      // Bullet also keeps points where the shapes are slightly apart. One at 0.03 counts only if
      // it carried an impulse, as in a bounce that has already parted them.
      if (point.getDistance() > TouchDistance && point.getAppliedImpulse() == 0) continue;
      const btCollisionObject* other = isFirst ? pair.getBody1() : pair.getBody0();
      touching.push_back(static_cast<const Solid*>(other->getUserPointer())->collider);
      break;
    }
  }
  return touching;
}

}  // namespace pt
