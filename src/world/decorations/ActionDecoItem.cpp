/*
 * Lends a decoration's one seat to one cat at a time: usingCatAI marks it taken from TakeSeat
 * until ReturnSeat, and StartDecoModify ends the loan early.
 */
#include "world/decorations/ActionDecoItem.h"

#include "cats/ai/CatAI.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(ActionDecoItem);

void ActionDecoItem::OnCreate() {
  const Ref<SceneObject> root = object().parent();
  actionDecoName = root->name();
  actionDecoAnimator = root->GetComponent<Animator>();
  // Without an "eventPoints" child the list stays empty.
  if (const Ref<SceneObject> audience = object().FindChild("eventPoints")) eventPoints = audience->children();
}

bool ActionDecoItem::CanTakeSeat() const {
  return !usingCatAI && !PopupManager::Instance()->IsFloatingEditPopupOpen();
}

Ref<SceneObject> ActionDecoItem::TakeSeat(Ref<CatAI> cat) {
  // Refusal changes nothing, so a cat already holding the seat keeps it.
  if (!availableSeat || !CanTakeSeat()) return nullptr;
  usingCatAI = cat;
  availableSeat.SetActive(false);
  return availableSeat;
}

void ActionDecoItem::ReturnSeat() {
  usingCatAI = nullptr;
  availableSeat.SetActive(true);
}

void ActionDecoItem::StartDecoModify() { SendCatAway(); }

void ActionDecoItem::SendCatAway() {
  // Comes before ReturnSeat, which clears usingCatAI and would leave no cat to tell.
  if (usingCatAI) usingCatAI->UsingDecoModified(false);
  ReturnSeat();
}

}  // namespace pt
