// How a cat gets from one place to another.

#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "cats/movement/CatJump.h"
#include "core/admin/Admin.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Random.h"
#include "platform/render/QuadRenderers.h"

namespace pt {
namespace {

constexpr float AlwaysWalkWithin = 15;
constexpr float AlwaysRunFrom = 40;
constexpr float TutorialHaste = 1.3f;
constexpr float HurryAfter = 25;
constexpr float StuckSpeed = 0.4f;
constexpr float GroundSearchDistance = 60;
// The crouch before a jump leaves the ground.
constexpr float JumpReadySeconds = 1;
const Vec3 PlazaCentre{0, 2, 0};

}  // namespace

void CatAI::SetAreaMask(int mask) { navigationAgent->areaMask = mask; }

void CatAI::Halt() {
  navigationAgent->ResetPath();
  navigationAgent->Stop();
}

// The direction loses its vertical part, so the cat stays upright. The tween runs whether or not
// the caller waits for it.
Tween CatAI::TurnToDirection(Vec3 direction, float seconds) {
  return transform().RotateTo(LookRotation(Flattened(direction)), seconds);
}

// At 10 units the cat walks and at 50 it runs at the full 12. At 20 chance decides between walking
// and a run at 0.7 × 12 = 8.4.
Routine CatAI::GoTo(Vec3 target, float marginDist) {
  const float distance = glm::distance(transform().position(), target);
  if (distance >= AlwaysRunFrom) {
    co_await RunTo(target, 1, marginDist);
  } else if (distance >= AlwaysWalkWithin && Random::Value() > 0.5f) {
    co_await RunTo(target, Trot, marginDist);
  } else {
    co_await WalkTo(target, marginDist);
  }
}

Routine CatAI::GoTo(Ref<SceneObject> destination, float marginDist) {
  if (destination) {
    // The position is read once, so a destination that moves or disappears later doesn't change
    // the trip.
    co_await GoTo(destination->position(), marginDist);
  } else {
    co_await GoTo(GetRandomPosition(transform().position(), RoamDistance()));
  }
}

Routine CatAI::WalkTo(Vec3 target, float marginDist) {
  animator->StartAni(CatAnimState::stand_walk);
  if (animator->IsChangingStance()) {
    // A cat that set off while getting up would slide along on its bottom.
    Halt();
    co_await Until([this] { return !animator->IsChangingStance(); });
  }
  const bool inTutorial = !PlayData::IsTutorialComplete(TutorialProgress::UseFacilityAndReward);
  // In the tutorial a walk speed of 2 becomes 2.6.
  navigationAgent->speed = inTutorial ? walkSpeed * TutorialHaste : walkSpeed;
  co_await Travel(target, marginDist);
}

Routine CatAI::RunTo(Vec3 target, float fullSpeed, float marginDist) {
  navigationAgent->speed = fullSpeed * RunSpeed;
  animator->StartAni(CatAnimState::stand_run_fast, true, true);
  co_await Travel(target, marginDist);
}

// Expects the caller to have chosen speed and clip. It returns normally in every case, with the
// cat either arrived by itself or put at the target.
Routine CatAI::Travel(Vec3 target, float marginDist) {
  navigationAgent->Resume();
  navigationAgent->SetDestination(target);
  // Both waits count from this moment, so the second adds at most 15 s to the first 25 and the
  // whole trip keeps to TimeOut.
  const double setOffAt = Time::SinceStart();
  bool arrived = false;
  const auto arrivesWithin = [&](float seconds) {
    return Until([&, seconds] {
      // Tested before the clock, so that an arrival in the last frame still counts.
      arrived = IsArrived(marginDist);
      return arrived || Time::SinceStart() - setOffAt > seconds;
    });
  };
  co_await arrivesWithin(HurryAfter);
  if (arrived) co_return;

  // The way round can be far longer than the distance. Hurrying looks better than running out of time.
  navigationAgent->speed = RunSpeed;
  // On a link the cat is in the middle of a jump, whose clip must not be replaced by running.
  if (!navigationAgent->currentLink()) animator->StartAni(CatAnimState::stand_run_fast, true, true);
  co_await arrivesWithin(TimeOut);
  if (arrived) co_return;

  // A jump still under way would go on moving the cat after it has been put at the target.
  GetComponent<CatJump>()->Cancel();
  transform().SetPosition(target);
  Halt();
  ResetAvoidanceCheck();
}

bool CatAI::IsArrived(float marginDist) {
  NavAgent& agent = *navigationAgent;
  // Time spent on a link isn't counted, so a jump can't be mistaken for being stuck.
  if (agent.currentLink()) return false;
  if (glm::distance(transform().position(), agent.destination()) <= agent.stoppingDistance + marginDist) {
    agent.Stop();
    ResetAvoidanceCheck();
    return true;
  }

  // Adds up frame times, which is why a second call in the same frame would bring the check
  // forward.
  avoidanceCheckTime += Time::Delta();
  if (avoidanceCheckTime <= avoidenceCheckInterval) return false;
  // By the ground gained, since a cat that runs at a blocked gap keeps its speed and gets nowhere.
  const Vec3 here = transform().position();
  // Each exchange reads the old value and starts the next interval. A cat that gained 0.1 units in
  // 0.5 s has a speed of 0.2, below the limit of 0.4.
  const float speed =
      glm::distance(std::exchange(lastCheckedAt, here), here) / std::exchange(avoidanceCheckTime, 0);
  // The first slow check only sets the warning; a later one turns avoidance off, until
  // ResetAvoidanceCheck restores it.
  if (speed < StuckSpeed && std::exchange(avoidanceWarning, true)) {
    agent.avoidance = AvoidanceQuality::None;
  }
  return false;
}

void CatAI::ResetAvoidanceCheck() {
  avoidanceCheckTime = 0;
  avoidanceWarning = false;
  navigationAgent->avoidance = AvoidanceQuality::Medium;
}

Vec3 CatAI::GetRandomPosition(Vec3 from, float range) {
  const Vec2 heading = Random::InsideUnitCircle();
  // Only the direction of the random point is used; its length is dropped. If no walkable ground
  // lies within 60 units, the raw point is returned, which may not be reachable.
  const Vec3 candidate = from + Normalized({heading.x, 0, heading.y}) * range;
  return Navigation::SamplePosition(candidate, GroundSearchDistance, GameData::Instance().WalkableAreaMask)
      .value_or(candidate);
}

Vec3 CatAI::PointOnPlaza() {
  return GetRandomPosition(PlazaCentre, static_cast<float>(Random::Range(0, 15)));
}

// With a preDelay of 1 the crouch starts after 0.5 s, while the cat is still turning, and the body
// leaves the ground at 1.5 s.
Routine CatAI::ForceJump(Vec3 lookPos, Vec3 dest, float preDelay) {
  transform().TurnTo(lookPos, preDelay);
  co_await Seconds(preDelay / 2);
  animator->StartAni(CatAnimState::stand_jump_forward, true, true);
  co_await Seconds(JumpReadySeconds);
  // The flight gets what the clip has left after the crouch, so a clip of 2.4 s gives 1.4 s in the
  // air. The clip must be longer than JumpReadySeconds.
  const float flightSeconds =
      animator->GetAnimationLength(CatAnimState::stand_jump_forward) - JumpReadySeconds;
  // The animator reports the end a cross-fade early, when the cat is still in the air.
  co_await transform().MoveTo(dest, flightSeconds).SetEase(Ease::OutQuart);
}

void CatAI::DrawPath() {
  if (!Admin::switches().showPath) {
    if (pathLine) pathLine->DestroyComponent();
    return;
  }
  if (!pathLine) pathLine = object().AddComponent<LineRenderer>();
  pathLine->points = navigationAgent->pathCorners();
  // An empty path stays empty, so no line is drawn to a destination without a route.
  if (!pathLine->points.empty()) pathLine->points.push_back(navigationAgent->destination());
  for (Vec3& point : pathLine->points) point += LineOffset;
}

}  // namespace pt
