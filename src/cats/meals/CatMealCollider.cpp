/*
 * Checks whether a tap on the bowl may count at all, then hands it to CatMealManager, whose marker
 * button calls the same OnClick and so passes the same checks.
 */
#include "cats/meals/CatMealCollider.h"

#include "cats/interaction/CatCollider.h"
#include "cats/meals/CatMealManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

REGISTER_COMPONENT(CatMealCollider);

void CatMealCollider::OnStart() {
  ListenForTaps("Focus", Priority, {this, &CatMealCollider::OnClick});
  // Cats gather round the bowl: a tap on one that stands before it is the cat's.
  givesWayFrom = CatCollider::DefaultPriority;
}

void CatMealCollider::OnClick() {
  const Ref<Facility> house = FacilityManager::Instance()->CatHouse();
  PopupManager& popups = *PopupManager::Instance();
  // These cases ignore the tap silently, whereas a missing connection is reported to the player.
  if (!house || !house->IsUnlocked() || !PlayData::IsTutorialCompleteAll() ||
      CameraController::Instance()->onEventSequence || popups.IsFloatingEditPopupOpen()) {
    return;
  }
  if (!NetworkManager::IsNetworkAvailable()) return popups.AlertError("required_connection");
  CatMealManager& meals = *CatMealManager::Instance();
  // IsTimeOver answers for the island on show, so one tap handler serves both home and a friend's.
  CatMealManager::IsTimeOver() ? meals.GiveMeal() : meals.ShowProgressBar();
}

}  // namespace pt
