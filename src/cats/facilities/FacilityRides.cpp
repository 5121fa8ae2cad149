// The activities that carry a cat through or onto the facility: the rides, the tours and the climbs. The bare
// numbers are seconds, and follow the clips.

#include "cats/Cat.h"
#include "cats/ai/CatAI.h"
#include "cats/appearance/CatRenderer.h"
#include "cats/facilities/FacilityVisit.h"
#include "cats/movement/SlopeChecker.h"
#include "cats/talk/CatSound.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/navigation/NavAgent.h"
#include "world/facilities/Facility.h"

namespace pt {
namespace {

using enum CatAnimState;
using enum CatTalkSituation;

// The clips of one perch, in the order in which CatTreeActivity plays them.
struct Climb {
  CatAnimState start;
  CatAnimState loop;
  CatAnimState end;
  CatAnimState slide;
};

constexpr Climb LowPerch{sit_facility_catTree01_start, sit_facility_catTree01_loop,
                         sit_facility_catTree01_end, sit_facility_catTree01_slide};
constexpr Climb HighPerch{sit_facility_catTree02_start, sit_facility_catTree02_loop,
                          sit_facility_catTree02_end, sit_facility_catTree02_slide};

}  // namespace

Routine FacilityVisit::TubeActivity() {
  co_await WalkTo(Point(0));
  StartUsing();
  PlayOnce(stand_facility_tube_ready);
  co_await Seconds(1);
  Play(sit_idle_wait);
  co_await Seconds(0.75f);

  // The slope check tilts the skin's root, so it is stopped and its tilt cleared before the cat
  // goes out onto the water.
  ai->SetSlopeCheck(false);
  ai->slopeChecker->ResetRotation(false);
  co_await WalkTo(Point(1));
  TurnTo(seat->forward(), 1);
  LeaveGround();
  PlayOnce(stand_facility_tube_start);
  ai->Talk(Relax);
  co_await Glide(Point(2), 1);

  // Two curves: out to the seat, and back to the shore.
  const Vec3 out = seat->position();
  const Vec3 shore = Point(3).position();
  // The points come in threes: the end of a curve, then the two control points that lead to it.
  // The controls out + WorldForward and out - WorldForward lie opposite each other across the
  // seat, so the cat passes from one curve into the other without a kink.
  const std::vector<Vec3> drift{out,
                                Point(2).position() + WorldForward,
                                out + WorldForward,
                                shore,
                                out - WorldForward,
                                shore - WorldRight};
  co_await body->MoveAlong(drift, facility->data->UsingTime(), PathType::CubicBezier);

  constexpr float jumpReady = 0.86f;
  co_await TurnTowards(Point(4), 1);
  PlayOnce(stand_facility_tube_start_reverse);
  co_await Seconds(jumpReady);
  // The body stays put for the first 0.86 seconds of the clip and travels during the rest, so that
  // it lands as the clip ends. A clip of 2 seconds would leave 1.14 for the glide.
  co_await Glide(Point(4), LengthOf(stand_facility_tube_start_reverse) - jumpReady);

  co_await WalkOut();
  PlayOnce(stand_facility_tube_ready_reverse);
  co_await ClipEnd();
  Play(sit_idle_wait);
}

Routine FacilityVisit::SpringrideActivity() {
  constexpr float hopSeconds = 14.0f / 30;
  const Ref<SceneObject> saddle = SeatObject(0);
  const auto playTogether = [this](CatAnimState state) {
    PlayAtOnce(state);
    // The facility is asked for a state by the enum value's own name, so renaming one of these
    // values must go together with the facility's animation.
    FacilityPlays(EnumName(state));
  };

  co_await WalkTo(Point(0));
  StartUsing();
  co_await TurnTo(entry().forward(), 0.2f);
  LeaveGround();
  Play(sit_idle_wait);
  co_await Seconds(1);

  Ride(saddle);
  playTogether(sit_facility_springride_start);
  co_await Seconds(1);
  // The hop is not awaited: it starts one second into the clip and takes about 0.47 seconds, and
  // ClipEnd waits out what is left.
  body->MoveAlong({Point(1).position(), saddle->position()}, hopSeconds).SetEase(Ease::Linear);
  co_await ClipEnd();

  // Clears what offset the hop left, or the cat would sit beside the saddle for the whole ride.
  body->SetLocalPosition({});
  body->SetLocalRotation(NoRotation);
  FacilityPlays(EnumName(sit_facility_springride_loop));
  co_await Hold(sit_facility_springride_loop, facility->data->UsingTime());

  playTogether(sit_facility_springride_end);
  co_await Seconds(1.4f);
  body->MoveAlong({Point(2).position(), Point(3).position()}, hopSeconds).SetEase(Ease::Linear);
  co_await ClipEnd();
  LeaveRide();
  ReturnToGround();
}

Routine FacilityVisit::CaveActivity() {
  // The rumble that sends the cat running begins this long before it comes out.
  constexpr float rumbleSeconds = 5;
  const Ref<SceneObject> model = ai->cat->catRenderer->targetTransform;

  co_await WalkTo(entry());
  // The facility's particles stay off while the cat is inside and return once it has run out.
  facility->facilityParticle.SetActive(false);
  ai->navigationAgent->SetEnabled(false);
  TurnTo(seat->forward(), 0.5f);
  co_await Stroll(seat, 5);

  StartUsing();
  // Only the skin is hidden. The cat object stays active and keeps its position at the seat, from
  // which the direction of the run is worked out below.
  model->SetActive(false);
  // The rumble is part of the using time, which must therefore be at least 5 seconds: with 20, the
  // cat is hidden for 15 quiet seconds and 5 with the sound.
  co_await Seconds(facility->data->UsingTime() - rumbleSeconds);
  ai->cat->catSound->PlayLocalSound(SfxClip::facility_cave);
  co_await Seconds(rumbleSeconds);

  model->SetActive(true);
  Face(Point(0).position() - body->position());
  co_await Stroll(&Point(0), 0.6f, stand_run_fast);
  facility->facilityParticle.SetActive(true);
  Play(sit_interaction_sulk_lookaround);
  co_await ClipEnd();
  Play(sit_facility_cave);
  co_await ClipEnd();
  ai->Talk(Enjoying);
  ReturnToGround();
}

Routine FacilityVisit::StoneMountainActivity() {
  co_await WalkTo(*seat);
  StartUsing();
  ai->Talk(Enjoying);
  TurnTo(seat->forward(), 0.5f);

  if (seatIndex == 0) {
    PlayOnce(sit_facility_stoneMountainObservatory00_start);
    co_await ClipEnd();
    FacilityPlays("stoneMountainObservatory00_loop");
    // The return to idle below is reached only when the loop runs its course. This callback resets
    // the facility's animator when the visit is broken off.
    ai->onInterrupted.Add(facility->facilityAnimator.get(), &Animator::Rebind);
    co_await Hold(sit_facility_stoneMountainObservatory00_loop, facility->data->UsingTime());
    Play(sit_facility_stoneMountainObservatory00_end);
    FacilityPlays("idle");
    co_await ClipEnd();
  } else if (seatIndex == 1) {
    // The second seat has an animator of its own, and here the length of the clip decides the
    // stay, not the using time.
    const Ref<Animator> secondAnimator = SeatObject(1)->RequireComponent<Animator>();
    PlayAtOnce(sit_facility_stoneMountainObservatory01);
    secondAnimator->Play("stoneMountainObservatory01");
    co_await ClipEnd();
    secondAnimator->Play("idle");
  } else {
    Log::Error("StoneMountainActivity : facilitySeat index not match");
  }
}

Routine FacilityVisit::BalloonRiderActivity() {
  co_await Enter();
  LeaveGround();
  co_await SitFacing(seat->forward(), 0.5f);
  co_await Seconds(0.5f);

  PlayAtOnce(sit_facility_balloonRider_start);
  co_await Seconds(25.0f / 30);
  // The glide begins 25/30, about 0.83, seconds into the clip and ends at about 1.33. The clip has
  // to last at least that long, or the body would be put on the ride while it is still gliding.
  Glide(*seat, 0.5f).SetEase(Ease::InOutSine);
  co_await ClipEnd();

  // The ride's node lies on its back.
  Ride(SeatObject(0));
  body->SetLocalPosition({});
  body->SetLocalEulerAngles({90, 0, 0});
  FacilityPlays("sit_facility_balloonRider_loop");
  co_await Hold(sit_facility_balloonRider_loop, 14);

  Play(sit_facility_balloonRider_end);
  FacilityPlays("idle");
  co_await Seconds(1);
  // The cat glides down while it is still attached, after the facility was sent to idle, and is
  // let go when the clip has ended.
  Glide(Point(0), 22.0f / 30).SetEase(Ease::InOutSine);
  co_await ClipEnd();
  LeaveRide();
  ReturnToGround();
}

Routine FacilityVisit::LightHouseActivity() {
  co_await Enter(Relax);
  LeaveGround();
  TurnTo(Point(0).forward(), 0.5f);
  co_await Stroll(&Point(0), 3);
  // Up the stairs, inside the tower.
  co_await Glide(Point(1), 2).SetEase(Ease::Linear);
  co_await Seconds(0.5f);
  TurnTo(seat->forward(), 0.1f);
  co_await Stroll(seat, 1.5f);

  Play(sit_facility_lightHouse_start);
  co_await ClipEnd();

  // Both seats leave by way of Point(2), but the cat turns differently as it sets out: seat 0
  // takes the direction of Point(2), any other that of Point(5).
  TurnTo(Point(seatIndex == 0 ? 2 : 5).forward(), 0.3f);
  co_await Stroll(&Point(2), 1.5f);
  co_await Glide(Point(3), 2).SetEase(Ease::Linear);
  co_await Seconds(0.5f);
  TurnTo(Point(4).forward(), 0.1f);
  co_await Stroll(&Point(4), 0.5f);
  co_await WalkOut();
  ai->Talk(Enjoying);
}

Routine FacilityVisit::HotAirBalloonActivity() {
  co_await Enter();
  co_await WalkTo(Point(1));
  LeaveGround();
  co_await SitFacing(Point(0).forward(), 0.5f);
  co_await Seconds(0.5f);
  co_await JumpTo(seat);

  Ride(SeatObject(0));
  body->SetLocalPosition({});
  co_await SitFacing(seat->forward(), 0.5f);
  FacilityPlays("hotAirBalloonAni");
  // The flight is a fixed 25 seconds and does not read the using time, so a change in the length
  // of the facility's animation has to be repeated here.
  co_await Hold(sit_facility_hotAirBalloon_loop, 25);

  co_await SitFacing(Point(1).forward(), 1);
  LeaveRide();
  co_await JumpTo(&Point(1));
  co_await WalkOut();
}

Routine FacilityVisit::CatTreeActivity() {
  // Every seat other than 0 counts as the high perch.
  const Climb& climb = seatIndex == 0 ? LowPerch : HighPerch;
  co_await Enter();
  co_await WalkTo(Point(0));
  // The clips find every perch from this very spot.
  LeaveGround();
  // Takes up the small error that the walk may leave. It lasts as long as the turn that is awaited
  // next, so both are done before the climb.
  Glide(Point(0), 0.5f);
  co_await SitFacing(Point(0).forward(), 0.5f);

  Refocus();
  PlayOnce(climb.start);
  co_await ClipEnd();
  Play(climb.loop);
  co_await Seconds(5);
  Pose(climb.end);
  // Waits exactly the clip's length, so that the body is moved to Point(1) just as the clip ends.
  co_await Seconds(LengthOf(climb.end));

  // The slide's clip is made from where the cat lands.
  body->PlaceAt(Point(1));
  Pose(climb.slide);
  co_await ClipEnd();
  Refocus();
  co_await WalkOut();
  ai->Talk(Enjoying);
}

Routine FacilityVisit::BungeeJumpActivity() {
  const Ref<CatRenderer> skin = ai->cat->catRenderer;
  co_await Enter();
  LeaveGround();
  co_await SitFacing(Point(0).forward(), 1);

  // The whole model goes, or a hat would climb the tower by itself.
  skin->targetTransform->SetActive(false);
  co_await Glide(Point(0), 2).SetEase(Ease::Linear);
  co_await Glide(Point(1), 3).SetEase(Ease::Linear);
  co_await Seconds(0.5f);
  skin->targetTransform->SetActive(true);
  TurnTo(seat->forward(), 0.1f);
  co_await Stroll(seat, 6);

  FacilityPlays("action");
  co_await Perform(sit_facility_bungeeJump);

  co_await CutTo(sit_idle_wait, -seat->forward());
  co_await Stroll(&Point(2), 3);
  co_await Seconds(0.5f);
  skin->targetTransform->SetActive(false);
  TurnTo(Point(3).forward(), 3);
  // The model is hidden on this stretch, so the cat is moved in its idle clip and needs no walk.
  co_await Stroll(&Point(3), 3, sit_idle_wait);
  co_await Seconds(0.5f);
  skin->targetTransform->SetActive(true);
  co_await WalkOut();
}

Routine FacilityVisit::FlyFishActivity() {
  co_await Enter();
  co_await WalkTo(Point(0));
  LeaveGround();
  co_await TurnTo(Point(0).forward(), 0.5f);
  co_await JumpTo(&Point(1));
  PlayAtOnce(sit_idle_wait);
  co_await TurnTo(seat->forward(), 1);
  co_await Seconds(0.5f);

  // The cat hangs on a node inside the facility's own skeleton, whose animation then carries it.
  // The path has to match the names of the nodes in the model.
  Ride(facility->facilityAnimator->Bind("Whale_Root/Whale_Com/Boat_Head/Ride_Node"));
  FacilityPlays("action");
  co_await Perform(sit_facility_flyFish);

  LeaveRide();
  co_await TurnTo(Point(2).forward(), 0.5f);
  co_await JumpTo(&Point(2));
  co_await WalkOut();
}

}  // namespace pt
