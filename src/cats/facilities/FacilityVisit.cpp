/*
 * Looks up a facility's scripted activity by its data key and runs it as a coroutine on a visit
 * object that holds the cat, its animator, its body and its seat. An activity is put together from
 * the steps below, which fall into two groups: the navigation agent moves the cat in one, and
 * tweens move its body in the other. LeaveGround passes the cat from the agent to the tweens and
 * WalkOut passes it back, so walking steps belong before the first and after the second. Ride and
 * LeaveRide make a similar pair for the time that the body hangs on a moving object.
 */
#include "cats/facilities/FacilityVisit.h"

#include <algorithm>
#include <map>

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "cats/movement/SlopeChecker.h"
#include "foundation/catalogue/GameData.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/Facility.h"

namespace pt {
namespace {

// The two parts of the clip stand_jump_forward.
constexpr float CrouchSeconds = 0.9f;
// With the crouch it makes about 1.27 seconds, 0.9 + 0.367. JumpTo keeps the body still for the
// first part and moves it in the second.
constexpr float FlightSeconds = 11.0f / 30;

}  // namespace

Routine CatAI::FacilityActivity(Ref<Facility> facility) { return FacilityVisit::Begin(*this, *facility); }

// A plain function and not a coroutine: the key is looked up and the visit built during the call,
// and what comes back is Run's routine or an empty one.
Routine FacilityVisit::Begin(CatAI& ai, Facility& facility) {
  // Built on the first call and shared by later ones. Keys match exactly, capitals included, so
  // "Karaoke" is found and "karaoke" is not.
  static const std::map<std::string_view, Activity> activities{
      {"tubelent", &FacilityVisit::TubeActivity},
      {"springride", &FacilityVisit::SpringrideActivity},
      {"cave", &FacilityVisit::CaveActivity},
      {"stoneMountainObservatory", &FacilityVisit::StoneMountainActivity},
      {"balloonRider", &FacilityVisit::BalloonRiderActivity},
      {"lightHouse", &FacilityVisit::LightHouseActivity},
      {"hotAirBalloon", &FacilityVisit::HotAirBalloonActivity},
      {"catTree", &FacilityVisit::CatTreeActivity},
      {"artStudio", &FacilityVisit::ArtStudioActivity},
      {"camping", &FacilityVisit::CampingActivity},
      {"HawaiianShaveIce", &FacilityVisit::HawaiianShaveIceActivity},
      {"paragliding", &FacilityVisit::ParaglidingActivity},
      {"trampoline", &FacilityVisit::TrampolineActivity},
      {"sauna", &FacilityVisit::SaunaActivity},
      {"rifleRange", &FacilityVisit::RifleRangeActivity},
      {"dessertCafe", &FacilityVisit::DessertCafeActivity},
      {"Karaoke", &FacilityVisit::KaraokeActivity},
      {"bungeeJump", &FacilityVisit::BungeeJumpActivity},
      {"aquarium", &FacilityVisit::AquariumActivity},
      {"flyFish", &FacilityVisit::FlyFishActivity},
      {"nailShop", &FacilityVisit::NailShopActivity},
  };
  const auto found = activities.find(facility.data->key);
  return found == activities.end() ? Routine() : Run(FacilityVisit(ai, facility), found->second);
}

// The seat's position in the facility's list is worked out once, here: with seats A, B and C, a
// cat on B gets 1. A seat that is not in the list gives the list's size, 3 in this case.
FacilityVisit::FacilityVisit(CatAI& ai, Facility& facility)
    : ai(&ai),
      animator(ai.animator),
      body(&ai.object()),
      facility(&facility),
      seat(ai.facilitySeat),
      seatIndex(static_cast<int>(std::ranges::find(facility.availableSeats, seat) -
                                 facility.availableSeats.begin())) {}

// The routine's frame keeps the visit for as long as the activity runs.
Routine FacilityVisit::Run(FacilityVisit visit, Activity activity) { co_await (visit.*activity)(); }

const Transform& FacilityVisit::entry() const { return *facility->enterTransform; }
const Transform& FacilityVisit::exit() const { return *facility->exitTransform; }
const Transform& FacilityVisit::Point(int index) const { return *facility->eventPoints.at(index); }
Ref<SceneObject> FacilityVisit::SeatObject(int index) const {
  return facility->facilityObject_seat.at(index);
}

// Takes the position at the moment of the call, so a place that moves afterwards is not followed.
Routine FacilityVisit::WalkTo(const Transform& place) { return ai->GoTo(place.position()); }
void FacilityVisit::StartUsing() { ai->currentAction = CatAI::CatAction::usingFacility; }

// The cat's action changes on arrival and not at the start, so while it is still walking it does
// not yet count as using the facility.
Routine FacilityVisit::Enter(CatTalkSituation line) {
  co_await WalkTo(entry());
  StartUsing();
  ai->Talk(line);
}

// The agent goes first, as it would compete with the tweens for the cat's position. The slope
// check goes off before the rotation is reset, so that it cannot tilt the body again.
void FacilityVisit::LeaveGround() {
  ai->navigationAgent->SetEnabled(false);
  ai->SetSlopeCheck(false);
  ai->slopeChecker->ResetRotation(false);
}

void FacilityVisit::ReturnToGround() {
  ai->SetSlopeCheck(true);
  ai->navigationAgent->SetEnabled(true);
}

// The agent has to be on again before WalkTo, which moves the cat through it.
Routine FacilityVisit::WalkOut() {
  ReturnToGround();
  co_await WalkTo(exit());
}

Tween FacilityVisit::Glide(const Transform& place, float seconds) {
  return body->MoveTo(place.position(), seconds);
}

// The tween is started but not awaited; Hold, given the same seconds, times the step. The place
// comes as a Ref because a coroutine's frame copies its parameters, but not what a plain reference
// points to.
Routine FacilityVisit::Stroll(Ref<const Transform> place, float seconds, CatAnimState gait) {
  Glide(*place, seconds).SetEase(Ease::Linear);
  co_await Hold(gait, seconds);
}

// The clip has to start without a change of stance, since the waits are counted from its first
// moment: any lead-in would have the body fly while the cat still crouches.
Routine FacilityVisit::JumpTo(Ref<const Transform> place) {
  PlayAtOnce(CatAnimState::stand_jump_forward);
  co_await Seconds(CrouchSeconds);
  co_await Glide(*place, FlightSeconds).SetEase(Ease::InOutSine);
}

Tween FacilityVisit::TurnTo(Vec3 direction, float seconds) { return ai->TurnToDirection(direction, seconds); }
Tween FacilityVisit::TurnTowards(const Transform& place, float seconds) {
  return body->TurnTo(place.position(), seconds);
}

Routine FacilityVisit::SitFacing(Vec3 direction, float seconds) {
  Play(CatAnimState::sit_idle_wait);
  co_await TurnTo(direction, seconds);
}

// Flattening drops the height from the direction, so the cat turns on the spot and stays upright
// even when it faces something above or below it.
void FacilityVisit::Face(Vec3 direction) { body->SetRotation(LookRotation(Flattened(direction))); }

// Turns before posing, so the pose is not seen facing the old way. The wait for a frame keeps the
// caller's next step out of the frame of the cut.
Routine FacilityVisit::CutTo(CatAnimState pose, Vec3 direction) {
  Face(direction);
  Pose(pose);
  co_await NextFrame();
}

// Tweens are completed before the change of parent; one still running would go on moving the body
// after it hangs on the carrier.
void FacilityVisit::Ride(Ref<SceneObject> carrier) {
  body->CompleteTweens();
  body->SetParent(carrier);
  // A ride whose cat is called away must not run on empty.
  ai->onInterrupted.Add(facility->facilityAnimator.get(), &Animator::Rebind);
}

void FacilityVisit::LeaveRide() {
  body->SetParent(nullptr);
  // The ride may have been tilted, or bouncing from an upgrade.
  body->SetLocalScale(ai->cat->isGiant ? GameData::Instance().giantModifier : 1);
  // Facing its own forward direction keeps the heading and removes the tilt that the ride left.
  Face(body->forward());
}

void FacilityVisit::Play(CatAnimState state) { animator->StartAni(state); }
void FacilityVisit::PlayOnce(CatAnimState state) { animator->StartAni(state, true); }
void FacilityVisit::PlayAtOnce(CatAnimState state) { animator->StartAni(state, true, true); }
// The last argument is the blend time. With 0 the pose is there at once, as CutTo needs.
void FacilityVisit::Pose(CatAnimState state) { animator->StartPoseAni(state, 1, 0); }
Until FacilityVisit::ClipEnd() const { return ai->WaitForAnimation(); }
float FacilityVisit::LengthOf(CatAnimState state) const { return animator->GetAnimationLength(state); }
void FacilityVisit::FacilityPlays(std::string_view state) { facility->facilityAnimator->Play(state); }

// The clip and the wait get the same seconds, so both end together.
Routine FacilityVisit::Hold(CatAnimState state, float seconds) {
  animator->StartAni(state, true, true, seconds);
  co_await Seconds(seconds);
}

// Does nothing unless the open cat screen shows this very cat, so a visit does not pull the camera
// away from another one.
void FacilityVisit::Refocus() {
  const Ref<CatInfoPopup> screen = PopupManager::Instance()->CurrentCatInfoPopup;
  if (screen && screen->cat == ai->cat.ref()) CameraController::Instance()->UpdateFocusTarget(body);
}

}  // namespace pt
