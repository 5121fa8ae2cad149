// The lessons on inviting a second cat, and on petting.

#include <algorithm>

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/list/CatListItem.h"
#include "cat_screens/list/CatsPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/interaction/CatInteraction.h"
#include "cats/interaction/CatInteractionManager.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/navigation/NavAgent.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/screens/CatHouseFacilityPopup.h"

namespace pt {
namespace {

constexpr char SecondCat[] = "bobTail";
// Lifts a message clear of the cat that is being petted.
constexpr float RaisedBottomMargin = 1200;

bool IsRoomFree() { return FacilityManager::Instance()->EmptyCatHouseRoomCount() > 0; }

bool IsResident(std::string_view catKey) {
  return std::ranges::any_of(PlayData::MyData().ResidentCatDatas(),
                             [&](const auto& cat) { return cat->key == catKey; });
}

bool AreWishesMet(const std::string& catKey) {
  return CatManager::IsInviteConditionMet(CatManager::GetInviteConditions(catKey));
}

// The cat's cell, or first the tab that it is on.
Ref<SceneObject> WayToCell(CatsPopup& list, std::string_view catKey) {
  const Ref<SceneObject> allCatsContainer = list.allContainer.ref();
  if (!allCatsContainer->activeInHierarchy()) return list.Bind("all");
  for (const Ref<CatListItem>& cell : allCatsContainer->GetComponentsInChildren<CatListItem>()) {
    if (cell->Data && cell->Data->key == catKey) return &cell->object();
  }
  return nullptr;
}

// A screen that shows only a record has no cat to pet, and one on its way out is as good as closed.
Ref<Cat> ResidentOnScreen() {
  const Ref<CatInfoPopup> screen = PopupManager::Instance()->CurrentCatInfoPopup;
  if (!screen || screen->isClosing() || !screen->cat) return nullptr;
  return CatManager::IsMyCat(*screen->cat->data) ? screen->cat : nullptr;
}

// The cat sits where it is for as long as it asks to be petted.
Routine SitWhileAsking(Ref<CatAI> ai, Ref<CatInteractionManager> requests) {
  while (ai && requests && requests->CheckRequestList(ai->cat)) co_await ai->Idle();
}

// At a facility, or on its way or in the queue there, and would let itself be petted once out.
bool IsAtAFacility(const CatAI& ai) {
  using enum CatAI::CatAction;
  const InteractionState state = ai.catInteraction->interActionState;
  return (ai.currentAction == usingFacility || ai.currentAction == goToFacility) && !ai.IsRidingBoat() &&
         state != InteractionState::refuse && state != InteractionState::sulkCoolTime &&
         !ai.catInteraction->isRubCoolTime;
}

// Called away from its facility (its seat already given back), the cat gets down, comes out by the
// facility's way out as after a use, and sits there asking.
Routine ComeOutAndAsk(Ref<CatAI> ai, Ref<Facility> facility, Ref<CatInteractionManager> requests) {
  ai->RestoreBody();
  ai->currentAction = CatAI::CatAction::outFromFacility;
  ai->facilityCoolTime = ai->defaultFacilityCoolTime;
  if (facility && facility->exitTransform) {
    ai->SetAreaMask(Navigation::AllAreas);
    co_await ai->GoTo(facility->exitTransform.ref());
    ai->SetAreaMask(GameData::Instance().WalkableAreaMask);
  }
  co_await SitWhileAsking(ai, requests);
}

bool IsBeingTouched(const Cat& cat) {
  const InteractionState state = cat.ai->catInteraction->interActionState;
  return state == InteractionState::start || state == InteractionState::rub;
}

}  // namespace

Routine TutorialManager::MiniTutorialInviteCat02() {
  co_await BeginLessonInTurn(MiniTutorial::InviteCat02);
  co_await LeadToQuestScreen([] { return IsResident(SecondCat); });
  co_await LeadOutOfQuestScreen([] { return IsResident(SecondCat); });
  const std::string targetCatKey = SecondCat;
  while (!IsResident(targetCatKey))
    co_await (IsRoomFree() ? LeadToInvitation(targetCatKey) : LeadToFreeRoom());
  co_await NextFrame();
  co_await CloseScreensAndEndLesson(MiniTutorial::InviteCat02);
}

Routine TutorialManager::LeadToFreeRoom() {
  co_await LeadPastStrayScreens(
      [this] { cam->MoveTo(HighlightFacility(GameConstants::CatHouse, true)); },
      [] { return static_cast<bool>(CurrentFacilityPopup().As<CatHouseFacilityPopup>()); });
  Clear();
  if (const Ref<CatHouseFacilityPopup> house = CurrentFacilityPopup().As<CatHouseFacilityPopup>()) {
    house->EnableChangeFacilityButton(false);
    PointAtRoomButton(house);
    co_await Until([] { return IsRoomFree() || !IsFacilityPopupOpen(); });
    Clear();
    co_await HighlightCloseButton(CurrentFacilityPopup(), true);
  }
  co_await While(IsFacilityPopupOpen);
  Clear();
}

// Screens are held open only while the invitation can succeed. A player who lacks something must be able to
// go and get it.
Routine TutorialManager::LeadToInvitation(std::string catKey) {
  const Ref<PopupManager> popups = PopupManager::Instance();
  const auto isShown = [&] { return IsCatInfoPopupOpen() && CurrentCatInfoPopup()->data->key == catKey; };
  co_await LeadPastStrayScreens([this] { CircleHudButton("Button (cat)"); },
                                [&] { return popups->IsCatsPopupOpen() || isShown(); });
  Clear();

  const Ref<CatsPopup> list = popups->CurrentCatsPopup;
  Lock(list, AreWishesMet(catKey));
  co_await KeepPointing([&] { return WayToCell(*list, catKey); },
                        [&] { return isShown() || !list || list->isClosing(); });
  Lock(list, false);
  if (!isShown()) co_return;

  const Ref<CatInfoPopup> screen = CurrentCatInfoPopup();
  const auto inviteButton = [&] {
    const bool canInvite = AreWishesMet(catKey);
    Lock(screen, canInvite);
    return canInvite ? &screen->inviteButton.object() : nullptr;
  };
  co_await KeepPointing(inviteButton, [&] { return !screen || screen->isClosing() || IsResident(catKey); });
}

Routine TutorialManager::MiniTutorialInteraction() {
  co_await BeginLessonInTurn(MiniTutorial::Interaction);
  // No cat ever asks to be petted without that record, and it is lost if the game ends just after the
  // invitation.
  if (!PlayData::IsMiniTutorialComplete(MiniTutorial::InviteCat02)) {
    PlayData::SetMiniTutorialComplete(MiniTutorial::InviteCat02);
    CatInteractionManager::Instance()->Init();
  }
  co_await LeadOutOfQuestScreen({});
  co_await Message("tutorialInteraction01");

  Ref<Cat> cat;
  // The touch may have come in the frame in which the screen closed.
  while (!cat) {
    co_await LeadToFirstTouch();
    cat = ResidentOnScreen();
  }
  const Ref<CatInfoPopup> screen = CurrentCatInfoPopup();
  const Ref<CatAI> ai = cat->ai;
  const auto hold = [&](bool held) {
    ai->facilityEnabled = !held;
    if (!screen) return;
    Lock(screen, held);
    screen->EnableChangePopupButton(!held);
    screen->EnableChangeCatButton(!held);
  };
  Clear();
  hold(true);
  screen->rubGauge->SetFillAmount(0);
  // The gauge comes out with the first stroke, where the message stands: the message goes at once then,
  // rather than fading over it.
  RoutineHandle reading;
  StartRoutine(reading, OpenMessageAndWaitForClickWithMargin(Locale::Get("tutorial.interaction.touchMore"), 0,
                                                             RaisedBottomMargin, TapGuardSeconds, 0));
  const Ref<MessagePopup> asked = messageBox;
  co_await Until([&] { return !reading || !screen || screen->rubGaugeGO.object().activeInHierarchy(); });
  if (asked && !asked->isClosing()) asked->Dismiss();
  co_await Until([screen] { return !screen || screen->rubGauge->fillAmount() >= 1; });
  hold(false);
  EndLesson(MiniTutorial::Interaction);
}

// Ends with a resident's screen open, and the cat sitting up for the player. The cat pointed at is one that
// asks to be petted and is free to be; it sits where it is and waits, as the first play's cats do, and a tap
// near it counts.
Routine TutorialManager::LeadToFirstTouch() {
  const Ref<CatInteractionManager> requests = CatInteractionManager::Instance();
  Ref<Cat> focusedCat;
  RoutineHandle nearTaps;
  const auto letGo = [&] {
    if (focusedCat) focusedCat->ai->facilityEnabled = true;
    if (cam) cam->catPointedAt = nullptr;
    nearTaps.Stop();
    focusedCat = nullptr;
  };
  bool canStartTutorial = false;
  bool showTouchMsg = true;
  while (!canStartTutorial) {
    // A facility's screen would hide the circle.
    const Ref<Popup> stray = IsCatInfoPopupOpen() ? nullptr : StrayScreen();
    if (stray) {
      Clear();
      co_await HighlightCloseButton(stray, true);
      while (stray && !stray->isClosing()) co_await NextFrame();
      Clear();
      letGo();
      continue;
    }
    if (focusedCat && !requests->CheckRequestList(focusedCat)) {
      Clear();
      letGo();
    }
    if (!focusedCat && !IsCatInfoPopupOpen()) {
      for (const Ref<Cat>& asking : requests->requestRubCat) {
        if (asking && asking->ai->CanInteraction() && !asking->ai->IsBusy()) focusedCat = asking;
      }
      // The message has just said to tap a cat that asks: when none asks yet, or each that does is busy at
      // a facility, a free resident asks now, rather than the player waiting with nothing to tap.
      const auto ask = [&](const Ref<Cat>& resident) {
        if (!requests->CheckRequestList(resident)) {
          resident->DisplayRequestInteraction(true);
          requests->requestRubCat.push_back(resident);
        }
        focusedCat = resident;
      };
      if (!focusedCat) {
        for (const Ref<Cat>& resident : CatManager::Instance()->ResidentCats()) {
          if (!resident || !resident->ai->CanInteraction() || resident->ai->IsBusy() ||
              requests->CheckRequestList(resident))
            continue;
          ask(resident);
          break;
        }
      }
      // And when every resident is at a facility, one is called away from it, one that asks first.
      Ref<Facility> calledFrom;
      if (!focusedCat) {
        Ref<Cat> called;
        for (const Ref<Cat>& resident : CatManager::Instance()->ResidentCats()) {
          if (!resident || !IsAtAFacility(*resident->ai)) continue;
          if (!called || (requests->CheckRequestList(resident) && !requests->CheckRequestList(called)))
            called = resident;
        }
        if (called) {
          calledFrom = called->ai->targetFacility;
          ask(called);
        }
      }
      if (focusedCat) {
        focusedCat->ai->facilityEnabled = false;
        focusedCat->ai->TakeOver(calledFrom ? ComeOutAndAsk(focusedCat->ai, calledFrom, requests)
                                            : SitWhileAsking(focusedCat->ai, requests));
        nearTaps = StartRoutine(TakeTapsNear(focusedCat));
        cam->catPointedAt = focusedCat;
        PointAndFlyTo(focusedCat->spineTransform);
      }
    }

    const Ref<Cat> cat = ResidentOnScreen();
    if (!cat) {
      showTouchMsg = true;
      co_await NextFrame();
      continue;
    }
    nearTaps.Stop();
    CurrentCatInfoPopup()->EnableChangeCatButton(false);
    // Another cat's screen: its own notice says that it is busy, and the lesson waits for the screen to
    // close.
    if (!cat->ai->CanInteraction()) {
      Clear();
      co_await While([cat] { return ResidentOnScreen() == cat && !cat->ai->CanInteraction(); });
      continue;
    }
    if (std::exchange(showTouchMsg, false)) {
      Clear();
      co_await OpenMessageAndWaitForClickWithMargin(Locale::Get("tutorial.interaction.touch"), 0,
                                                    RaisedBottomMargin, TapGuardSeconds, 0);
      // Then the hand shows where to tap.
      if (ResidentOnScreen() == cat) {
        highlighter->CircleWorldTransform(cat->spineTransform);
        highlighter->FingerWorldTransform(cat->spineTransform);
      }
    }
    // The screen may have been closed while the message was read.
    if (ResidentOnScreen() == cat && IsBeingTouched(*cat)) {
      cat->ai->facilityEnabled = false;
      canStartTutorial = true;
    }
    co_await NextFrame();
  }
  if (cam) cam->catPointedAt = nullptr;
  // Another cat was petted: the one pointed at goes back to its day.
  if (focusedCat && focusedCat != ResidentOnScreen()) focusedCat->ai->facilityEnabled = true;
}

}  // namespace pt
