// The sequences in which something other than the think loop moves a cat: arriving, leaving, moving in,
// sitting down at an event and coming when called.

#include <array>

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "cats/events/CatEventMoveManager.h"
#include "cats/meals/CatMealManager.h"
#include "cats/movement/SlopeChecker.h"
#include "cats/talk/CatTalk.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Runtime.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "world/boats/Boat.h"
#include "world/boats/BoatManager.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraEvent.h"
#include "world/decorations/InteractionDecoItem.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/markers/CatHouseInviteFX.h"
#include "world/facilities/markers/CatHouseWorldUI.h"

namespace pt {
namespace {

using enum CatAnimState;

constexpr float TurnBeforeJumpSeconds = 1;
constexpr float LookAroundSeconds = 6;
constexpr float RunToSeatFrom = 15;
constexpr float TurnSeconds = 0.5f;
constexpr float SitDownSeconds = 0.1f;
// The picture is black by then, so nobody sees the cats being put in their places.
constexpr float FadeOutSeconds = 1.5f;
constexpr std::array Celebrations{sit_event_happy, sit_idle_yawn, sit_idle_sneeze};

std::string Describe(Vec3 point) {
  return Format("({0:0.00}, {1:0.00}, {2:0.00})", point.x, point.y, point.z);
}

}  // namespace

// Once the sequence ends, TakeOver starts the think loop, so Arrival doesn't have to.
void CatAI::EnterIsland(Vec3 landPoint) { TakeOver(Arrival(landPoint)); }

Routine CatAI::Arrival(Vec3 landPoint) {
  currentAction = CatAction::enterIsland;
  SetAreaMask(Navigation::AllAreas);
  // Leaves the boat's hierarchy before the jump, so that the boat can't carry the cat along any
  // more.
  object().SetParent(nullptr);
  co_await ForceJump(landPoint, landPoint, TurnBeforeJumpSeconds);

  // The agent wakes only once the cat has landed, as ForceJump moves the body without it.
  Init();
  animator->StartAni(stand_walk);
  // Travel is used directly, so neither the distance nor chance picks a gait; the walking clip
  // started above stays on unless the trip drags on.
  co_await Travel(BoatManager::Instance()->entryPoint->position(), 0);

  SetSlopeCheck(true);
  if (!PlayData::IsTutorialComplete(TutorialProgress::CatVisit)) {
    TutorialManager::Instance()->firstTimeArrived = true;
    if (Runtime::IsDebugBuild()) Log::Info("!!!firstTimeArrived!!!");
  }
  SetAreaMask(GameData::Instance().WalkableAreaMask);
  cat->PlayHappyEffect();
  animator->StartAni(sit_idle_lookaround);
  cat->catTalk->Talk(CatTalkSituation::Visit, true);
  // The tutorial's cat keeps its gift until it has tried a facility.
  if (cat->data->type != CatType::tutorial) cat->SpawnDrop();
  co_await Seconds(LookAroundSeconds);

  currentAction = CatAction::outFromFacility;
  co_await MoveAround();
}

// Does by hand what TakeOver would do, except for letting the cat think again: the departure ends
// with the destruction of the boat that the cat is attached to.
void CatAI::ExitIsland(Ref<Boat> boat, Vec3 jumpPoint, Action<> onLeft) {
  StopCurrentAction(true);
  RestoreBody();
  StartRoutine(sequenceHandle, Departure(boat, jumpPoint, std::move(onLeft)));
}

Routine CatAI::Departure(Ref<Boat> boat, Vec3 jumpPoint, Action<> onLeft) {
  currentAction = CatAction::exitIsland;
  SetAreaMask(Navigation::AllAreas);
  Talk(CatTalkSituation::Leave);
  Vec3 openSea = BoatManager::Instance()->startPoint->position();
  // Takes the boat's own height, so that it sails level whatever the height of the start point.
  openSea.y = boat->transform().position().y;
  co_await GoTo(jumpPoint);

  // Off only after the walk to the jump point, which needs the agent. From here on the jump and
  // then the boat move the body.
  navigationAgent->SetEnabled(false);
  SetSlopeCheck(false);
  slopeChecker->ResetRotation(false);
  co_await ForceJump(boat->transform().position(), boat->transform().position(), TurnBeforeJumpSeconds);
  animator->StartAni(sit_idle_wait);
  TurnToDirection(boat->transform().forward(), 1);
  co_await Seconds(1);

  // Attached only after the landing and the turn, so that the cat rides along when the boat
  // starts.
  object().SetParent(&boat->object());
  co_await boat->Go(openSea);
  co_await Seconds(1);

  const Ref<CatInfoPopup> screen = PopupManager::Instance()->CurrentCatInfoPopup;
  // Closes the popup only if the camera is on this cat, and before the cat goes away; a popup
  // about another cat stays open.
  if (screen && IsCameraTarget()) screen->Close();
  // Called while the cat and the boat still exist. The boat is then taken off the manager's list
  // before it is destroyed, so the manager isn't left with a dead entry.
  onLeft();
  BoatManager::Instance()->RemoveBoat(boat);
  boat->object().Destroy();
}

void CatAI::InviteEvent() { TakeOver(InviteCeremony()); }

Routine CatAI::InviteCeremony() {
  currentAction = CatAction::invite;
  // Stays off until the cat has been placed at the first event point, so that the agent doesn't
  // interfere with the move. GoTo needs it on again.
  navigationAgent->SetEnabled(false);
  const Ref<Facility> house = FacilityManager::Instance()->CatHouse();
  const Ref<CatHouseInviteFX> effects = house->GetComponentInChildren<CatHouseInviteFX>(Search::All);
  const Ref<CatHouseWorldUI> sign = house->GetComponentInChildren<CatHouseWorldUI>(Search::All);
  const Ref<CameraController> camera = CameraController::Instance();

  camera->onEventSequence = true;
  // The balloons of cats behind the house would float over the banner.
  CatManager::Instance()->ShowCatEmoticon(false);
  effects->ShowDefaultFX();
  sign->UpdateCatNum(true);
  camera->EnterEvent(camera->CamEvent()->InviteEventStart(), BlendStyle::Cut);
  Log::Info("CameraController.Instance.EnterEvent");
  // Captures the camera and the cat's record instead of locals of this routine, because the
  // callback runs at a time that the camera event decides.
  camera->CamEvent()->onInviteEnd.Set(camera.get(), [camera, record = cat->data] {
    PopupManager::Instance()->OpenNameEditPopup(record, true);
    camera->IsTweening = false;
  });
  SoundManager::PlayBGM(BGMClip::BGM_invite, SoundStartMode::FadeDownAndUp_Start);
  co_await Seconds(FadeOutSeconds);

  const std::vector<Ref<CatAI>> onlookers = GatherOnlookers();
  // Lets go only of cats that this one still holds. An onlooker may have been destroyed or claimed
  // by something else during a wait, and must not be pulled out of its new activity. The list is
  // captured by value, so the copy in onInterrupted stays valid on its own.
  const auto releaseOnlookers = [this, onlookers] {
    for (const Ref<CatAI>& onlooker : onlookers) {
      if (onlooker && onlooker->heldBy.get() == this) onlooker->Release();
    }
  };
  onInterrupted.Add(this, releaseOnlookers);

  Log::Warning(Format("_InviteEvent: {0}", cat->name()));
  // The house needs at least two event points: the cat appears at the first and walks to the
  // second.
  const Ref<SceneObject> stage = house->eventPoints.at(1);
  transform().PlaceAt(*house->eventPoints.at(0));
  Log::Warning(Format("{0} placed at {1}", cat->name(), Describe(transform().position())));
  navigationAgent->SetEnabled(true);
  SetAreaMask(Navigation::AllAreas);
  Log::Info(Format("GoTo(eventPoints[1]{0}", Describe(stage->position())));
  co_await GoTo(stage);
  Log::Info("End GoTo(eventPoints[1].position");
  // The turn takes 0.6 s of the one-second wait below, so the cat faces the right way before it
  // celebrates.
  TurnToDirection(stage->forward(), 0.6f);
  animator->StartAni(sit_idle_wait);
  co_await Seconds(1);

  cat->PlayHappyEffect();
  animator->StartAni(sit_event_happy);
  effects->ShowAddtionalFX(cat->data->key);
  SoundManager::PlaySfx(SfxClip::fx_congratulation_invite);
  for (const Ref<CatAI>& onlooker : onlookers) {
    // The delays add up, so the onlookers start one after another: with six of them the last
    // starts at most 0.6 s after the cat. Each wait is followed by a fresh look at whether the
    // onlooker is still held.
    co_await Seconds(Random::Range(0, 0.1f));
    if (onlooker && onlooker->heldBy.get() == this) onlooker->animator->StartAni(Random::Pick(Celebrations));
  }
  co_await Seconds(5);
  sign->InviteSignEvent();
  Log::Warning("InviteSignEvent");
  co_await Seconds(2);
  co_await camera->CamEvent()->InviteEventEnd();

  SoundManager::PlayBGM(BGMClip::BGM_main, SoundStartMode::FadeDownAndUp_Start);
  effects->HideFx();
  Log::Info("inviteEvent finish");
  CatManager::Instance()->ShowCatEmoticon(true);
  SetAreaMask(GameData::Instance().WalkableAreaMask);
  currentAction = CatAction::idle_normal;
  // Cleared before the onlookers are released by hand, so that a later stop can't release them
  // again. Nothing waits between the two lines, so a stop can't fall in between and leave them
  // held.
  onInterrupted.Clear();
  releaseOnlookers();
  camera->onEventSequence = false;
  CatMealManager::Instance()->ShowUI();
}

// Fills the seats in the order in which the manager returns the cats. With four seats and seven
// idle cats, four are placed and three carry on; with fewer cats, the last seats stay empty. At
// least one seat must exist.
std::vector<Ref<CatAI>> CatAI::GatherOnlookers() {
  const std::vector<Ref<SceneObject>>& seats = CatEventMoveManager::Instance()->inviteEventSeats;
  std::vector<Ref<CatAI>> onlookers;
  for (const Ref<Cat>& idle : CatManager::Instance()->GetNearestIdleCats(*seats.at(0))) {
    if (onlookers.size() == seats.size()) break;
    CatAI& onlooker = *idle->ai;
    // Stopped before the fields below are set, so that the cat's old routine can't go on running
    // and overwrite them.
    onlooker.StopCurrentAction(true);
    onlooker.RestoreBody();
    // Busy, or a playful cat would fetch it away from its seat.
    onlooker.currentAction = CatAction::eventMove;
    onlooker.heldBy = this;
    // Drops the old path, or the agent would walk the cat away from the seat it is about to get.
    onlooker.Halt();
    onlooker.SetAgentPriority(AgentPriority::notMoving);
    // The number of cats seated so far is the index of the next free seat: 0 for the first, 1 for
    // the second. The cat must therefore join the list only after it has been placed.
    onlooker.transform().PlaceAt(*seats[onlookers.size()]);
    onlooker.animator->StartAni(sit_idle_wait, false, true);
    onlookers.emplace_back(&onlooker);
  }
  return onlookers;
}

void CatAI::EventMove(Ref<SceneObject> seat, CatAnimState eventAni, float time) {
  // Without a decoration the sequence skips the show and the walk to its exit.
  TakeOver(AttendEvent(nullptr, seat, eventAni, time));
}

void CatAI::EventMoveForSSDeco(Ref<InteractionDecoItem> deco, Ref<SceneObject> seat, CatAnimState eventAni,
                               float time) {
  if (!deco) Log::Error("_EventMoveForSSDeco: deco is null!");
  TakeOver(AttendEvent(deco, seat, eventAni, time));
}

// A decoration, and its seat with it, may be taken down at any wait.
Routine CatAI::AttendEvent(Ref<InteractionDecoItem> deco, Ref<SceneObject> seat, CatAnimState eventAni,
                           float time) {
  if (!seat) co_return;
  // Copied before the first wait, so that the cat can still finish its approach if the seat
  // disappears on the way.
  const Vec3 place = seat->position();
  const Vec3 facing = seat->forward();
  const auto returnSeat = [this, seat] {
    attendedDeco = nullptr;
    if (seat) CatEventMoveManager::ReturnSeat(seat);
  };
  CatEventMoveManager::TakeSeat(seat);
  attendedDeco = deco;
  // No wait lies between taking the seat and this line, so a stop can't leave the seat taken.
  onInterrupted.Add(this, returnSeat);
  currentAction = CatAction::eventMove;
  SetAreaMask(Navigation::AllAreas);
  SetAgentPriority(AgentPriority::onMoving);
  // Beyond 15 units the cat runs for certain, at 0.7 × 12 = 8.4. Closer than that GoTo makes it
  // walk.
  co_await (glm::distance(transform().position(), place) > RunToSeatFrom ? RunTo(place, Trot) : GoTo(place));

  SetAgentPriority(AgentPriority::onFacility);
  animator->StartAni(stand_walk);
  // Closes the gap that is left because a trip counts as finished within the agent's stopping
  // distance.
  transform().MoveTo(place, SitDownSeconds);
  TurnToDirection(facing, TurnSeconds);
  co_await Seconds(TurnSeconds);

  if (deco) {
    deco->EndEvent_HideWaitIcon();
    deco->StartAnimation();
    if (deco->actionDecoAnimator) deco->actionDecoAnimator->Play("action");
  }
  animator->StartAni(eventAni);
  if (time < 0) {
    co_await WaitForAnimation();
  } else {
    co_await Seconds(time);
  }

  // Emptied first, so that a stop during the walk back doesn't return the seat again.
  onInterrupted.Clear();
  returnSeat();
  SetAgentPriority(AgentPriority::onMoving);
  if (deco) co_await GoTo(deco->exitTransform->position());
  currentAction = CatAction::moveAround;
  co_await GoTo(PointOnPlaza());
  // Comes last, so that the way from the seat to the plaza may still cross areas closed to a
  // roaming cat.
  SetAreaMask(GameData::Instance().WalkableAreaMask);
}

void CatAI::Collect(Vec3 target, float marginDist, Action<> onArrive) {
  TakeOver(ComeTo(target, marginDist, std::move(onArrive)));
}

Routine CatAI::ComeTo(Vec3 target, float marginDist, Action<> onArrive) {
  currentAction = CatAction::moveAround;
  SetAgentPriority(AgentPriority::onMoving);
  // A fixed threshold, unlike GoTo, which leaves the gait at middle distances to chance.
  const bool isNear = glm::distance(transform().position(), target) < GameData::Instance().collectRunDistance;
  co_await (isNear ? WalkTo(target, marginDist) : RunTo(target, 1, marginDist));
  // Also reached when the trip ran out of time, since Travel then puts the cat at the target and
  // returns normally.
  onArrive();
}

}  // namespace pt
