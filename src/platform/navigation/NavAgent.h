#pragma once

// Walks its object over the navigation mesh, round obstacles and other agents. Moving the object by other
// means warps the agent, and one that is standing leaves the object exactly where it was put. Every call is
// harmless on a disabled agent.

#include <optional>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Component.h"

class dtCrowd;
struct dtCrowdAgent;

namespace pt {

NAMED_ENUM(AvoidanceQuality, None, Low, Medium, High);

class NavAgent : public Component {
 public:
  struct Link {
    Vec3 start;
    Vec3 end;
  };

  float speed = 3.5f;
  float acceleration = 24;
  // Degrees a second; 0 leaves the rotation alone.
  float angularSpeed = 360;
  float radius = 0.5f;
  float stoppingDistance = 0.1f;
  int areaMask = Navigation::AllAreas;
  // Lower is more important: a standing agent makes way only for a more important one.
  int avoidancePriority = 50;
  AvoidanceQuality avoidance = AvoidanceQuality::Medium;
  // When false, the agent waits at a link until its owner has moved it across and calls CompleteLink.
  bool crossesLinksItself = true;

  RECORD_FIELDS(speed, acceleration, angularSpeed, radius, stoppingDistance, avoidancePriority, avoidance,
                crossesLinksItself)

  // Heads for the point of the masked areas nearest to the target. False when there is none.
  bool SetDestination(Vec3 target);
  // That nearest point; the object's own position while there is no path.
  Vec3 destination() const { return target ? *target : transform().position(); }
  bool hasPath() const { return target.has_value(); }
  void ResetPath();
  // The next few turning points, starting with the agent's position.
  std::vector<Vec3> pathCorners() const;

  // A stopped agent keeps its destination.
  void Stop();
  void Resume() { stopped = false; }
  bool isStopped() const { return stopped; }

  Vec3 velocity() const { return velocity_; }
  bool isOnNavMesh() const;
  // The mask bit of the ground under the agent, or 0.
  int currentAreaMask() const { return Navigation::AreaMaskAt(transform().position()); }

  const std::optional<Link>& currentLink() const { return link; }
  void CompleteLink() { link.reset(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavWorld;
  static constexpr int NoSlot = -1;

  bool wantsToMove() const;
  void BeforeCrowdStep(dtCrowd& crowd);
  void AfterCrowdStep(dtCrowd& crowd);
  void JoinCrowd(dtCrowd& crowd);
  void LeaveCrowd();
  void ForgetCrowd();
  void UpdateParameters(dtCrowdAgent& agent) const;
  void UpdateRequest(dtCrowd& crowd);
  void EnterLink(const dtCrowdAgent& agent);
  bool MustMakeWay(dtCrowd& crowd, const dtCrowdAgent& agent) const;
  void Follow(const dtCrowdAgent& agent);

  std::optional<Vec3> target;
  std::optional<Link> link;
  Vec3 velocity_{0};
  // Where the object and the crowd's agent were after the last step. They differ after a warp, until it
  // walks.
  Vec3 objectPosition{0};
  Vec3 crowdPosition{0};
  int slot = NoSlot;
  bool stopped = false;
  bool requested = false;
};

}  // namespace pt
