/*
 * Dresses a button for one resource, whose name forms both the picture key and the text key.
 */
#include "inventory/atelier/DecoResourceBuyItemButton.h"

#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"

namespace pt {

REGISTER_COMPONENT(DecoResourceBuyItemButton);

void DecoResourceBuyItemButton::SetResource(DecoResource resource) {
  ResourceIcon->SetSprite(ImageData::Get(Format("Resource.{0}", resource)));
  resourceText->SetKey(Format("CatItem.{0}", resource));
}

// Adds to the actions already there, so call RemoveCallback first when the button is used again.
void DecoResourceBuyItemButton::RegisterCallback(const Action<>& action) {
  button->onClick.Add(action);
  button->onClick.Add(this, [] { MainUI::PreventTouchUntil(); });
}

}  // namespace pt
