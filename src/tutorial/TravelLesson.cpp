// The lesson on cat travel: the marina is where one of the own cats sets off to other players' islands. It
// finishes the main quest that asks for it.

#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/ProcessState.h"
#include "social/SNGManager.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"
#include "world/marina/MarinaFacilityPopup.h"

namespace pt {
namespace {

constexpr MiniTutorial Lesson = MiniTutorial::OpenTravelCat;

ProcessState<RoutineHandle> travelLesson;

// Sets the lesson's main quest to its goal, if that is the one that runs. A save may have none.
void ReachTravelGoal() {
  const auto quest = PlayData::MyData().MainQuest();
  if (quest && quest->questData && quest->GetGoalType() == GoalType::travelCatTutorialComplete)
    quest->UpdateQuest(quest->questData->goalCount);
}

Ref<MarinaFacilityPopup> OpenMarina() {
  const Ref<FacilityBasePopup> shown = PopupManager::Instance()->CurrentFacilityPopup;
  return shown && !shown->isClosing() ? shown.As<MarinaFacilityPopup>() : nullptr;
}

}  // namespace

void TutorialManager::StartTravelLesson() {
  // The quest and the marina's screen may both ask for it.
  if (travelLesson->isRunning()) return;
  *travelLesson = StartRoutine(MinitutorialOpenTravelCat());
}

Routine TutorialManager::MinitutorialOpenTravelCat() {
  if (PlayData::IsMiniTutorialComplete(Lesson)) co_return;
  const auto finish = [this] {
    ReachTravelGoal();
    EndLesson(Lesson);
  };
  if (!SNGManager::SngOn()) {
    BeginLesson(Lesson);
    co_return finish();
  }
  if (!SNGManager::Instance()) co_return;
  if (!highlighter) Init();
  co_await While(IsQuestPopupOpen);
  Clear();
  if (AuthenticationManager::Instance()->UserId().empty()) {
    BeginLesson(Lesson);
    co_return finish();
  }
  if (!OpenMarina()) {
    // A quest's lesson begins while the island is still being shown to the player, whose camera takes no
    // move: pointed at then, the marina would stay out of sight with the ring round it.
    co_await Until([this] { return !cam || cam->cameraMode == CameraController::CameraMode::normal; });
    const Ref<Facility> marina = FacilityManager::Instance()->Marina();
    if (!marina) co_return;
    highlighter->CircleWorldTransform(marina->touchCollider);
    highlighter->FingerWorldTransform(marina->touchCollider);
    cam->MoveTo(marina->touchCollider);
    co_await Until([] { return static_cast<bool>(OpenMarina()); });
  }
  Clear();
  Ref<MarinaFacilityPopup> popup = OpenMarina();
  popup->preventClose = true;
  popup->EnableChangeFacilityButton(false);
  BeginLesson(Lesson);
  if (const Ref<Button> button = popup->CatTravelButton())
    highlighter->CircleScreenPointTransform(&button->object());
  co_await Message("CatTravel0");
  Clear();
  co_await Message("CatTravel1");
  Clear();
  finish();
  if (popup) {
    popup->preventClose = false;
    popup->EnableChangeFacilityButton(true);
  }
}

}  // namespace pt
