/*
 * Shows at most one marina badge at a time and lights the notification icon along with it.
 * UpdateUI tests the states in order of priority and passes the winner to ShowOnly; the subclasses
 * decide whether a skip offer counts.
 */
#include "world/marina/MarinaBadges.h"

#include "foundation/player/PlayData.h"
#include "online/ads/AdOffers.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "world/camera/CameraController.h"
#include "world/marina/MarinaManager.h"

namespace pt {

REGISTER_COMPONENT(MarinaShortcutButton);
REGISTER_COMPONENT(MarinaNotificationUI);

void MarinaBadge::UpdateUI() {
  if (MarinaManager::IsMarinaVisitReady()) return ShowOnly(&visitReady);
  // The binding is optional, so a layout without this badge falls through to the next test.
  if (travelReturn && MarinaManager::IsTravelEnd()) return ShowOnly(&travelReturn);
  if (MarinaManager::IsMarinaIdle()) return ShowOnly(&searchReady);
  ShowOnly(OffersSkip() ? &canSkip : nullptr);
}

bool MarinaShortcutButton::OffersSkip() const {
  return AdOffers::CurrentPassingOffer() == AdOffers::PassingOffer::marinaSkip;
}

// The badge is matched by address against this object's own bindings, so null matches none and
// hides the icon too.
void MarinaBadge::ShowOnly(const Bound<SceneObject>* badge) {
  notiIcon.SetActive(badge != nullptr);
  for (const auto* each : {&visitReady, &travelReturn, &searchReady, &canSkip})
    each->SetActive(each == badge);
}

void MarinaNotificationUI::OnUpdate() {
  if (!SNGManager::IsMyData() || !PlayData::HasMyData() || !PlayData::IsTutorialCompleteAll()) return;
  // It would hang in the middle of close-ups and arrival scenes.
  const auto camera = CameraController::Find();
  if (camera && camera->cameraMode != CameraController::CameraMode::normal) return ShowOnly(nullptr);
  if (refresh.CheckTime(1, Time::Delta())) UpdateUI();
}

}  // namespace pt
