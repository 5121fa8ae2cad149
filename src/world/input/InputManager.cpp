/*
 * Follows one finger from press to release. Each frame OnUpdate reads the first touch: Press picks
 * a target with a ray from the main camera, and Release measures the slide and passes the release
 * to that same target, wherever the finger is by then. The target then calls back into IsClick to
 * learn whether it was a tap.
 */
#include "world/input/InputManager.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "ui/popups/PopupManager.h"
#include "world/input/InputBehaviour.h"
#include "world/input/InputX.h"

namespace pt {
namespace {

constexpr float RayLength = 1000;

// While the edit mode popup is open only decorations' layer is hit, so nothing on the usual layers
// can be tapped.
LayerMask TappableLayers() {
  const Ref<PopupManager> popups = PopupManager::Find();
  return popups && popups->IsEditModePopupOpen() ? LayerMask::Of({"DecoFocus"})
                                                 : LayerMask::Of({"Focus", "Interactable"});
}

// The first enabled component on the collider's object or below it; a disabled one lets the search
// go on.
Ref<InputBehaviour> TappableAt(const Collider& collider) {
  for (const Ref<InputBehaviour>& tappable : collider.GetComponentsInChildren<InputBehaviour>()) {
    if (tappable->enabled()) return tappable;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(InputManager);

bool InputManager::IsMouseOverUI() { return Input::IsOverUI(InputX::mousePosition()); }

bool InputManager::IsFingerOverUI() {
  return std::ranges::any_of(InputX::touches(), Input::IsOverUI, &Touch::position);
}

bool InputManager::IsClick() {
  // Taking the value out leaves it empty, so a second call for the same release returns false. A
  // finger that slid 3 pixels and rose after 0.1 seconds is a tap; after 0.3 seconds it is not.
  const std::optional<bool> moved = std::exchange(IsMoved, std::nullopt);
  return moved.has_value() && !*moved && Time::SinceStart() - timestamp < clickThreshold;
}

Ref<InputBehaviour> InputManager::UpdateTarget(Ray ray) {
  target = nullptr;
  std::vector<std::pair<Ref<InputBehaviour>, float>> tappables;
  float distance = 0;
  for (const RaycastHit& hit : Physics::RaycastAll(ray, RayLength, TappableLayers())) {
    const Ref<InputBehaviour> tappable = TappableAt(*hit.collider);
    if (!tappable) continue;
    tappables.emplace_back(tappable, hit.distance);
    // Only a higher priority replaces the target, so among equals the first hit in the list stays.
    if (!target || tappable->priority > target->priority) std::tie(target, distance) = tappables.back();
  }
  // What the target gives way to, standing in front of it, is what the finger is on.
  Ref<InputBehaviour> before;
  for (const auto& [tappable, at] : tappables) {
    // Say a bowl of priority 60 that gives way from 40 is hit at 12, and a cat of priority 50 at
    // 10. The bowl is the target at first, but the cat is nearer and 50 is at least 40, so the cat
    // is pressed. At 14 it would stand behind, and the bowl would stay.
    if (!target || at >= distance || tappable->priority < target->givesWayFrom) continue;
    if (!before || tappable->priority > before->priority) before = tappable;
  }
  if (before) target = before;
  return target;
}

void InputManager::OnUpdate() {
  // A pinch neither presses nor releases anything.
  if (InputX::touchCount() > 1) return;

  const Touch touch = InputX::GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began: return Press(touch.position);
    case TouchPhase::Moved:
    case TouchPhase::Stationary: status = InputStatus::Drag; return;
    case TouchPhase::Ended: return Release(touch.position);
    case TouchPhase::Canceled:
    case TouchPhase::None:
      target = nullptr;
      status = InputStatus::None;
      return;
  }
}

void InputManager::Press(Vec2 position) {
  status = InputStatus::Down;
  inputDownPosBuffer = position;
  const Ref<Camera> camera = Camera::Main();
  if (camera && UpdateTarget(camera->ScreenPointToRay(position))) target->OnPointerDown();
}

void InputManager::Release(Vec2 position) {
  status = InputStatus::Up;
  // Set before OnPointerUp below, which reads it through IsClick. A release with no recorded press
  // counts as a slide of 0.
  IsMoved = glm::distance(inputDownPosBuffer.value_or(position), position) > InputMoveThreshold;
  inputDownPosBuffer.reset();
  if (target) target->OnPointerUp();
}

}  // namespace pt
