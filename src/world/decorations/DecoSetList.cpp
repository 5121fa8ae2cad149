/*
 * Draws the rows of decoration sets with their recipe progress, and finds a row by the name of its
 * set.
 */
#include "world/decorations/DecoSetList.h"

#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"

namespace pt {

REGISTER_COMPONENT(DecoSetListItem);
REGISTER_COMPONENT(DecoSetList);

void DecoSetListItem::UpdateUI() {
  object().SetName(Data->setName);
  bgImage->SetSprite(ImageData::Get("DecoSet." + Data->setName));
  nameText->SetKey("decoSet." + Data->setName);
  isNew.SetActive(showNewIcon && Data->isNew);
  gradeIcon.SetActive(Data->IsSSDecoSet());

  // Default and super-special sets earn no gold, so they show neither progress nor bonus. For
  // others, 3 of 5 recipes show the gauge and the bonus to come, and 5 of 5 show the bonus as
  // earned.
  const bool hasBonus = !Data->IsDefaultDecoSet() && !Data->IsSSDecoSet();
  const int owned = DecoData::GetOwnedRecipeNumber(PlayData::MyData(), Data->setName);
  const int total = DecoData::GetTotalRecipeNumber(Data->setName);
  progress->UpdateProgressAndText(owned, total);
  progress.SetActive(hasBonus && owned != total);
  decoGoldBonusDesc.SetActive(hasBonus && owned != total);
  decoGoldBonus.SetActive(hasBonus && owned == total);
}

Ref<DecoSetListItem> DecoSetList::FindSet(std::string_view setName) const {
  for (const Ref<DecoSetListItem>& row : decoSetIcons()) {
    if (row->Data->setName == setName) return row;
  }
  return nullptr;
}

std::vector<Ref<DecoSetListItem>> DecoSetList::decoSetIcons() const {
  std::vector<Ref<DecoSetListItem>> rows;
  for (const Ref<ListRow>& row : list) {
    // Rows that are switched off are passed over, so FindSet does not find them either. The row's
    // own flag counts, whether or not the list around it is visible.
    if (row->object().activeSelf()) rows.push_back(row.As<DecoSetListItem>());
  }
  return rows;
}

}  // namespace pt
