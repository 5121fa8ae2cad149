// The activities at which a cat stays in one place and plays one long clip, while the facility plays along.
// The bare numbers are seconds, and follow the clips.

#include <span>

#include "cats/ai/CatAI.h"
#include "cats/facilities/FacilityVisit.h"
#include "platform/animation/Animator.h"
#include "world/facilities/Facility.h"

namespace pt {
namespace {

using enum CatAnimState;

// How much of a painting or a cup of ice there is, from that many seconds into the clip.
struct Stage {
  float seconds;
  float progress;
};

// The stage at 0 seconds wipes what the last visit left, since ShowProgress ends with the material
// at its last value, 0.9 here.
constexpr Stage PaintingStages[]{{0, 0}, {4.5f, 0.3f}, {10, 0.6f}, {12, 0.9f}};
constexpr Stage ShavingStages[]{{0, 0}, {3.8f, 0.4f}, {4.2f, 0.8f}};

// Runs beside the cat's clip. The facility is held by value and the stages are static arrays, so
// both last as long as the routine does.
Routine ShowProgress(Ref<Facility> facility, int station, std::span<const Stage> stages) {
  float elapsed = 0;
  for (const Stage& stage : stages) {
    // Stage times count from the start of the clip, so each wait is the difference from the stage
    // before: 0, 4.5, 5.5 and 2 seconds for a painting. The stages must be in rising order.
    co_await Seconds(stage.seconds - std::exchange(elapsed, stage.seconds));
    facility->SetTextureSwitchMaterialValue(station, "_progress", stage.progress);
  }
}

}  // namespace

Routine FacilityVisit::ArtStudioActivity() {
  co_await Enter();
  co_await WalkTo(*seat);
  LeaveGround();
  Glide(*seat, 1);
  co_await SitFacing(Point(seatIndex).right(), 1);

  SeatObject(seatIndex)->RequireComponent<Animator>()->Play("artStudio");
  // Started right before Perform and not awaited, so that the stages and the clip count from the
  // same moment.
  ai->StartRoutine(ShowProgress(facility, seatIndex, PaintingStages));
  co_await Perform(sit_facility_artStudio);

  co_await CutTo(sit_idle_wait, exit().forward());
  co_await WalkOut();
}

Routine FacilityVisit::CampingActivity() {
  // The cat sits at the first seat, whatever seatIndex is.
  const Ref<SceneObject> fireside = facility->availableSeats.at(0);
  co_await Enter();
  co_await WalkTo(*fireside);
  LeaveGround();
  Glide(*fireside, 1);
  co_await SitFacing(-Point(0).right(), 1);

  FacilityPlays("action");
  co_await Perform(sit_facility_camping);
  co_await WalkOut();
}

Routine FacilityVisit::HawaiianShaveIceActivity() {
  co_await Enter();
  co_await WalkTo(*seat);
  LeaveGround();
  Glide(*seat, 1);
  co_await SitFacing(seat->forward(), 1);

  SeatObject(seatIndex)->RequireComponent<Animator>()->Play("hawaiianShaveIce");
  ai->StartRoutine(ShowProgress(facility, seatIndex, ShavingStages));
  co_await Perform(sit_facility_hawaiianShaveIce);
  co_await WalkOut();
}

Routine FacilityVisit::ParaglidingActivity() {
  co_await Enter();
  Refocus();
  LeaveGround();
  TurnTo(entry().forward(), 0.5f);
  Glide(entry(), 0.1f);
  FacilityPlays("paragliding");
  // The turn and the glide above are not awaited: they finish during the clip, which thus starts
  // together with the facility's.
  co_await Perform(sit_facility_paragliding);
  Refocus();
  co_await WalkOut();
}

Routine FacilityVisit::TrampolineActivity() {
  co_await Enter();
  LeaveGround();
  co_await SitFacing(seat->forward(), 1);
  co_await JumpTo(seat);

  FacilityPlays("action");
  co_await Perform(sit_facility_trampoline);

  co_await SitFacing(exit().forward(), 1);
  co_await JumpTo(&exit());
  co_await WalkOut();
}

Routine FacilityVisit::SaunaActivity() {
  co_await Enter();
  co_await WalkTo(*seat);
  LeaveGround();
  TurnTo(seat->forward(), 0.5f);
  Glide(*seat, 0.1f);

  // The action holds its own reference to the facility instead of this visit, as it may be called
  // from outside the routine.
  const Action<> stopSteam(facility.get(), [sauna = facility] { sauna->facilityParticle.SetActive(false); });
  facility->facilityParticle.SetActive(true);
  // Added before the first wait with the steam on, because the stopSteam call below is not reached
  // when the visit is interrupted.
  ai->onInterrupted.Add(stopSteam);
  co_await Perform(stand_facility_sauna);

  co_await CutTo(stand_walk, exit().forward());
  stopSteam();
  co_await WalkOut();
}

Routine FacilityVisit::RifleRangeActivity() {
  co_await Enter();
  LeaveGround();
  TurnTowards(*seat, 1);
  Play(stand_walk_happy);
  co_await Glide(*seat, 1);
  co_await TurnTo(seat->forward(), 0.5f);

  // There is one animator for each seat, in the same order; at() throws if the facility has too
  // few.
  facility->facilityAnimators.at(seatIndex)->Play("action");
  co_await Perform(sit_facility_rifleRange);
  co_await WalkOut();
}

Routine FacilityVisit::DessertCafeActivity() {
  co_await Enter();
  LeaveGround();
  co_await TurnTo(entry().forward(), 0.5f);
  co_await Perform(sit_facility_desertCafe01);

  // Turns the cat towards a point one unit ahead of the seat, although the stroll goes to the seat
  // itself.
  TurnTo(seat->position() + seat->forward() - body->position(), 0.5f);
  co_await Stroll(seat, 3);
  co_await TurnTo(seat->forward(), 0.5f);
  FacilityPlays("action");
  co_await Perform(sit_facility_desertCafe02);
  co_await WalkOut();
}

Routine FacilityVisit::KaraokeActivity() {
  co_await Enter();
  LeaveGround();
  TurnTo(seat->forward(), 0.5f);
  Play(stand_walk_happy);
  co_await Glide(*seat, 0.5f);

  FacilityPlays("action");
  for (const Ref<Animator>& speaker : facility->facilityAnimators) {
    // Speakers that are switched off are passed over.
    if (speaker->isActiveAndEnabled()) speaker->Play("action");
  }
  co_await Perform(sit_facility_karaoke);

  co_await CutTo(sit_idle_wait, exit().forward());
  co_await WalkOut();
}

Routine FacilityVisit::AquariumActivity() {
  co_await Enter();
  co_await StepIn(6);
  co_await TurnTo(seat->forward(), 0.5f);
  co_await Perform(sit_facility_aquarium);
  co_await CutTo(sit_idle_wait, exit().forward());
  co_await WalkOut();
}

Routine FacilityVisit::NailShopActivity() {
  constexpr float movingTime = 2;
  co_await Enter();
  co_await StepIn(movingTime);
  co_await TurnTo(seat->forward(), 0.1f);

  FacilityPlays("action");
  co_await Perform(sit_facility_nailShop);

  // Back from the table, to have room to turn.
  body->SetPosition(body->position() - body->forward());
  co_await CutTo(sit_idle_wait, exit().forward());
  PlayAtOnce(stand_walk_happy);
  // Leaves as it came, by a glide of 2 seconds instead of WalkOut, so it has to return to the
  // ground itself.
  co_await Glide(exit(), movingTime);
  ReturnToGround();
}

// Brings the cat to its seat without the navigation: a turn of one second on the spot, then a
// glide of the given length, 7 seconds in all for the aquarium. The cat ends up facing the way it
// walked, so the callers turn it to the seat's direction next.
Routine FacilityVisit::StepIn(float seconds) {
  LeaveGround();
  PlayAtOnce(sit_idle_wait);
  co_await TurnTowards(*seat, 1);
  PlayAtOnce(stand_walk_happy);
  co_await Glide(*seat, seconds);
}

}  // namespace pt
