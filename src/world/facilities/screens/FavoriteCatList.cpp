/*
 * Draws a facility's favourite slots and opens the cat picker for the one tapped. ShowList stamps
 * each row with its facility key and position, which OnClickButton later hands to the picker.
 */
#include "world/facilities/screens/FavoriteCatList.h"

#include "platform/scene/ComponentRegistry.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/ImageData.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/screens/FavoriteCatSelectPopup.h"

namespace pt {

REGISTER_COMPONENT(FavoriteCatListItem);
REGISTER_COMPONENT(FavoriteCatList);

void FavoriteCatListItem::UpdateUI() {
  addCatObject.SetActive(!IsOccupied());
  catThumbnail.SetActive(IsOccupied());
  if (IsOccupied()) catThumbnail->SetSprite(ImageData::Get("Cat." + Data.catKey));
}

void FavoriteCatListItem::OnClickButton() {
  ListRow::OnClickButton();
  // A slot that is not for sale is already owned, so the picker is to change its cat and not to
  // buy.
  const auto popup = PopupManager::Instance()->OpenFavoriteCatSelectPopup(Data, index, !IsSlotAvailable());
  if (!popup) return;
  const auto tutorial = TutorialManager::Find();
  const bool isLesson = tutorial && tutorial->currentMiniTutorial == MiniTutorial::FavoriteCat;
  popup->SetCurrencyType(CurrencyType::Gold);
  // During the favourite cat lesson the price is 0, which lets the picker's confirm button work
  // without gold.
  popup->SetPrice(isLesson ? 0 : Data.cost);
}

void FavoriteCatList::ShowList(const std::vector<FavoriteCatListItemData>& slots) {
  Init();
  Clear();
  int index = 0;
  for (FavoriteCatListItemData slot : slots) {
    // An emptied slot does not know its facility.
    slot.facilityKey = facilityKey;
    // Positions count from 0 in the order given, and the picker uses them as indices into
    // favoriteCats.
    AddRow(slot)->index = index++;
  }
  FinishFill();
}

}  // namespace pt
