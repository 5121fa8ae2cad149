#include "devtools/costume_tool/CostumePartListItem.h"

#include "platform/base/EnumNames.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"

namespace pt {

REGISTER_COMPONENT(CostumePartListItem);

void CostumePartListItem::OnInit(const CostumePartData& part) {
  name = part.name;
  category = part.category;
  // A key with no picture of its own still gets the placeholder, so the texts show only when there is none.
  // A category's empty part stands for wearing nothing and has no picture.
  const Sprite icon = part.name.starts_with(DummyPrefix) ? Sprite() : ImageData::Get("Costume." + part.name);
  thumbnailIcon->SetSprite(icon);
  nameText->SetText(icon ? "" : part.name);
  categoryText->SetText(icon ? "" : EnumName(part.category));
  Select(false);
}

void CostumePartListItem::Select(bool selected) { selectedIcon->SetActive(selected); }

}  // namespace pt
