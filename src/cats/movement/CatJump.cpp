#include "cats/movement/CatJump.h"

#include "cats/animation/CatAnimator.h"
#include "cats/movement/SlopeChecker.h"
#include "foundation/catalogue/JumpData.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

// Before a drop the cat steps from the end of the mesh out to the real edge.
constexpr float EdgeStep = Navigation::BuildRadius * 1.1f;

// The walk animation breaks into a lope, and keeps up with this much.
constexpr float FastestWalk = 6;

const CatJumpData& TimingOf(CatAnimState jumpType) {
  const JumpData& data = JumpData::Instance();
  if (jumpType == CatAnimState::stand_jump_down) return data.jumpDownData;
  return jumpType == CatAnimState::stand_jump_up ? data.jumpUpData : data.jumpForwardData;
}

}  // namespace

REGISTER_COMPONENT(CatJump);

void CatJump::OnCreate() { agent->crossesLinksItself = false; }

void CatJump::OnUpdate() {
  if (agent->currentLink() && !isJumping()) StartRoutine(jump, Jump(*agent->currentLink()));
}

CatAnimState CatJump::JumpTypeFor(float rise) const {
  if (rise > jumpThresholdHeight) return CatAnimState::stand_jump_up;
  return rise < -jumpThresholdHeight ? CatAnimState::stand_jump_down : CatAnimState::stand_jump_forward;
}

Routine CatJump::Jump(NavAgent::Link link) {
  const Vec3 across = link.end - link.start;
  const CatAnimState jumpType = JumpTypeFor(across.y);
  const CatJumpData timing = TimingOf(jumpType);

  slopeChecker->SetEnabled(false);
  animator->StartAni(jumpType, true, true);
  transform().TurnTo(link.end, timing.preDelay);
  if (jumpType == CatAnimState::stand_jump_down) {
    transform().MoveTo(link.start + Flattened(Normalized(across)) * EdgeStep, timing.preDelay);
  }
  co_await Seconds(timing.preDelay);

  const float flightSeconds = animator->GetAnimationLength(jumpType) * timing.duration;
  co_await Tween::Over(&transform(), flightSeconds,
                       [this, from = transform().position(), to = link.end](float along) {
                         // A straight line would cut through the corner of the cliff.
                         const float height = Eased(to.y > from.y ? Ease::OutQuad : Ease::InQuad, along);
                         transform().SetPosition(glm::mix(from, to, Vec3(along, height, along)));
                       })
      .SetEase(timing.jumpEase);

  agent->CompleteLink();
  co_await Seconds(timing.postDelay);

  slopeChecker->SetEnabled(true);
  // A cat that was stopped in the air, by a touch for one, has been given something else to play.
  if (!agent->hasPath() || agent->isStopped()) co_return;
  const bool runs = agent->speed > FastestWalk;
  animator->StartAni(runs ? CatAnimState::stand_run_fast : CatAnimState::stand_walk, runs, true);
}

void CatJump::Cancel() {
  if (isJumping()) transform().KillTweens();
  jump.Stop();
  if (agent->currentLink()) agent->CompleteLink();
  slopeChecker->SetEnabled(true);
}

}  // namespace pt
