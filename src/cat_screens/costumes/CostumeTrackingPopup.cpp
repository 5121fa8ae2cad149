/*
 * Shows where one costume part is: how many the player holds, which cats wear it and which own it
 * without wearing it. The short opener sorts the resident cats into the two groups and calls the
 * full one, which creates the popup and passes everything to Show. Show finds the part in the
 * catalogue before the popup opens, and OnShow fills the lists from the stored values. A tapped
 * cat leads to its info screen and closes this popup.
 */
#include "cat_screens/costumes/CostumeTrackingPopup.h"

#include "cat_screens/book/CostumeBookPopup.h"
#include "cat_screens/costumes/CostumeItemList.h"
#include "cat_screens/list/CatList.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/SaveData.h"
#include "inventory/items/InventoryPopup.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

// Goes into the camera's uiOffsetBase just before a tapped cat becomes the focus target.
constexpr float CatScreenOffset = 0.2f;

}  // namespace

REGISTER_COMPONENT(CostumeTrackingPopup);

void PopupManager::OpenCostumeTrackingPopup(const std::string& costumeName, bool isInInventory,
                                            std::vector<std::shared_ptr<CatData>> equippedCats,
                                            std::vector<std::shared_ptr<CatData>> ownedOnlyCats) {
  Create<CostumeTrackingPopup>("cat_screens/CostumeTrackingPopup")
      ->Show(costumeName, isInInventory, std::move(equippedCats), std::move(ownedOnlyCats));
}

// Each owner lands in exactly one group: a cat that wears the part is listed as wearing it and not
// again as owning it. Cats without the part are left out.
void PopupManager::OpenCostumeTrackingPopup(const std::string& costumeName) {
  std::vector<std::shared_ptr<CatData>> wearing;
  std::vector<std::shared_ptr<CatData>> owning;
  for (const auto& cat : PlayData::MyData().ResidentCatDatas()) {
    if (!cat->HaveCostume(costumeName)) continue;
    (Contains(cat->equippedCostumes, costumeName) ? wearing : owning).push_back(cat);
  }
  OpenCostumeTrackingPopup(costumeName, PlayData::HaveCostumeItem(costumeName, 1), std::move(wearing),
                           std::move(owning));
}

void CostumeTrackingPopup::OnCreate() {
  Popup::OnCreate();
  // Both lists share one handler, since a tap means the same whether the cat wears the part or
  // only owns it.
  equippedCatList->onClickItem.Add(this, &CostumeTrackingPopup::OnClickCat);
  ownedOnlyCatList->onClickItem.Add(this, &CostumeTrackingPopup::OnClickCat);
}

void CostumeTrackingPopup::Show(const std::string& key, bool inInventory,
                                std::vector<std::shared_ptr<CatData>> wearing,
                                std::vector<std::shared_ptr<CatData>> owning) {
  costumeName = key;
  isInInventory = inInventory;
  equippedCats = std::move(wearing);
  ownedOnlyCats = std::move(owning);
  // Cleared first, so that a failed search can't leave the part of an earlier call in place.
  costumePartData = nullptr;
  for (CostumePartData* part : CostumeData::Instance().All()) {
    if (part->name == key) costumePartData = part;
  }
  if (!costumePartData) {
    Log::Error("no costume: " + key);
    // Leaves before Popup::Show, because OnShow needs a part to put in its list.
    return Dismiss();
  }
  Popup::Show();
}

void CostumeTrackingPopup::OnShow() {
  // Guest mode disables the cell's button, so the part is only there to be looked at.
  costumeItem->SetDisplayMode(DisplayMode::Guest);
  costumeItem->ShowList({costumePartData});
  // No cat is set on this list, so a part with none in stock would come out as an empty cell.
  // ShowPart replaces that with the plain picture, and must follow ShowList, whose refresh would
  // undo it.
  for (const Ref<CostumeItem>& cell : costumeItem->GetList()) cell->ShowPart();
  equippedCatTitle.SetActive(true);
  ownedCatTitle.SetActive(true);
  isInInventoryGO.SetActive(true);
  noEquippedCats.SetActive(equippedCats.empty());
  noOwnedCats.SetActive(ownedOnlyCats.empty());
  const auto entry = PlayData::FindCostumeItem(costumeName);
  // A part without a stock entry counts as 0.
  inventoryCountText->SetText(ToText(entry ? entry->value : 0));
  equippedCatList->ShowList(equippedCats);
  ownedOnlyCatList->ShowList(ownedOnlyCats);
}

void CostumeTrackingPopup::OnClickCat(Ref<CatListItem> item) {
  PopupManager& popups = *PopupManager::Instance();
  for (const Ref<Cat>& cat : CatManager::Instance()->cats) {
    // The list holds cat data while the camera needs the cat in the world, so the two are matched
    // through their data.
    if (!cat || cat->data != item->Data) continue;
    CameraController& camera = *CameraController::Instance();
    // The offset is set before the focus target, so that it is already in place when the camera is
    // given the cat.
    camera.uiOffsetBase = CatScreenOffset;
    camera.SetFocusTarget(cat->spineTransform);
    popups.OpenCatInfoPopup(cat, false);
    break;
  }
  // Runs even if no cat in the world matched, so a tap closes these popups in either case. The
  // book and the inventory are closed too if they are open, and this popup goes last.
  if (popups.CurrentCostumeBookPopup) popups.CurrentCostumeBookPopup->Close();
  if (popups.IsInventoryPopupOpen()) popups.CurrentInventoryPopup->Close();
  Close();
}

}  // namespace pt
