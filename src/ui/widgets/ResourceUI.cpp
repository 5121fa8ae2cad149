/*
 * Subscribes both labels to the balances once, and redraws them together.
 */
#include "ui/widgets/ResourceUI.h"

#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(ResourceUI);

void ResourceUI::Init() {
  // A second Init would subscribe twice. The flag is already up while subscribing, so a Refresh
  // made during it is not turned away.
  if (std::exchange(init, true)) return;
  PlayData::Golds().Subscribe(this, &ResourceUI::Refresh);
  PlayData::Gems().Subscribe(this, &ResourceUI::Refresh);
}

void ResourceUI::Refresh() {
  if (!init) return;
  if (goldText) goldText->SetText(Numbers::NumberFormat(PlayData::Golds().Value()));
  if (gemText) gemText->SetText(std::to_string(PlayData::Gems().Value()));
}

}  // namespace pt
