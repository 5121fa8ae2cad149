/*
 * Passes a row's button clicks to its list and runs the hooks around showing and despawning.
 */
#include "ui/lists/ListItemRenderer.h"

#include "ui/hud/MainUI.h"

namespace pt {

void ListRow::OnBuilt() {
  if (const Ref<Button> button = GetComponent<Button>()) button->onClick.Add(this, &ListRow::OnClickButton);
}

void ListRow::OnClickButton() {
  onClick();
  MainUI::PreventTouchUntil();
}

void ListRow::Show(bool visible) {
  SetActive(visible);
  if (visible) OnShow();
}

void ListRow::Despawn() {
  Show(false);
  // Comes before ForgetData(), so the hook can still read the datum.
  OnDespawn();
  ForgetData();
}

}  // namespace pt
