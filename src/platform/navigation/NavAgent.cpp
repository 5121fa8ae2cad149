/*
 * Moves an object by giving it an agent in Detour's crowd and copying the result back to the
 * transform. BeforeCrowdStep joins the crowd and hands over parameters and target; once the crowd
 * has moved, AfterCrowdStep follows the agent, yields to a push or enters a link. `objectPosition`
 * and `crowdPosition` remember both places between steps, which is how outside moves and pushes
 * are noticed.
 */
#include "platform/navigation/NavAgent.h"

#include <algorithm>

#include "platform/navigation/NavWorld.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

constexpr float AnyDistance = 1000;
// A standing agent further than this from the mesh is in nobody's way.
constexpr float OnMeshDistance = 1;
// With the default radius of 0.5 an agent looks for neighbours up to 4 units away.
constexpr float NeighbourRangeInRadii = 8;
constexpr float ArrivalInRadii = 3;
constexpr float SlowestTurningSpeed = 0.1f;
constexpr float PushSpeed = 2;
constexpr float AgentHeight = 1.5f;
constexpr float Negligible = 0.01f;

Vec3 ToVec3(const float* components) { return {components[0], components[1], components[2]}; }

}  // namespace

REGISTER_COMPONENT(NavAgent);

void NavAgent::OnEnable() { NavWorld::Instance().Add(*this); }

// Drops destination, link and stop as well, so an agent that is enabled again stands until it gets
// a new destination.
void NavAgent::OnDisable() {
  ResetPath();
  LeaveCrowd();
  link.reset();
  stopped = false;
  NavWorld::Instance().Remove(*this);
}

bool NavAgent::SetDestination(Vec3 point) {
  if (!isActiveAndEnabled()) return false;
  const std::optional<Vec3> nearest = Navigation::SamplePosition(point, AnyDistance, areaMask);
  if (!nearest) return false;
  // Asking again for the same point keeps the running request; a different point clears the flag,
  // and the next BeforeCrowdStep sends a new one. A failed search above leaves the old destination
  // in place.
  requested = requested && target == nearest;
  target = nearest;
  return true;
}

void NavAgent::ResetPath() {
  target.reset();
  velocity_ = Vec3(0);
}

void NavAgent::Stop() {
  stopped = isActiveAndEnabled();
  velocity_ = Vec3(0);
}

std::vector<Vec3> NavAgent::pathCorners() const {
  if (!target || slot == NoSlot) return {};
  const dtCrowdAgent& agent = *NavWorld::Instance().crowd()->getAgent(slot);
  std::vector<Vec3> corners{transform().position()};
  for (int i = 0; i < agent.ncorners; ++i) corners.push_back(ToVec3(&agent.cornerVerts[3 * i]));
  return corners;
}

bool NavAgent::isOnNavMesh() const { return isActiveAndEnabled() && currentAreaMask() != 0; }

// Arrival does not clear the target, so an agent that is moved out of `stoppingDistance` sets off
// again.
bool NavAgent::wantsToMove() const {
  return target && !stopped && glm::distance(*target, transform().position()) > stoppingDistance;
}

void NavAgent::BeforeCrowdStep(dtCrowd& crowd) {
  if (link) return;
  // A position other than the one last stored means that something else moved the object. Leaving
  // and joining again places the crowd's agent there, and the target is requested afresh.
  if (transform().position() != objectPosition) LeaveCrowd();
  if (slot == NoSlot) JoinCrowd(crowd);
  if (slot == NoSlot) return;
  UpdateParameters(*crowd.getEditableAgent(slot));
  UpdateRequest(crowd);
}

void NavAgent::JoinCrowd(dtCrowd& crowd) {
  objectPosition = transform().position();
  // A walking agent may start from far off the mesh, a standing one only from close by. Without
  // ground the slot stays empty and the next step tries again.
  const float reach = wantsToMove() ? AnyDistance : OnMeshDistance;
  const std::optional<Vec3> ground = Navigation::SamplePosition(objectPosition, reach, Navigation::AllAreas);
  if (!ground) return;
  // The remaining parameters are filled by UpdateParameters in the same step; `userData` lets
  // MustMakeWay get from a crowd agent back to its NavAgent.
  const dtCrowdAgentParams parameters{.height = AgentHeight, .userData = this};
  slot = crowd.addAgent(&ground->x, &parameters);
  if (slot != NoSlot) crowdPosition = ToVec3(crowd.getAgent(slot)->npos);
}

void NavAgent::LeaveCrowd() {
  if (slot != NoSlot) NavWorld::Instance().FreeSlot(slot);
  ForgetCrowd();
}

// Leaves the target alone, so the agent takes up its way again after it rejoins.
void NavAgent::ForgetCrowd() {
  slot = NoSlot;
  requested = false;
  velocity_ = Vec3(0);
}

void NavAgent::UpdateParameters(dtCrowdAgent& agent) const {
  const bool avoids = avoidance != AvoidanceQuality::None;
  dtCrowdAgentParams& parameters = agent.params;
  parameters.radius = radius;
  parameters.maxSpeed = speed;
  parameters.maxAcceleration = acceleration;
  // An agent that sees no neighbours walks through them.
  parameters.collisionQueryRange = avoids ? radius * NeighbourRangeInRadii : Negligible;
  parameters.obstacleAvoidanceType = static_cast<unsigned char>(avoidance);
  parameters.queryFilterType = NavWorld::Instance().FilterFor(areaMask);
  parameters.updateFlags = 0;
  if (!wantsToMove()) return;
  parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
  // Avoidance also shies away from walls, which would keep an agent from a seat that stands against one.
  const bool arriving = glm::distance(*target, objectPosition) < ArrivalInRadii * radius;
  // The neighbours are those that the last crowd step found.
  if (avoids && speed > 0 && agent.nneis > 0 && !arriving)
    parameters.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

void NavAgent::UpdateRequest(dtCrowd& crowd) {
  if (!wantsToMove()) {
    crowd.resetMoveTarget(slot);
    // Without this the agent would coast on with its remaining speed.
    std::ranges::fill(crowd.getEditableAgent(slot)->vel, 0.0f);
    requested = false;
    return;
  }
  // One request is enough, as the crowd keeps its target; asking every step would plan the path
  // anew each time.
  if (std::exchange(requested, true)) return;
  const auto place = NavWorld::Instance().mesh()->Nearest(*target, AnyDistance, Navigation::AllAreas);
  if (place) crowd.requestMoveTarget(slot, place->polygon, &place->position.x);
}

void NavAgent::AfterCrowdStep(dtCrowd& crowd) {
  if (slot == NoSlot) return;
  dtCrowdAgent& agent = *crowd.getEditableAgent(slot);
  if (agent.state == DT_CROWDAGENT_STATE_OFFMESH && !crossesLinksItself) return EnterLink(agent);
  if (requested) return Follow(agent);

  velocity_ = Vec3(0);
  // How far the crowd pushed a standing agent, capped by PushSpeed: at most 0.04 units in a step
  // of 0.02 seconds.
  const Vec3 shove = MoveTowards(Vec3(0), ToVec3(agent.npos) - crowdPosition, PushSpeed * Time::Delta());
  // Tiny drifts stay in `npos`, so they add up until they count as a push.
  if (glm::length(Flattened(shove)) < Negligible * Negligible) return;
  if (MustMakeWay(crowd, agent)) {
    // Both positions move by the same amount, which keeps any gap between object and agent.
    crowdPosition += shove;
    transform().SetPosition(objectPosition + shove);
    objectPosition = transform().position();
  }
  // Detour knows no priorities, and has pushed both by the whole overlap.
  std::copy_n(&crowdPosition.x, 3, agent.npos);
}

// Detour's neighbour distance is squared, hence the squared reach. An agent of priority 50 yields
// to an overlapping one of 40; between equals neither yields.
bool NavAgent::MustMakeWay(dtCrowd& crowd, const dtCrowdAgent& agent) const {
  return std::any_of(agent.neis, agent.neis + agent.nneis, [&](const dtCrowdNeighbour& neighbour) {
    const dtCrowdAgent& body = *crowd.getAgent(neighbour.idx);
    if (!body.params.userData) return false;
    const auto& other = *static_cast<const NavAgent*>(body.params.userData);
    const float reach = radius + other.radius;
    return neighbour.dist < reach * reach && other.avoidancePriority < avoidancePriority &&
           other.avoidance != AvoidanceQuality::None;
  });
}

void NavAgent::Follow(const dtCrowdAgent& agent) {
  // What is left of a warp beside the mesh is walked off rather than jumped.
  const Vec3 offset = MoveTowards(objectPosition - crowdPosition, Vec3(0), speed * Time::Delta());
  // The offset above needs the previous value. With the object 0.5 units off, a speed of 3.5 and
  // steps of 0.02 seconds, the offset shrinks by 0.07 a step and is gone after eight.
  crowdPosition = ToVec3(agent.npos);
  // So is a push, which Detour gives all at once to an agent that sets off from the middle of another.
  const Vec3 next = MoveTowards(objectPosition, crowdPosition + offset, (speed + PushSpeed) * Time::Delta());
  // Taken from the distance really covered, so it includes the catching up.
  velocity_ = (next - objectPosition) / Time::Delta();
  transform().SetPosition(next);
  objectPosition = transform().position();

  // The crowd's own velocity gives the heading, so catching up after a warp does not turn the
  // object. At very low speed the direction means little, and the rotation stays.
  const Vec3 heading = Flattened(ToVec3(agent.vel));
  if (angularSpeed <= 0 || glm::length(heading) < SlowestTurningSpeed) return;
  transform().SetRotation(
      RotateTowards(transform().rotation(), LookRotation(heading), angularSpeed * Time::Delta()));
}

void NavAgent::EnterLink(const dtCrowdAgent& agent) {
  // By now the corridor starts at the far end of the link.
  link = {transform().position(), ToVec3(agent.corridor.getPos())};
  // Frees the slot but keeps the target. BeforeCrowdStep then does nothing until CompleteLink,
  // after which the agent joins where its owner has put it and walks on.
  LeaveCrowd();
}

}  // namespace pt
