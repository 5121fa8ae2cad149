// The cat's state, who has it, and the think loop with its two plainest routines.

#include "cats/ai/CatAI.h"

#include "cats/Cat.h"
#include "cats/animation/CatAnimator.h"
#include "cats/appearance/CatRenderer.h"
#include "cats/interaction/CatInteraction.h"
#include "cats/movement/CatJump.h"
#include "cats/movement/SlopeChecker.h"
#include "cats/talk/CatTalk.h"
#include "cats/world_ui/CatAttachUI.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/random/RandomExtensions.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "world/boats/Boat.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

using enum CatAnimState;
using WeightedRoutine = WeightedEntity<Routine (CatAI::*)()>;

// The weights are relative and add up to 135, so Idle and MoveAround come up about 37% of the time
// each, SearchActionDeco 19% and PlayWithOtherCats 7%.
const std::vector<WeightedRoutine> IdleActions{{&CatAI::Idle, 50},
                                               {&CatAI::MoveAround, 50},
                                               {&CatAI::PlayWithOtherCats, 10},
                                               {&CatAI::SearchActionDeco, 25}};
// For giant cats, which neither join other cats nor look for decorations of their own accord.
const std::vector<WeightedRoutine> IdleActionSolo{{&CatAI::Idle, 50}, {&CatAI::MoveAround, 50}};

constexpr float HappySeconds = 5;
constexpr float StayNearbyChance = 0.9f;
// The tutorial's cat must not wander out of the picture.
constexpr float TutorialRoamShare = 0.25f;

// The catalogue's idle rows, each weighted by its probability.
std::vector<WeightedEntity<const CatIdleAnimationData*>> IdleAnimations() {
  std::vector<WeightedEntity<const CatIdleAnimationData*>> rows;
  for (const CatIdleAnimationData& row : GameData::Instance().catIdleAnimations)
    rows.push_back({&row, row.probability});
  return rows;
}

// A key such as "lie_idle_sleep_loop" becomes "lie_idle_sleep_start", and a key without "loop" is
// used as it is. When no row is drawn, the cat sits and waits.
CatAnimState PickIdleAnimation() {
  const CatIdleAnimationData* row = RandomExtensions::GetRandom(IdleAnimations());
  // A loop is entered through its start.
  return row ? ParseEnum<CatAnimState>(Strings::Replace(row->key, "loop", "start")).value() : sit_idle_wait;
}

// Expects a state from PickIdleAnimation, where loops have already been replaced. That is why the
// lying sleeps are listed by their start states.
CatTalkSituation SituationOf(CatAnimState idle) {
  switch (idle) {
    case sit_idle_sleep:
    case lie_idle_sleep_start:
    case lie_idle_sleep2_start: return CatTalkSituation::Sleeping;
    case sit_idle_yawn:
    case lie_idle_yawn: return CatTalkSituation::yawn;
    default: return CatTalkSituation::TrivialThink;
  }
}

}  // namespace

REGISTER_COMPONENT(CatAI);

// Also runs again when a visitor moves in, so it must stay repeatable. It reads the tutorial's
// progress anew and thereby overwrites what the tutorial methods set in facilityEnabled.
void CatAI::Init() {
  navigationAgent->SetEnabled(true);
  animator->SetEnabled(true);
  slopeChecker->SetTargetTransform(cat->catRenderer->targetTransform);
  facilityEnabled = PlayData::IsTutorialComplete(TutorialProgress::UseFacilityAndReward);
  catInteraction->Init(*this);
}

void CatAI::OnUpdate() {
  // Keeps falling below zero; ChooseRoutine treats anything from 0 down as ready.
  facilityCoolTime -= Time::Delta();
  if (Runtime::IsDebugBuild()) DrawPath();
}

// The actions listed here are the ones that may be cut short. Any other makes an unforced
// StopCurrentAction and TryHappyAction do nothing, so a new action counts as busy until it is
// added.
bool CatAI::IsBusy() const {
  using enum CatAction;
  return currentAction != moveAround && currentAction != idle_normal && currentAction != outFromFacility &&
         currentAction != outFromActionDeco;
}

bool CatAI::IsRidingBoat() const { return object().parent() && object().parent()->GetComponent<Boat>(); }

bool CatAI::CanMakeHairball() const { return !IsBusy() && !IsCameraTarget(); }

bool CatAI::IsCameraTarget() const {
  const Ref<SceneObject> target = CameraController::Instance()->cameraTarget;
  return target && target->IsChildOf(object());
}

bool CatAI::CanInteraction() const {
  const InteractionState state = catInteraction->interActionState;
  return CanTryInteraction() && state != InteractionState::refuse &&
         state != InteractionState::sulkCoolTime && !catInteraction->isRubCoolTime;
}

bool CatAI::AniFinished() const { return animator->aniFinished; }
float CatAI::RoamDistance() { return static_cast<float>(Random::Range(5, 15)); }
float CatAI::FleeDistance() { return static_cast<float>(Random::Range(20, 30)); }

// Starts or stops the loop. Starting a running loop is logged and leaves it as it was; stopping an
// idle one does nothing, not even calling onInterrupted.
void CatAI::Think(bool isStart, bool idleAtStart) {
  if (isStart) {
    if (IsThinking()) return Log::Error("Think: the loop of " + name() + " is still running");
    StartRoutine(thinkLoopHandle, ThinkLoop(idleAtStart));
  } else if (IsThinking()) {
    thinkLoopHandle.Stop();
    onInterrupted.InvokeOnce();
  }
}

// Ends the think loop and any sequence alike, so afterwards the cat does nothing until Think or
// TakeOver is called. The holder and the area mask are reset before onInterrupted runs, so its
// handlers see the cat already free.
void CatAI::StopCurrentAction(bool bForce) {
  if (!bForce && IsBusy()) return;
  StopAllRoutines();
  heldBy = nullptr;
  SetAreaMask(GameData::Instance().WalkableAreaMask);
  onInterrupted.InvokeOnce();
}

// The stop must come first, as StopAllRoutines would end the new sequence too. The sequence starts
// even if the cat was busy, and thinking resumes once it is over.
void CatAI::TakeOver(Routine sequence) {
  StopCurrentAction(true);
  StartRoutine(sequenceHandle, ThenThink(std::move(sequence)));
}

Routine CatAI::ThenThink(Routine sequence) {
  co_await sequence;
  // The sequence may have started the loop itself, and a second start would be logged as an error.
  if (!IsThinking()) Think(true);
}

void CatAI::Release() {
  // Cleared before TakeOver, whose forced stop would otherwise call these handlers.
  onInterrupted.Clear();
  SetSlopeCheck(true);
  currentAction = CatAction::idle_normal;
  // It thinks from the next frame on: at once, it might pick the very cat that is being taken away.
  TakeOver(Pause());
}

Routine CatAI::Pause() {
  Halt();
  co_await NextFrame();
}

// Jumps and tweens end first, so that nothing goes on moving the body while it is detached.
// Flattening the forward direction stands a tilted cat upright with its heading kept. The body and
// mesh are shown again in case an action had hidden them.
void CatAI::RestoreBody() {
  GetComponent<CatJump>()->Cancel();
  transform().KillTweens();
  object().SetParent(nullptr);
  transform().SetRotation(LookRotation(Flattened(transform().forward())));
  cat->catRenderer->targetTransform->SetActive(true);
  cat->catRenderer->catMesh->SetActive(true);
  ClearAttachedObject();
  SetSlopeCheck(true);
  navigationAgent->SetEnabled(true);
  ResetAvoidanceCheck();
}

Routine CatAI::ThinkLoop(bool idleAtStart) {
  if (idleAtStart) co_await Idle();
  // The time is checked only between routines, so a visitor finishes what it is doing before it
  // leaves. At exactly 0 it still gets another turn, and a resident goes on whatever its time.
  while (cat->data->remainTime >= 0 || cat->data->type == CatType::resident) {
    co_await ChooseRoutine();
    co_await NextFrame();
  }
  cat->ExitIsland();
}

// Only picks and hands back a routine; ThinkLoop awaits it. The facility comes first, if the draw,
// the flag and the cool-down allow. A giant cat falls through to its own list, and until the
// tutorial step is complete the only other choice is Idle.
Routine CatAI::ChooseRoutine() {
  const bool wantsFacility = Random::Range(0, 2) == 1 && facilityEnabled && facilityCoolTime <= 0;
  if (wantsFacility && !cat->isGiant) return SearchFacility();
  if (!PlayData::IsTutorialComplete(TutorialProgress::UseFacilityAndReward)) return Idle();
  return (this->*RandomExtensions::GetRandom(cat->isGiant ? IdleActionSolo : IdleActions))();
}

Routine CatAI::Idle() {
  currentAction = CatAction::idle_normal;
  SetAgentPriority(AgentPriority::idleSitorLie);
  Halt();

  const CatAnimState state = PickIdleAnimation();
  animator->StartAni(state);
  // Only a SuperSpecial cat in one of the listed poses takes this branch. Its line may be empty,
  // and then no balloon is shown.
  if (cat->data->IsSuperSpecial() && Contains(GameData::Instance().ssChangeBaseAnimList, state)) {
    const std::string line = cat->catTalk->Talk(CatTalkSituation::SuperSpecialAni);
    if (!line.empty()) cat->ui->ShowSSTalkBalloon(line);
  } else {
    Talk(SituationOf(state));
  }
  co_await WaitForAnimation();
}

Routine CatAI::MoveAround() {
  SetAgentPriority(AgentPriority::onMoving);
  currentAction = CatAction::moveAround;
  Talk(CatTalkSituation::TrivialThink);

  const Vec3 here = transform().position();
  // Until the whole tutorial is complete, the distance is cut to a quarter, so 8 becomes 2, and
  // the plaza is never chosen.
  if (!PlayData::IsTutorialCompleteAll()) {
    co_await GoTo(GetRandomPosition(here, RoamDistance() * TutorialRoamShare));
  } else {
    // Nine walks in ten stay near the cat; the tenth leads to the plaza.
    co_await GoTo(Random::Value() < StayNearbyChance ? GetRandomPosition(here, RoamDistance())
                                                     : PointOnPlaza());
  }
}

// Ignored while the cat is busy or on a boat. Otherwise it breaks off the current idling or walk,
// and TakeOver restarts the loop after the 5 seconds.
void CatAI::TryHappyAction() {
  if (!IsBusy() && !IsRidingBoat()) TakeOver(HappyAction());
}

Routine CatAI::HappyAction() {
  Halt();
  animator->StartAni(sit_event_happy, true);
  co_await Seconds(HappySeconds);
}

void CatAI::TutorialNotUseFacility() {
  facilityEnabled = false;
  // The restart drops a routine chosen while facilities were still allowed. Without the stop,
  // Think(true) would only log an error.
  Think(false);
  Think(true);
}

Routine CatAI::TutorialUseFacility() {
  Log::Warning("!!!TutorialUseFacility!!!");
  facilityEnabled = true;
  // Goes straight to the search, past the random draw and the cool-down that ChooseRoutine
  // applies.
  TakeOver(SearchFacility());
  // The handle belongs to the wrapper from ThenThink, so the wait covers the search and the
  // restart of the loop.
  co_await RoutineHandle(sequenceHandle);
}

void CatAI::SetAgentPriority(AgentPriority priority) {
  navigationAgent->avoidancePriority = static_cast<int>(priority);
}

void CatAI::SetSlopeCheck(bool enabled) { slopeChecker->updateEnabled = enabled; }
void CatAI::ClearAttachedObject() { animator->DetachAllObjects(); }
void CatAI::Talk(CatTalkSituation situation) { cat->catTalk->Talk(situation); }

Until CatAI::WaitForAnimation() const {
  return Until([this] { return AniFinished(); });
}

}  // namespace pt
