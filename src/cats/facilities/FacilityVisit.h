#pragma once

// One cat's turn at a facility that has a scripted activity. The activities are written in a small vocabulary
// of steps, timed to the cat's clips and the facility's own (docs/art/cats.md).
//
//   FacilityVisit.cpp      the steps, and which facility has which activity
//   FacilityRides.cpp      the activities that carry the cat through or onto the facility
//   FacilityStations.cpp   those at which it stays in one place

#include <string_view>

#include "cats/talk/CatTalkSituation.h"
#include "foundation/catalogue/CatAnimState.h"
#include "platform/scene/Component.h"

namespace pt {

class CatAI;
class CatAnimator;
class Facility;

class FacilityVisit {
 public:
  // For a cat that holds one of the facility's seats. Empty when the facility has no activity of its own.
  static Routine Begin(CatAI& ai, Facility& facility);

 private:
  using Activity = Routine (FacilityVisit::*)();

  FacilityVisit(CatAI& ai, Facility& facility);
  static Routine Run(FacilityVisit visit, Activity activity);

  Routine TubeActivity();
  Routine SpringrideActivity();
  Routine CaveActivity();
  Routine StoneMountainActivity();
  Routine BalloonRiderActivity();
  Routine LightHouseActivity();
  Routine HotAirBalloonActivity();
  Routine CatTreeActivity();
  Routine BungeeJumpActivity();
  Routine FlyFishActivity();

  Routine ArtStudioActivity();
  Routine CampingActivity();
  Routine HawaiianShaveIceActivity();
  Routine ParaglidingActivity();
  Routine TrampolineActivity();
  Routine SaunaActivity();
  Routine RifleRangeActivity();
  Routine DessertCafeActivity();
  Routine KaraokeActivity();
  Routine AquariumActivity();
  Routine NailShopActivity();

  // Places. An index that the facility lacks throws.
  const Transform& entry() const;
  const Transform& exit() const;
  const Transform& Point(int index) const;
  Ref<SceneObject> SeatObject(int index) const;

  // On the agent.
  Routine WalkTo(const Transform& place);
  void StartUsing();
  // Walks to the entry, starts using the facility and says so.
  Routine Enter(CatTalkSituation line = CatTalkSituation::Enjoying);
  // From here on tweens move the cat, level and off the navigation mesh, until it is back on the ground.
  void LeaveGround();
  void ReturnToGround();
  Routine WalkOut();

  // On tweens, which run on by themselves.
  Tween Glide(const Transform& place, float seconds);
  // Glides at an even pace, with the paws going.
  Routine Stroll(Ref<const Transform> place, float seconds,
                 CatAnimState gait = CatAnimState::stand_walk_happy);
  // Looks at the seat from the entry, and then goes straight to it.
  Routine StepIn(float seconds);
  Routine JumpTo(Ref<const Transform> place);
  Tween TurnTo(Vec3 direction, float seconds);
  Tween TurnTowards(const Transform& place, float seconds);
  // Turns and sits for as long.
  Routine SitFacing(Vec3 direction, float seconds);
  void Face(Vec3 direction);
  // Cuts to the pose, already facing that way.
  Routine CutTo(CatAnimState pose, Vec3 direction);
  void Ride(Ref<SceneObject> carrier);
  void LeaveRide();

  // Animation. Play goes through a family's start, loop and end; the others play one clip.
  void Play(CatAnimState state);
  void PlayOnce(CatAnimState state);
  // With no change of stance before it.
  void PlayAtOnce(CatAnimState state);
  // The same, for that long or for the length of the clip.
  Routine Hold(CatAnimState state, float seconds);
  Routine Perform(CatAnimState state) { return Hold(state, LengthOf(state)); }
  void Pose(CatAnimState state);
  Until ClipEnd() const;
  float LengthOf(CatAnimState state) const;
  void FacilityPlays(std::string_view state);
  // Lets the camera catch up with a clip that takes the body far from the cat's place.
  void Refocus();

  Ref<CatAI> ai;
  Ref<CatAnimator> animator;
  Ref<SceneObject> body;
  Ref<Facility> facility;
  Ref<SceneObject> seat;
  int seatIndex;
};

}  // namespace pt
