// A cat's visit to a facility: the search, the queue, the plain use of a seat and the happy ending. The
// scripted activities stand behind FacilityActivity.

#include <limits>

#include "cats/Cat.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "cats/movement/SlopeChecker.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/random/RandomExtensions.h"
#include "platform/navigation/NavAgent.h"
#include "tutorial/TutorialManager.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr float SearchSeconds = 0.1f;
constexpr float TurnSeconds = 0.5f;
constexpr float SitDownSeconds = 0.1f;

// Score types that are not listed give nullopt, and UseSeat then lets the cat use the seat without
// a word.
std::optional<CatTalkSituation> SituationAt(const Facility& facility) {
  switch (facility.data->FacilityBaseData()->scoreType) {
    case ScoreType::relax:
    case ScoreType::nature: return CatTalkSituation::Relax;
    case ScoreType::attraction: return CatTalkSituation::Enjoying;
    case ScoreType::food: return CatTalkSituation::Eating;
    default: return std::nullopt;
  }
}

float UsingSeconds(const Facility& facility) {
  if (PlayData::IsTutorialComplete(TutorialProgress::UseFacilityAndReward) ||
      TutorialManager::Instance()->firstTimeUsedFacility) {
    return facility.data->UsingTime();
  }
  // The tutorial ends this use itself, when it has had its say.
  Log::Warning("tutorial usefacility: time set to max value");
  // UseSeat passes this on as forceLoopTime. Taking the blend of 0.25 s off a number this large
  // leaves it unchanged, so the hold does not run out by itself.
  return std::numeric_limits<float>::max();
}

}  // namespace

Routine CatAI::SearchFacility() {
  SetAreaMask(Navigation::AllAreas);
  co_await Seconds(SearchSeconds);
  const Ref<Facility> facility =
      RandomExtensions::GetRandom(FacilityManager::Instance()->CatUsableFacilities());
  // The pick may be null. A facility that can't be used is passed over here, since UseFacility
  // would answer it with a warning and a walk.
  if (facility && facility->CanUse()) {
    Talk(CatTalkSituation::TrivialThink);
    co_await UseFacility(facility);
  }
  // UseFacility narrows the mask itself only after a full visit, so this line covers the skipped
  // and the refused ones.
  SetAreaMask(GameData::Instance().WalkableAreaMask);
}

Routine CatAI::UseFacility(Ref<Facility> facility) {
  if (!facility->CanUse()) {
    Log::Warning("대기석 없음");
    co_await MoveAround();
    co_return;
  }
  // ReturnFacilitySeat reads this field, so it has to be set before a waiting place or a seat is
  // taken.
  targetFacility = facility;
  currentAction = CatAction::goToFacility;
  SetAgentPriority(AgentPriority::onFacility);
  SetAreaMask(Navigation::AllAreas);
  if (!facility->CanTakeSeat()) co_await WaitForSeat(facility);

  // facilitySeat holds first the waiting place and then the seat. WaitForSeat must have handed the
  // place back before this line overwrites it, or the place would stay taken.
  facilitySeat = facility->TakeSeat(cat);
  onInterrupted.Add(this, &CatAI::ReturnFacilitySeat);
  Routine activity = FacilityActivity(facility);
  // An empty routine means that the facility has no scripted activity, and the plain use of a seat
  // takes its place.
  if (!activity) activity = UseSeat(facility);
  co_await activity;
  onInterrupted.Clear();
  ReturnFacilitySeat();
  if (facility->data->key == "fishingSpot") ClearAttachedObject();

  co_await GoTo(facility->exitTransform.ref());
  TurnToDirection(facility->exitTransform->forward(), TurnSeconds);
  cat->OnExitFacility(*facility);
  cat->PlayHappyEffect();
  animator->StartAni(CatAnimState::sit_event_happy, true);
  Talk(CatTalkSituation::FacilityEnd);
  co_await WaitForAnimation();

  facilityCoolTime = defaultFacilityCoolTime;
  currentAction = CatAction::outFromFacility;
  co_await MoveAround();
  SetAreaMask(GameData::Instance().WalkableAreaMask);
}

Routine CatAI::WaitForSeat(Ref<Facility> facility) {
  const Ref<SceneObject> place = facilitySeat = facility->TakeWaitingSeat();
  // The name is captured when the action is built, so this has to come before the place is renamed
  // below. The same action serves an interrupted wait and a finished one.
  const Action<> leaveQueue(this, [this, place, placeName = place->name()] {
    place->SetName(placeName);
    ReturnFacilitySeat();
  });
  onInterrupted.Add(leaveQueue);
  place->SetName("wait(" + name() + ")");

  co_await GoTo(place);
  currentAction = CatAction::usingFacility;
  TurnToDirection(place->forward(), TurnSeconds);
  animator->StartAni(CatAnimState::sit_idle_wait);
  co_await Until([facility] { return facility->CanTakeSeat(); });

  // Left registered, the action would run again at a later interruption and put the old name on a
  // place where another cat may be waiting by then.
  onInterrupted.Clear();
  leaveQueue();
}

Routine CatAI::UseSeat(Ref<Facility> facility) {
  co_await GoTo(facilitySeat);
  currentAction = CatAction::usingFacility;
  // The body is now moved through its transform, so the agent stays off until the animation has
  // ended.
  navigationAgent->SetEnabled(false);
  TurnToDirection(facilitySeat->forward(), TurnSeconds);
  // Nothing waits for this slide, so the activity's animation is requested at once.
  transform().MoveTo(facilitySeat->position(), SitDownSeconds);
  SetSlopeCheck(false);
  slopeChecker->ResetRotation(false);

  animator->StartAni(facility->ActivityAnim(), false, false, UsingSeconds(*facility));
  if (const auto situation = SituationAt(*facility)) Talk(*situation);
  co_await WaitForAnimation();

  navigationAgent->SetEnabled(true);
  SetSlopeCheck(true);
}

// Clearing the field makes a second call do nothing, so the normal end and an interruption can
// share this method.
void CatAI::ReturnFacilitySeat() {
  if (facilitySeat) targetFacility->ReturnSeat(facilitySeat);
  facilitySeat = nullptr;
}

void CatAI::StartFacility_test(const std::string& key) {
  // Only facilities in the usable list are searched, so a key that exists can still end in the
  // error below.
  for (const Ref<Facility>& facility : FacilityManager::Instance()->CatUsableFacilities()) {
    if (facility->data->key != key) continue;
    StopCurrentAction(true);
    RestoreBody();
    return TakeOver(UseFacility(facility));
  }
  Log::Error("StartFacility_test: cats have no facility named " + key + " to use");
}

}  // namespace pt
