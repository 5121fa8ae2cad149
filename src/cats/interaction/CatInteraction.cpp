// Touches, refusals, costumes, poses and treats. The rub itself is in CatInteractionRub.cpp.

#include "cats/interaction/CatInteraction.h"

#include <array>

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "cats/appearance/CatFx.h"
#include "cats/interaction/CatInteractionManager.h"
#include "cats/talk/CatTalk.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/SocialSaveRecords.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraEvent.h"

namespace pt {
namespace {

using enum CatAnimState;
using State = InteractionState;
using Balloon = CatAttachUI::TalkBallonType;

constexpr double TouchSpacing = 1;
constexpr float MessageSeconds = 3;
constexpr float RunawaySeconds = 1.5f;
constexpr float TreatWaitSeconds = 3;
constexpr int DevotedGrade = 6;
// Played in this order, one for each refusal. Their number is also how many refusals the cat gives
// before it runs off.
constexpr std::array Refusals{sit_interaction_refuse01, sit_interaction_refuse02, sit_interaction_refuse03};
constexpr std::array randomCostumeAni{sit_idle_wait, sit_idle_yawn, sit_idle_lookaround};

bool IsDevoted(const CatData& record) { return record.IsSuperSpecial() && record.grade >= DevotedGrade; }

}  // namespace

REGISTER_COMPONENT(CatInteraction);

// Until this has run, ai is null, and the public methods that start an interaction turn the player
// away on that.
void CatInteraction::Init(CatAI& catAI) {
  ai = &catAI;
  cat = catAI.cat;
  animator = catAI.animator;
}

void CatInteraction::TryInteraction() {
  // The time is stored for touches that pass and not for dropped ones, so quick tapping still gets
  // through once a second: of touches at 0, 0.5 and 1 second, the first and the last count.
  if (Time::SinceSceneLoad() - lastTouchedTime < TouchSpacing) return;
  lastTouchedTime = Time::SinceSceneLoad();
  if (const Ref<CatInfoPopup> screen = Screen()) screen->PlayTouchEffect();
  // A visitor has no behaviour until it has come ashore.
  if (!ai || !ai->CanTryInteraction()) return ShowMessage("ui.catInteraction.busy");

  // The first touch makes the cat ready, the next decides between a rub and a refusal, and further
  // ones on an unwilling cat repeat its refusal or sulk. During a rub, a costume or a pose,
  // touches end here.
  switch (interActionState) {
    case State::none: return BeginInteraction();
    case State::start: return DecideRub();
    case State::refuse: return Perform(Interaction_Refuse());
    case State::sulkCoolTime:
      return TutorialManager::Instance()->IsTutorialPose() ? BeginInteraction() : Perform(Interaction_Sulk());
    default: return;
  }
}

// The state changes before the greeting plays, so a touch during the greeting can already decide
// on the rub.
void CatInteraction::BeginInteraction() {
  interActionState = State::start;
  Perform(Interaction_Start());
}

void CatInteraction::DecideRub() {
  if (isRubCoolTime) return ShowMessage("ui.catInteraction.rubCoolTime");
  if (TutorialManager::Instance()->IsTutorialPose()) return Log::Warning("TutorialManager.IsTutorialPose!");
  const bool accepted = IsRubAccepted();
  interActionState = accepted ? State::rub : State::refuse;
  Perform(accepted ? Interaction_Rub() : Interaction_Refuse());
}

// The tutorial, a request by this cat and a friend's quest for it are certain to succeed;
// otherwise chance decides.
bool CatInteraction::IsRubAccepted() const {
  if (TutorialManager::Instance()->IsTutorialInteraction() ||
      CatInteractionManager::Instance()->CheckRequestList(cat) ||
      (cat->sngQuest && cat->sngQuest->sngQuestType == FriendActionType::CatInteraction)) {
    return true;
  }
  const GameData& game = GameData::Instance();
  const float rate =
      IsDevoted(*cat->data) ? game.catInteractionSuccessRateGrade6 : game.catInteractionSuccessRate;
  // A rate of 0.7 accepts values from 0.3 up, about seven in ten.
  return Random::Value() >= 1 - rate;
}

void CatInteraction::StartCostumeInteraction() {
  if (!ai || ai->IsBusy()) return;
  interActionState = State::costume;
  Perform(Interaction_Costume());
}

void CatInteraction::StartPoseInteraction(CatAnimState pose) {
  if (!ai || !ai->CanTryInteraction()) return;
  interActionState = State::pose;
  Perform(Interaction_pose(pose));
}

// The first treat needs a cat that is not busy, and takes hold of it. One given while the cat
// waits for more finds it held already and just starts the meal again; one given while it eats is
// ignored.
void CatInteraction::TryGiveChuruAction() {
  if (!ai || churuState == ChuruState::churu_eating) return;
  if (churuState == ChuruState::none) {
    if (ai->IsBusy()) return;
    TurnCamera(CameraController::defaultFocusCamZoomDist_churuAction,
               CameraController::defaultFocusCamZoomDist_catInteraction_giant);
    HoldCat();
  }
  StartRoutine(meal, Churu_eating());
}

void CatInteraction::OnCancelInteraction() {
  // A meal is left to finish, as it releases the cat by itself. With no cat held and no state to
  // clear, there is nothing to cancel.
  if (meal || (!isHoldingCat && interActionState == State::none)) return;
  Abandon();
  ReleaseCat();
}

// Gives way to a new sequence. A meal that is stopped midway does not reach its own reset, so
// churuState is cleared here. Callers set interActionState beforehand.
void CatInteraction::Perform(Routine sequence) {
  meal.Stop();
  churuState = ChuruState::none;
  EndRub();
  HoldCat();
  StartRoutine(performance, std::move(sequence));
}

// Calling it again while the cat is held changes nothing. The handler is added last, so stopping
// what the cat did before is not mistaken for the cat being taken away from here.
void CatInteraction::HoldCat() {
  if (isHoldingCat) return;
  ai->StopCurrentAction(true);
  ai->Halt();
  ai->currentAction = CatAI::CatAction::interaction;
  ai->onInterrupted.Add(this, &CatInteraction::OnCatTakenAway);
  isHoldingCat = true;
}

// The exchange clears the flag and tells whether it was set, so a second release does nothing and
// drops its parting routine. The handler goes before TakeOver, so handing the cat back does not
// look like losing it. The action is set before TakeOver too, which leaves the parting free to
// choose its own, as Flee does.
void CatInteraction::ReleaseCat(Routine parting) {
  if (!std::exchange(isHoldingCat, false)) return;
  ai->onInterrupted.Remove(this);
  ai->currentAction = CatAI::CatAction::idle_normal;
  ai->TakeOver(std::move(parting));
}

// The invitation ceremony takes a cat whatever it is doing.
void CatInteraction::OnCatTakenAway() {
  // Clears the flag directly and not through ReleaseCat, which would set the cat's action and
  // start a routine on a cat that now belongs to someone else.
  isHoldingCat = false;
  meal.Stop();
  churuState = ChuruState::none;
  Abandon();
}

void CatInteraction::Abandon() {
  performance.Stop();
  EndRub();
  // A refusal and a sulk last until their timers end.
  if (interActionState != State::refuse && interActionState != State::sulkCoolTime)
    interActionState = State::none;
  // Interaction_Start hides the request; if it is still open, it has to show again.
  if (CatInteractionManager::Instance()->CheckRequestList(cat)) cat->DisplayRequestInteraction(true);

  cameraTurn.Stop();
  // Touches the flag just when the camera is on this cat, so a move to another target is left
  // alone.
  if (HasFocus()) CameraController::Instance()->IsTweening = false;
  if (const Ref<CatInfoPopup> screen = Screen()) {
    screen->EventHalfHideUI(false);
    screen->touchHand.SetActive(false);
    screen->ShowDescription(0);
  }
}

Routine CatInteraction::Interaction_Start() {
  InteractionUIAndCamera(true);
  TurnCameraClose();
  // The hand on the screen takes the place of the request over the cat while the player is here to
  // answer it.
  if (CatInteractionManager::Instance()->CheckRequestList(cat) &&
      !TutorialManager::Instance()->IsTutorialPose()) {
    cat->DisplayRequestInteraction(false);
    if (const Ref<CatInfoPopup> screen = Screen()) screen->touchHand.SetActive(true);
  }
  const bool devoted = IsDevoted(*cat->data);
  cat->catTalk->Talk(CatTalkSituation::interactionStart, true, devoted ? Balloon::ssLove : Balloon::question);
  if (devoted) cat->catFx->EmitSSLoveFx();
  co_await Play(sit_interaction_ready);
  // The sequence ends here but the state stays at start, so the cat sits waiting for the touch
  // that decides.
  animator->StartAni(sit_idle_wait);
}

// The first three refusals play the three clips in turn, with the count going from 0 to 3. The
// fourth finds no clip left, and the cat sulks and runs off.
Routine CatInteraction::Interaction_Refuse() {
  TurnCameraClose();
  InteractionUIAndCamera(true);
  ShowMessage("ui.catInteraction.refuseDesc");
  ai->Talk(CatTalkSituation::interactionRefuse);
  // The count outlasts this timer, so a later refusal has to start it too, or nothing would end the state.
  if (interaction_refuse_num == 0 || !timerRoutine) StartRoutine(timerRoutine, CheckTime(rubCoolTime));

  if (interaction_refuse_num < std::ssize(Refusals)) {
    // The count goes up before the clip plays, so a refusal that is cut short still counts.
    co_await Play(Refusals[interaction_refuse_num++]);
    animator->StartAni(sit_idle_wait);
    co_return;
  }
  interActionState = State::sulkCoolTime;
  // Takes the refusal timer's place, so that one cannot end the sulk early. When this one ends,
  // the count is back at zero.
  StartRoutine(timerRoutine, CheckTime(sulkCoolTime, true));
  co_await RunAway();
}

// Leaves the timer alone: touching a sulking cat makes it run off again but does not prolong the
// sulk.
Routine CatInteraction::Interaction_Sulk() {
  ShowMessage("ui.catInteraction.sulkDesc");
  ai->Talk(CatTalkSituation::interactionSulk);
  co_await RunAway();
}

// The cat is released in the middle, so it flees under its own behaviour while this routine goes
// on to time the camera and close the screen. The turn is stopped first, or it would work against
// the camera event.
Routine CatInteraction::RunAway() {
  co_await Play(sit_reaction_jump);
  cameraTurn.Stop();
  CameraController::Instance()->EnterEvent(
      CameraController::CamEvent()->CatRunaway(&object(), RunawaySeconds), BlendStyle::HardOut);
  ReleaseCat(Flee());
  co_await Seconds(RunawaySeconds);
  if (const Ref<CatInfoPopup> screen = Screen()) screen->Close();
}

Routine CatInteraction::Flee() {
  // ReleaseCat has just set the action to idle, so the run has to mark itself.
  ai->currentAction = CatAI::CatAction::moveAround;
  co_await ai->RunTo(CatAI::GetRandomPosition(transform().position(), CatAI::FleeDistance()), 1);
}

// Has no end of its own: it plays random idle clips until the next Perform or Abandon stops it.
Routine CatInteraction::Interaction_Costume() {
  TurnCameraBack();
  cat->catTalk->Talk(CatTalkSituation::interactionStart, true, Balloon::question);
  co_await Play(sit_interaction_ready);
  while (true) co_await Play(Random::Pick(randomCostumeAni));
}

// A pose whose name ends in "loop" is started once. Any other plays twice, with 1.5 seconds of
// sitting in between.
Routine CatInteraction::Interaction_pose(CatAnimState pose) {
  if (std::string_view(EnumName(pose)).ends_with("loop")) {
    animator->StartPoseAni(pose, 5, 0.4f);
  } else {
    animator->StartPoseAni(pose, 1, CatAnimator::blendDuration);
    co_await ai->WaitForAnimation();
    animator->StartAni(sit_idle_wait, false, true);
    co_await Seconds(1.5f);
    animator->StartPoseAni(pose, 1, CatAnimator::blendDuration);
  }
  co_await ai->WaitForAnimation();
  animator->StartAni(sit_idle_wait, false, true);
  // Back at start, so the next touch decides on a rub without another greeting.
  interActionState = State::start;
}

Routine CatInteraction::Churu_eating() {
  churuState = ChuruState::churu_eating;
  co_await Play(sit_event_eatChuru_loop);
  churuState = ChuruState::churu_waiting;
  animator->StartAni(sit_idle_wait);
  // The time in which another treat keeps the meal going. If none comes, the camera turns back and
  // the cat is let go.
  co_await Seconds(TreatWaitSeconds);
  churuState = ChuruState::none;
  TurnCameraBack();
  ReleaseCat();
}

// Counts down in a field, frame by frame, and ends the rub's cool time together with the refusal
// or sulk. Only with forgives does it clear the refusals, so those given before a plain timer ran
// out still lead towards a sulk.
Routine CatInteraction::CheckTime(float seconds, bool forgives) {
  for (remainCoolTime = seconds; remainCoolTime > 0; remainCoolTime -= Time::Delta()) co_await NextFrame();
  remainCoolTime = 0;
  isRubCoolTime = false;
  interActionState = State::none;
  if (forgives) interaction_refuse_num = 0;
}

Routine CatInteraction::Play(CatAnimState state) {
  animator->StartAni(state, true);
  co_await ai->WaitForAnimation();
}

// Null when no cat screen is open or it shows another cat, so callers cannot change a different
// cat's screen. It asks for the Cat component because the cat field is not set before Init, and
// TryInteraction gets here earlier than that.
Ref<CatInfoPopup> CatInteraction::Screen() const {
  const Ref<CatInfoPopup> screen = PopupManager::Instance()->CurrentCatInfoPopup;
  return screen && screen->cat == GetComponent<Cat>() ? screen : nullptr;
}

void CatInteraction::ShowMessage(const char* key) const {
  const Ref<CatInfoPopup> screen = Screen();
  if (!screen) return;
  screen->stateDescriptionText->SetKey(key);
  screen->ShowDescription(MessageSeconds);
}

bool CatInteraction::HasFocus() const {
  const CameraController& camera = *CameraController::Instance();
  return camera.cameraMode == CameraController::CameraMode::focus && camera.cameraTarget &&
         camera.cameraTarget->IsChildOf(object());
}

// The camera's offset changes just when it is on this cat, while the screen is handled on its own,
// whatever the camera does.
void CatInteraction::InteractionUIAndCamera(bool interacting) const {
  using Offset = CameraController::ScreenOffsetY;
  if (HasFocus())
    CameraController::Instance()->SetFocusOffset(interacting ? Offset::interaction : Offset::cat);
  if (const Ref<CatInfoPopup> screen = Screen()) screen->EventHalfHideUI(interacting);
}

void CatInteraction::TurnCamera(float distance, float giantDistance, bool keepLocked) {
  if (!HasFocus()) return;
  CameraController& camera = *CameraController::Instance();
  // The camera runs the turn, but the handle stays here, so that RunAway and Abandon can stop it.
  camera.StartRoutine(cameraTurn,
                      camera.RotateFocusTarget(cat->isGiant ? giantDistance : distance, keepLocked));
}

void CatInteraction::TurnCameraClose(bool keepLocked) {
  TurnCamera(CameraController::defaultFocusCamZoomDist_catInteraction,
             CameraController::defaultFocusCamZoomDist_catInteraction_giant, keepLocked);
}

void CatInteraction::TurnCameraBack() {
  TurnCamera(CameraController::defaultFocusCamZoomDist_cat,
             CameraController::defaultFocusCamZoomDist_cat_giant);
}

}  // namespace pt
