/*
 * Draws one row of a decoration list, for a stack or for a placed copy, from the DecoChoice it
 * holds.
 */
#include "world/decorations/DecoItemList.h"

#include "foundation/catalogue/Grade.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"

namespace pt {

REGISTER_COMPONENT(DecoItemListItem);
REGISTER_COMPONENT(DecoItemList);

void DecoItemListItem::UpdateUI() {
  const DecoItem& item = *Data.decoItem;
  object().SetName(item.name);
  icon->SetSprite(item.GetSprite());
  nameText->SetKey("deco." + item.name);
  // A placed copy has an entry and stands for itself, so only a stack shows its count.
  countText.SetActive(!Data.entry);
  countText->SetText(Format("x{0}", Data.count));
  cost->SetText(std::to_string(item.cost));
  rarityGradeImage->SetSprite(ImageData::Get("Grade." + EnumName(static_cast<Grade>(item.GetGrade()))));
}

}  // namespace pt
