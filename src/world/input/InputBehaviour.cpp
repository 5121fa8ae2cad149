/*
 * Decides whether a press and a release on one object make a tap. The press leaves its time and
 * object in the InputManager, and the release reads them back.
 */
#include "world/input/InputBehaviour.h"

#include "platform/scene/Time.h"
#include "world/input/InputManager.h"

namespace pt {

void InputBehaviour::OnPointerDown() {
  const Ref<InputManager> input = InputManager::Instance();
  onPointerDownIsInputOverUI = InputManager::IsInputOverUI();
  input->timestamp = Time::SinceStart();
  input->selected = this;
  if (!onPointerDownIsInputOverUI) onPress();
}

void InputBehaviour::OnPointerUp() {
  const Ref<InputManager> input = InputManager::Instance();
  // IsClick stands first because it uses up the release's result, which must happen even when a
  // later test fails.
  const bool tapped = input->IsClick() && input->selected.get() == this && !onPointerDownIsInputOverUI &&
                      !InputManager::IsInputOverUI();
  // Cleared before `onClick`, so the handler finds nothing selected.
  input->selected = nullptr;
  if (tapped) onClick();
}

void InputBehaviour::ListenForTaps(std::string_view layer, int tapPriority, Action<> onTap) {
  object().SetLayer(Layer::Named(layer));
  priority = tapPriority;
  onClick = std::move(onTap);
}

}  // namespace pt
