#include "world/facilities/screens/FavoriteCatChoice.h"

#include "cats/CatData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(FavoriteCatChoice);
REGISTER_COMPONENT(FavoriteCatChoices);

void FavoriteCatChoice::UpdateUI() {
  portrait->SetSprite(Data->GetIcon());
  nameText->SetText(Data->Name());
  levelText->SetText(Format("Lv.{0}", Data->level));
  rect().SetProperty("chosen", IsSelected);
}

}  // namespace pt
