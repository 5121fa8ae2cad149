/*
 * Makes sure the inventory has an entry for the key, adding one with count 0, then holds it and
 * rewrites the label on every update. An empty key leaves the label untouched.
 */
#include "ui/widgets/ResourceUIEx.h"

#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(ResourceUIEx);

void ResourceUIEx::OnStart() {
  if (itemKey.empty()) return;
  if (!PlayData::FindInvenItem(itemKey)) PlayData::AddInvenItem(itemKey, 0, "check");
  itemData = PlayData::FindInvenItem(itemKey);
  OnUpdate();
}

// Counts change in place and tell nobody.
void ResourceUIEx::OnUpdate() {
  if (itemData) resourceText->SetText(std::to_string(itemData->value));
}

}  // namespace pt
