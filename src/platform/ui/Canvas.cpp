/*
 * Moves the widget onto the stage's canvas, and rounds the item's z for the order.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/Stage.h"

namespace pt {

int Canvas::order() const { return qRound(item().z()); }

void Canvas::OnAttach() { widget().Detach(Stage::Get().canvas(), false); }

}  // namespace pt
