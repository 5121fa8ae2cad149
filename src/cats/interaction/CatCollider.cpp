/*
 * Turns taps, presses and balloon taps on a cat into one response, chosen by the camera's mode.
 * Each of the three first asks AreTapsBlocked, which hairballs share, and then calls Respond. In
 * normal mode that opens the cat's screen; in focus mode it either moves the focus here or, if the
 * camera is already on this cat, passes the touch on to CatInteraction.
 */
#include "cats/interaction/CatCollider.h"

#include "cat_screens/costumes/CatCostumePopup.h"
#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/interaction/CatInteraction.h"
#include "core/GameManager.h"
#include "foundation/player/PlayData.h"
#include "platform/physics/Collider.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/decorations/SSDecoPopup.h"
#include "world/facilities/screens/FacilityBasePopup.h"
#include "world/input/InputManager.h"

namespace pt {
namespace {

// A giant's tap sphere grows with it, and would otherwise swallow the taps meant for its neighbours.
constexpr float GiantRadiusShare = 0.5f;

}  // namespace

bool CatCollider::AreTapsBlocked(bool onItsBalloon) {
  const PopupManager& popups = *PopupManager::Instance();
  return (!onItsBalloon && InputManager::IsInputOverUI()) || PlayData::flags().showTransferEvent ||
         !PlayData::CanOpenCatInfoPopup() || popups.IsAirplanePopupOpen() ||
         popups.IsFloatingEditPopupOpen() || CameraController::Instance()->onEventSequence;
}

void CatCollider::Init() {
  ListenForTaps("Focus", DefaultPriority, {this, &CatCollider::OnClick});
  onPress.Set(this, &CatCollider::OnPress);
  object().SetTag("Cat");
  sphereCollider = object().RequireComponent<SphereCollider>();
  // The radius as set up is kept as the base, since OnUpdate overwrites the sphere's own.
  colliderRadius = sphereCollider->radius;
}

// Works from the saved base every time, so the share does not build up and a cat may turn giant or
// back at any moment. A base of 0.8 gives a giant 0.4.
void CatCollider::OnUpdate() {
  sphereCollider->radius = colliderRadius * (cat->isGiant ? GiantRadiusShare : 1);
}

void CatCollider::OnClick() {
  if (!AreTapsBlocked()) Respond();
}

// If lifting the finger then counts as a tap too, CatInteraction::TryInteraction drops it when it
// comes within a second of the press.
void CatCollider::OnPress() {
  if (cat->ai->catInteraction->interActionState == InteractionState::start && !AreTapsBlocked()) Respond();
}

void CatCollider::OnBalloonClick() {
  if (!AreTapsBlocked(true)) Respond();
}

void CatCollider::Respond() {
  const CameraController& camera = *CameraController::Instance();
  if (camera.cameraMode == CameraController::CameraMode::normal) return OpenCatInfoPopup();
  if (camera.cameraMode != CameraController::CameraMode::focus || !PlayData::IsTutorialCompleteAll()) return;
  // The camera's target is the cat's spine and not the cat itself, hence the test for a child.
  const bool hasFocus = camera.cameraTarget && camera.cameraTarget->IsChildOf(cat->object());
  hasFocus ? TryInteraction() : TakeFocus();
}

void CatCollider::OpenCatInfoPopup() {
  if (TutorialManager::Instance()->IsMiniTutorial() && !CatManager::IsMyCat(*cat->data)) return;
  CameraController& camera = *CameraController::Instance();
  camera.SetFocusTarget(cat->spineTransform);
  // In screenshot mode the camera goes to the cat, but no screen opens over the picture.
  if (GameManager::IsScreenshotMode())
    return camera.SetFocusOffset(CameraController::ScreenOffsetY::screenshot);
  PopupManager::Instance()->OpenCatInfoPopup(cat, false);
}

// Moves the focus first and then replaces the open screen with the same kind for this cat; a
// facility or decoration screen gives way to the cat's. With none of them open, just the camera
// moves.
void CatCollider::TakeFocus() {
  if (TutorialManager::Instance()->IsMiniTutorial()) return;
  PopupManager& popups = *PopupManager::Instance();
  const Ref<CatInfoPopup> catScreen = popups.CurrentCatInfoPopup;
  if (catScreen && catScreen->cat) {
    // The focus may still be flying to this very cat.
    if (catScreen->cat == cat || catScreen->cat->ai->currentAction == CatAI::CatAction::interaction) return;
  }
  if (popups.CurrentCatCostumePopup && popups.CurrentCatCostumePopup->cat == cat) return;

  CameraController::Instance()->ChangeFocusTarget(cat->spineTransform, true);
  if (popups.IsCatCostumePopupOpen()) {
    // The old screen must close without giving up the focus that was just moved to this cat.
    popups.CurrentCatCostumePopup->CloseWithKeepFocus();
    popups.OpenCatCostumePopup(cat);
  }
  // Tested apart from the costume screen, so both that one and the screen beneath it can be
  // replaced in one tap. The branches exclude each other, which keeps it to one new cat screen.
  if (popups.IsFacilityPopupOpen()) {
    popups.CurrentFacilityPopup->CloseWithKeepFocus();
    popups.OpenCatInfoPopup(cat, false);
  } else if (catScreen) {
    catScreen->CloseWithKeepFocus();
    popups.OpenCatInfoPopup(cat, GameManager::IsScreenshotMode());
  } else if (popups.IsSSDecoPopupOpen()) {
    popups.CurrentSSDecoPopup->CloseWithKeepFocus();
    popups.OpenCatInfoPopup(cat, GameManager::IsScreenshotMode());
  }
}

// Without an open cat screen a touch has no effect, even with the camera on the cat.
void CatCollider::TryInteraction() {
  if (PopupManager::Instance()->IsCatInfoPopupOpen()) cat->ai->catInteraction->TryInteraction();
}

}  // namespace pt
