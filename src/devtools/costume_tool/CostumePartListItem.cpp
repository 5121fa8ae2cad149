#include "devtools/costume_tool/CostumePartListItem.h"

#include "platform/base/EnumNames.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"

namespace pt {

REGISTER_COMPONENT(CostumePartListItem);
REGISTER_COMPONENT(CostumeList);

void CostumePartListItem::OnInit() {
  if (!Data) return;
  name = Data->name;
  category = Data->category;
  // The driver and the developer find a row by its part.
  object().SetName("part." + name);
}

void CostumePartListItem::UpdateUI() {
  if (!Data) return;
  name = Data->name;
  category = Data->category;
  // A key with no picture of its own still gets the placeholder, so the texts show only when there is none.
  // A category's empty part stands for wearing nothing and has no picture.
  const Sprite icon = name.starts_with(DummyPrefix) ? Sprite() : ImageData::Get("Costume." + name);
  thumbnailIcon->SetSprite(icon);
  nameText->SetText(icon ? "" : name);
  categoryText->SetText(icon ? "" : EnumName(category));
  Select(false);
}

void CostumePartListItem::Select(bool selected) { selectedIcon->SetActive(selected); }

}  // namespace pt
