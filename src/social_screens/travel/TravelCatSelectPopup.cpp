/*
 * Lets the player send one resident cat travelling with a written message. The manager opens the
 * window at home only; OnShow lists the resident cats, and a tap on a row or a change of the text
 * re-evaluates the confirm button. Confirming goes through a network sync to OnConfirm, which
 * hands cat and message to the social manager. Success refreshes the marina window, if that is
 * open, and closes this one.
 */
#include "social_screens/travel/TravelCatSelectPopup.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/save/CatData.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundComponents.h"
#include "world/facilities/screens/FacilityBasePopup.h"
#include "world/marina/MarinaFacilityPopup.h"

namespace pt {

REGISTER_COMPONENT(TravelCatList);
REGISTER_COMPONENT(TravelCatSelectPopup);

Ref<TravelCatSelectPopup> PopupManager::OpenTravelCatSelectPopup() {
  // Callers get null while the player visits another island.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<TravelCatSelectPopup>("social/TravelCatSelectPopup");
  popup->Show();
  Track(CurrentTravelCatSelectPopup, popup);
  return popup;
}

void TravelCatList::OnAddRow(Ref<CatListItem> cell) {
  // Set before the base handler runs, so the base already sees the row in travel mode.
  cell->isTravelCatSelectMode = true;
  CatList::OnAddRow(cell);
}

void TravelCatSelectPopup::OnCreate() {
  ConfirmPopup::OnCreate();
  messageArea->onClick.Set(this, [this] {
    messageInputField->Select();
    MainUI::PreventTouchUntil(10);
  });
}

void TravelCatSelectPopup::OnShow() {
  travelCatList->onClickItem.Add(this, &TravelCatSelectPopup::OnClickSearchCat);
  messageInputField->onChanged.Set(this, &TravelCatSelectPopup::InputFieldValueChanged);
  confirmButtonFx = confirmButton->GetComponent<PlayClickFx>();
  std::vector<std::shared_ptr<CatData>> residents;
  if (const Ref<CatManager> cats = CatManager::Instance()) {
    for (const Ref<Cat>& cat : cats->ResidentCats()) residents.push_back(cat->data);
  }
  travelCatList->ShowList(residents);
  selectedCatItem.SetActive(false);
  noSelectedCat.SetActive(true);
  RefreshOnfirmButton();
}

void TravelCatSelectPopup::RefreshOnfirmButton() {
  const bool ready = selectedCat && !messageInputField->text().empty();
  confirmButton->SetInteractable(ready);
  // The click effect is looked up in OnShow and may be absent, hence the check.
  if (confirmButtonFx) confirmButtonFx->SetEnabled(ready);
}

void TravelCatSelectPopup::InputFieldValueChanged(const std::string&) { RefreshOnfirmButton(); }

void TravelCatSelectPopup::OnClickSearchCat(Ref<CatListItem> item) {
  if (!item || !item->Data) return;
  // Away, or resting after its last travel.
  if (!item->Data->messengerCatData.AbleToTravel()) return;
  // The old row is cleared before the new one is marked. Tapping the chosen cat again therefore
  // runs Select(false), then Select(true) on the same row and leaves it selected.
  if (selectedCat) {
    const auto shown = [this](const CatListItem& cell) { return cell.Data == selectedCat; };
    if (const Ref<CatListItem> previous = travelCatList->FindItem(shown)) previous->Select(false);
  }
  item->Select(true);
  selectedCat = item->Data;
  noSelectedCat.SetActive(false);
  selectedCatItem.SetActive(true);
  selectedCatItem->Init(selectedCat);
  selectedCatItem->UpdateUI();
  RefreshOnfirmButton();
}

void TravelCatSelectPopup::OnClickConfirmButton() {
  messageInputField->Deselect();
  NetworkManager::Instance()->SyncAction({this, &TravelCatSelectPopup::OnConfirm});
}

void TravelCatSelectPopup::OnConfirm() {
  const std::string message = messageInputField->text();
  // Checked again because the sync runs between the press and this call. Both early returns come
  // before the waiting window opens, so neither leaves it up.
  if (message.empty()) {
    PopupManager::Instance()->Alert(Locale::Get("ui.sns.errorTitle"),
                                    Locale::Get("ui.sng.needcatTravelMessage"));
    return;
  }
  const Ref<SNGManager> social = SNGManager::Instance();
  if (!selectedCat || !social) return;
  const Ref<NetworkManager> network = NetworkManager::Instance();
  network->ShowNetWaitPopup();
  social->AddTravelCatData(selectedCat, message,
                           {this,
                            [this, network] {
                              const Ref<FacilityBasePopup> facility =
                                  PopupManager::Instance()->CurrentFacilityPopup;
                              // Null when no facility window is open or it is a different
                              // facility; the refresh is then skipped.
                              if (const auto marina = facility.As<MarinaFacilityPopup>())
                                marina->UpdateTravelCat();
                              Close();
                              MainUI::PreventTouchUntil(10);
                              network->HideNetWaitPopup();
                            }},
                           {this, [network] { network->HideNetWaitPopup(); }});
}

}  // namespace pt
