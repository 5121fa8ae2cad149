#include "ui/popups/BackButtonHandler.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/Closable.h"

namespace pt {

REGISTER_COMPONENT(BackButtonHandler);

void BackButtonHandler::OnUpdate() {
  if (Input::KeyDown(Key::Escape)) HasOpenedUI() ? CloseTopUI() : onNoMoreToClose();
}

bool BackButtonHandler::RemoveOpenedUI(Ref<SceneObject> openedUI) {
  const auto entry = std::ranges::find(openedUIList, openedUI);
  if (entry == openedUIList.end()) return false;
  openedUIList.erase(entry);
  return true;
}

bool BackButtonHandler::HasOpenedUI() {
  // A screen that was destroyed without closing has not taken itself off.
  EraseMissing(openedUIList);
  return !openedUIList.empty();
}

void BackButtonHandler::CloseTopUI() {
  if (!HasOpenedUI() || !openedUIList.back()->activeInHierarchy()) return;
  openedUIList.back()->RequireComponent<Closable>()->Close();
}

}  // namespace pt
