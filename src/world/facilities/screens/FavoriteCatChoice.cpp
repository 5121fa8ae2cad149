/*
 * Fills a row of the picker from its cat and passes IsSelected to the layout as "chosen", so a new
 * selection shows only once UpdateUI runs again.
 */
#include "world/facilities/screens/FavoriteCatChoice.h"

#include "foundation/save/CatData.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/Locale.h"

namespace pt {

REGISTER_COMPONENT(FavoriteCatChoice);
REGISTER_COMPONENT(FavoriteCatChoices);

void FavoriteCatChoice::UpdateUI() {
  portrait->SetSprite(Data->GetIcon());
  nameText->SetText(Data->Name());
  levelText->SetText(Locale::Get("ui.level", Data->level));
  rect().SetProperty("chosen", IsSelected);
}

}  // namespace pt
