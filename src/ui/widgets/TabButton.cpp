/*
 * Fills a tab's label and icon from its datum and switches between its two looks.
 */
#include "ui/widgets/TabButton.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"

namespace pt {

REGISTER_COMPONENT(TabButton);

void TabButton::UpdateUI() {
  if (nameText) nameText->SetText(Data.id);
  if (!categoryIcon || icons.empty()) return;
  // Once icons is not empty, it needs an entry for every index, as at throws beyond the end.
  categoryIcon->SetSprite(ImageData::Get(icons.at(Data.index)));
  categoryIcon.SetActive(true);
}

void TabButton::Select(bool selected) {
  selectOn.SetActive(selected);
  selectOff.SetActive(!selected);
}

}  // namespace pt
