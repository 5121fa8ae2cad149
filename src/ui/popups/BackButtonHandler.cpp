/*
 * Sends the back key to the newest open screen that takes it, or to onNoMoreToClose. Screens are
 * added at the end of the list, and TopUI searches from there.
 */
#include "ui/popups/BackButtonHandler.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/Closable.h"

namespace pt {

REGISTER_COMPONENT(BackButtonHandler);

void BackButtonHandler::OnUpdate() {
  // A hidden top screen still counts as open, so the key then neither closes anything nor runs
  // onNoMoreToClose.
  if (Input::KeyDown(Key::Escape)) HasOpenedUI() ? CloseTopUI() : onNoMoreToClose();
}

bool BackButtonHandler::RemoveOpenedUI(Ref<SceneObject> openedUI) {
  const auto entry = std::ranges::find(openedUIList, openedUI);
  if (entry == openedUIList.end()) return false;
  // Only the first match goes, so a screen added twice stays listed once.
  openedUIList.erase(entry);
  return true;
}

Ref<SceneObject> BackButtonHandler::TopUI() {
  // A screen that was destroyed without closing has not taken itself off.
  EraseMissing(openedUIList);
  for (auto entry = openedUIList.rbegin(); entry != openedUIList.rend(); ++entry) {
    const Ref<Closable> closable = (*entry)->GetComponent<Closable>();
    if (!closable || closable->TakesBackKey()) return *entry;
  }
  return nullptr;
}

bool BackButtonHandler::HasOpenedUI() { return static_cast<bool>(TopUI()); }

void BackButtonHandler::CloseTopUI() {
  const Ref<SceneObject> top = TopUI();
  if (!top || !top->activeInHierarchy()) return;
  top->RequireComponent<Closable>()->Close();
}

}  // namespace pt
