#pragma once

// A cat's behaviour. Its think loop picks one routine after another by chance. Whoever needs the cat for a
// while stops it (StopCurrentAction) and gives it back (Think), or hands a whole sequence to TakeOver.

#include "cats/talk/CatTalkSituation.h"
#include "foundation/catalogue/CatAnimState.h"
#include "platform/scene/Component.h"

namespace pt {

class ActionDecoItem;
class Boat;
class Cat;
class CatAnimator;
class CatInteraction;
class Facility;
class InteractionDecoItem;
class LineRenderer;
class NavAgent;
class SlopeChecker;
struct CatPairAnimation;

class CatAI : public Component {
 public:
  NESTED_NAMED_ENUM(CatAction, moveAround, idle_normal, idle_pair, usingFacility, goToFacility,
                    outFromFacility, enterIsland, exitIsland, invite, interaction, eventMove, goToActionDeco,
                    usingActionDeco, outFromActionDeco);
  // A cat gives way to those with a lower number.
  enum class AgentPriority { notMoving = 1, onFacility = 5, onMoving = 98, idleSitorLie = 99 };

  // The longest that a walk or a run may take, in seconds.
  static constexpr float TimeOut = 40;
  // The share of RunSpeed at which a cat runs when it is in no hurry.
  static constexpr float Trot = 0.7f;

  Bound<Cat> cat{this, ""};
  Bound<NavAgent> navigationAgent{this, ""};
  Bound<CatAnimator> animator{this, ""};
  Bound<SlopeChecker> slopeChecker{this, ""};
  Bound<CatInteraction> catInteraction{this, ""};

  // Stopping leaves it as it is; the next routine sets it.
  CatAction currentAction = CatAction::moveAround;
  Ref<Facility> targetFacility;
  // The seat or the waiting place that the cat holds there.
  Ref<SceneObject> facilitySeat;
  // The decoration whose show the cat is going to, or watching.
  Ref<InteractionDecoItem> attendedDeco;
  bool facilityEnabled = false;
  float facilityCoolTime = -1;
  // Runs once if the cat is stopped mid-routine. A routine adds here what would undo its hold on the world (a
  // seat, a hidden effect), and clears it when it lets go by itself.
  Action<> onInterrupted;

  float defaultFacilityCoolTime = 30;
  float avoidenceCheckInterval = 0.5f;
  float walkSpeed = 2;
  float RunSpeed = 12;
  Vec3 LineOffset{0, 1, 0};

  RECORD_FIELDS(defaultFacilityCoolTime, avoidenceCheckInterval, walkSpeed, RunSpeed, LineOffset)

  // Wakes the cat's behaviour and its agent, without starting the loop.
  void Init();

  bool IsBusy() const;
  bool IsThinking() const { return thinkLoopHandle.isRunning(); }
  bool IsRidingBoat() const;
  bool CanMakeHairball() const;
  bool CanTryInteraction() const { return !IsBusy() || currentAction == CatAction::interaction; }
  bool CanInteraction() const;
  bool AniFinished() const;
  static float RoamDistance();
  static float FleeDistance();

  // Starts or stops the loop. Starting a second one is an error.
  void Think(bool isStart, bool idleAtStart = false);
  // Stops every routine of the cat; without force, only when it is not busy.
  void StopCurrentAction(bool bForce);
  // Stops the cat by force, runs the sequence, and then lets the cat think again.
  void TakeOver(Routine sequence);
  // Undoes whatever an activity that was cut short may have done to the body: its tweens, its ride, its
  // props, its hidden model, and its agent and slope check being off.
  void RestoreBody();

  void TryHappyAction();
  void TutorialNotUseFacility();
  Routine TutorialUseFacility();
  void StartFacility_test(const std::string& key);

  // Steps for routines.
  void SetAgentPriority(AgentPriority priority);
  void SetAreaMask(int mask);
  void SetSlopeCheck(bool enabled);
  void ClearAttachedObject();
  // Says a line without a balloon.
  void Talk(CatTalkSituation situation);
  // Stands still and forgets where it was going.
  void Halt();
  Tween TurnToDirection(Vec3 direction, float seconds);
  Until WaitForAnimation() const;

  // Getting about. A trip that takes longer than TimeOut ends with the cat put at its target.
  Routine GoTo(Vec3 target, float marginDist = 0);
  // Wanders off instead when the node is gone.
  Routine GoTo(Ref<SceneObject> destination, float marginDist = 0);
  Routine WalkTo(Vec3 target, float marginDist = 0);
  Routine RunTo(Vec3 target, float fullSpeed, float marginDist = 0);
  // Ask once a frame: it stops the cat on arrival, and lets a stuck one walk through others.
  bool IsArrived(float marginDist = 0);
  void ResetAvoidanceCheck();
  // The walkable point nearest to one that lies exactly `range` away.
  static Vec3 GetRandomPosition(Vec3 from, float range);
  // Jumps without the agent.
  Routine ForceJump(Vec3 lookPos, Vec3 dest, float preDelay);

  // The routines of the loop.
  Routine Idle();
  Routine MoveAround();
  Routine PlayWithOtherCats();
  Routine SearchFacility();
  Routine UseFacility(Ref<Facility> facility);

  // The facility's scripted activity, for a cat that holds `facilitySeat`. An empty routine when it has none.
  Routine FacilityActivity(Ref<Facility> facility);

  // Decorations.
  Routine SearchActionDeco();
  Routine UseActionDeco(Ref<ActionDecoItem> actionDeco);
  void MoveToInteractionDeco(Ref<InteractionDecoItem> deco, float time);
  // Its decoration was picked up, or the show is over: it runs off, and unless silent jumps first.
  void UsingDecoModified(bool silent);

  // Events. A negative time means until the animation ends.
  void EnterIsland(Vec3 landPoint);
  void ExitIsland(Ref<Boat> boat, Vec3 jumpPoint, Action<> onLeft);
  void InviteEvent();
  void EventMove(Ref<SceneObject> seat, CatAnimState eventAni, float time);
  void EventMoveForSSDeco(Ref<InteractionDecoItem> deco, Ref<SceneObject> seat, CatAnimState eventAni,
                          float time);
  // Comes when called. `onArrive` may start the loop in a way of its own.
  void Collect(Vec3 target, float marginDist, Action<> onArrive);

 protected:
  void OnUpdate() override;

 private:
  Routine ThinkLoop(bool idleAtStart);
  Routine ChooseRoutine();
  Routine ThenThink(Routine sequence);
  // Lets go of a cat that was sharing a sequence with another.
  void Release();
  Routine Pause();
  Routine HappyAction();
  bool IsCameraTarget() const;
  static Vec3 PointOnPlaza();
  Routine Travel(Vec3 target, float marginDist);
  void DrawPath();

  Routine WaitForSeat(Ref<Facility> facility);
  Routine UseSeat(Ref<Facility> facility);
  void ReturnFacilitySeat();

  Routine PlayPairAnimation_Common(Ref<CatAI> partner, Ref<SceneObject> offset, CatPairAnimation pair);
  Routine PlayPairAnimation_lie_idle_sleep_start(Ref<CatAI> partner, Ref<SceneObject> offset);
  Routine JoinPair(Ref<SceneObject> offset);

  Routine Arrival(Vec3 landPoint);
  Routine Departure(Ref<Boat> boat, Vec3 jumpPoint, Action<> onLeft);
  Routine InviteCeremony();
  std::vector<Ref<CatAI>> GatherOnlookers();
  Routine AttendEvent(Ref<InteractionDecoItem> deco, Ref<SceneObject> seat, CatAnimState eventAni,
                      float time);
  Routine ComeTo(Vec3 target, float marginDist, Action<> onArrive);

  RoutineHandle thinkLoopHandle;
  // What has the cat in place of the loop: a sequence of its own, or that of another cat.
  RoutineHandle sequenceHandle;
  Ref<CatAI> heldBy;
  float avoidanceCheckTime = 0;
  Vec3 lastCheckedAt{0};
  bool avoidanceWarning = false;
  Ref<LineRenderer> pathLine;
};

}  // namespace pt
