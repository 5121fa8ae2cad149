// Two cats at play. The one that had the idea runs the sequence for both.

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "foundation/catalogue/GameData.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"

namespace pt {
namespace {

using enum CatAnimState;

constexpr float WaitForPartnerSeconds = 30;
constexpr float SettleSeconds = 0.8f;
constexpr float KneadingSeconds = 7;

}  // namespace

Routine CatAI::PlayWithOtherCats() {
  if (navigationAgent->currentAreaMask() != GameData::Instance().PairAniSafeMask) co_return;
  const CatManager::CatList others = CatManager::Instance()->GetNearestIdleCats(*cat);
  if (others.empty()) co_return;

  const int index = Random::Range(0, GameData::catPairAnimationDatas.size());
  const CatPairAnimation pair = GameData::catPairAnimationDatas[index];
  const Ref<SceneObject> offset = cat->pairAnimationOffsets->child(index);
  // The partner's spot lies a few steps off, and would leave it stranded in the water or on a rooftop.
  if ((Navigation::AreaMaskAt(offset->position()) & GameData::Instance().WalkableAreaMask) == 0) co_return;
  const Ref<CatAI> partner = others.front()->ai;

  partner->StopCurrentAction(true);
  partner->heldBy = this;
  for (CatAI* player : {this, partner.get()}) {
    player->currentAction = CatAction::idle_pair;
    player->SetAgentPriority(AgentPriority::notMoving);
  }
  Halt();
  // When either is taken away, the other goes back to its own business.
  onInterrupted.Add(partner.get(), &CatAI::Release);
  partner->onInterrupted.Add(this, &CatAI::Release);

  co_await (pair.anim1 == lie_idle_sleep_start ? PlayPairAnimation_lie_idle_sleep_start(partner, offset)
                                               : PlayPairAnimation_Common(partner, offset, pair));

  onInterrupted.Clear();
  SetSlopeCheck(true);
  currentAction = CatAction::idle_normal;
  partner->Release();
}

Routine CatAI::JoinPair(Ref<SceneObject> offset) {
  co_await GoTo(offset);
  animator->StartAni(sit_idle_wait);
  TurnToDirection(offset->forward(), SettleSeconds);
  co_await transform().MoveTo(offset->position(), SettleSeconds);
  transform().PlaceAt(*offset);
}

Routine CatAI::PlayPairAnimation_Common(Ref<CatAI> partner, Ref<SceneObject> offset, CatPairAnimation pair) {
  animator->StartAni(lie_idle_groom01, false, false, WaitForPartnerSeconds);
  co_await partner->JoinPair(offset);
  // Both clips must start in the same frame, so neither waits for a change of stance.
  animator->StartAni(pair.anim1, true, true);
  partner->animator->StartAni(pair.anim2, true, true);
  co_await WaitForAnimation();
}

Routine CatAI::PlayPairAnimation_lie_idle_sleep_start(Ref<CatAI> partner, Ref<SceneObject> offset) {
  animator->StartAni(lie_idle_sleep_loop, false, false, WaitForPartnerSeconds);
  co_await partner->JoinPair(offset);
  partner->animator->StartAni(sit_twopair02_play01_start, true);
  co_await partner->WaitForAnimation();
  partner->animator->StartAni(sit_twopair02_play01_loop, true);
  co_await Seconds(KneadingSeconds);
  animator->StartAni(lie_idle_sleep_end);
  partner->animator->StartAni(sit_twopair02_play01_end);
  co_await partner->WaitForAnimation();
}

}  // namespace pt
