/*
 * Lets the player pick a resident and writes the choice into favoriteCats.
 * OpenFavoriteCatSelectPopup stores the slot's details before showing the popup, and OnShow uses
 * them to find the facility and build the list. OnClickItem records the choice, and OnConfirm then
 * buys a slot, fills one, or fills the same slot in other facilities too.
 */
#include "world/facilities/screens/FavoriteCatSelectPopup.h"

#include <algorithm>

#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/screens/FacilityBasePopup.h"

namespace pt {

REGISTER_COMPONENT(FavoriteCatSelectPopup);

Ref<FavoriteCatSelectPopup> PopupManager::OpenFavoriteCatSelectPopup(const FavoriteCatListItemData& data,
                                                                     int index, bool isChangeCat) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<FavoriteCatSelectPopup>("facilities/FavoriteCatSelectPopup");
  // These must be set before Show, because OnShow reads them.
  popup->data = data;
  popup->index = index;
  popup->isChangeCat = isChangeCat;
  popup->Show();
  Track(CurrentFavoriteCatSelectPopup, popup);
  return popup;
}

void FavoriteCatSelectPopup::OnCreate() {
  ConfirmPopup::OnCreate();
  catList->onClickItem.Add(this, &FavoriteCatSelectPopup::OnClickItem);
  onConfirm.Add(this, &FavoriteCatSelectPopup::OnConfirm);
  // Gold may change while the popup is open, so the confirm button is checked again whenever it
  // does.
  PlayData::Golds().Subscribe(this, &FavoriteCatSelectPopup::RefreshConfirmButton);
}

void FavoriteCatSelectPopup::OnShow() {
  // The key must name an existing facility, as the result is used without a check.
  facility = FacilityManager::Instance()->FindFacility(data.facilityKey)->data;
  auto offered = PlayData::Data().ResidentCatDatas();
  // Cats that already hold a slot in this facility are left out, so none can be picked twice for
  // it.
  std::erase_if(offered, [this](const auto& cat) { return Contains(facility->favoriteCats, cat->key); });
  catList->ShowList(offered);
  noCatsText.SetActive(offered.empty());
  // Buying a slot never touches the other facilities.
  toggleRegisterOtherFacility.SetActive(isChangeCat);
  // Slots count from 0 in the code and from 1 on screen: index 0 reads as slot 1.
  toggleText->SetText(Locale::Get("ui.favoriteCatInfoPopup.setOtherFacilitySlot", index + 1));
}

void FavoriteCatSelectPopup::UpdateCancelButton(bool interactable) {
  cancelButton->SetInteractable(interactable);
  closeButton->SetInteractable(interactable);
}

void FavoriteCatSelectPopup::OnClickItem(Ref<FavoriteCatChoice> item) {
  // Exactly the tapped row stays selected; the rows are then redrawn to show it.
  for (const Ref<FavoriteCatChoice>& choice : catList->GetList()) choice->IsSelected = choice == item;
  catList->UpdateList();
  selected = item->Data;
  RefreshConfirmButton();
}

void FavoriteCatSelectPopup::RefreshConfirmButton() {
  // Uses the price set on the popup and not data.cost, so a price of 0 leaves only the choice of a
  // cat to wait for.
  UpdateConfirmButton(selected && PlayData::HaveGold(price));
}

void FavoriteCatSelectPopup::OnConfirm() {
  if (!selected) return;
  // Cleared before anything is changed, so a second confirm cannot buy or fill again. It comes
  // after the check for a choice, so confirming without one leaves the popup working.
  onConfirm.Clear();
  if (!isChangeCat) {
    BuySlot();
  } else if (toggleRegisterOtherFacility->isOn()) {
    FillSlotEverywhere();
  } else {
    facility->favoriteCats.at(index) = selected->key;
  }
  PlayData::SetDirty();
  // The slots are written directly into the record, so the open facility panel has to be told to
  // redraw.
  if (const auto panel = PopupManager::Instance()->CurrentFacilityPopup) panel->UpdateDisplay();
}

// The lesson lets the player confirm without the gold, and counts on getting the slot.
void FavoriteCatSelectPopup::BuySlot() {
  PlayData::AddGold(-data.cost, "unlock_favCat");
  facility->favoriteCats.push_back(selected->key);
  facility->AddFavoriteCat();
  if (const auto quests = QuestManager::Find()) quests->onFavoriteCatUpgrade();
}

void FavoriteCatSelectPopup::FillSlotEverywhere() {
  for (const auto& record : PlayData::MyData().FacilityDatas()) {
    // A facility that has not bought this slot is skipped and keeps its cats as they are.
    if (std::ssize(record->favoriteCats) <= index) continue;
    // Frees the cat's other slot first, so it never stands twice in one facility. Choosing C for
    // index 0 turns {A, B, C} into {A, B, ""} and then {C, B, ""}. In the reverse order the new
    // entry would be blanked as well.
    std::ranges::replace(record->favoriteCats, selected->key, std::string());
    record->favoriteCats.at(index) = selected->key;
  }
}

}  // namespace pt
