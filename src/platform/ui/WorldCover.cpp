/*
 * Reports after each layout whether this icon hides all that is behind it, through the stage's
 * worldCovered flag.
 */
#include "platform/ui/WorldCover.h"

#include "platform/ui/Stage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/items/IconItem.h"

namespace pt {

void WorldCover::OnAttach() {
  // The flag is shared, so a cover that is not opaque must leave another's true in place.
  UiSystem::afterLayout().Add(this, [this] { Stage::Get().worldCovered |= IsOpaque(); });
}

bool WorldCover::IsOpaque() const {
  const auto& icon = dynamic_cast<IconItem&>(item());
  if (!icon.isVisible() || !icon.drawn() || !icon.GetSprite() || icon.color().alphaF() < 1) return false;
  for (const QQuickItem* around = &icon; around; around = around->parentItem()) {
    if (around->opacity() < 1) return false;
  }
  return icon.mapRectToScene(icon.boundingRect()).toAlignedRect().contains(Stage::Get().screenArea());
}

}  // namespace pt
