/*
 * Shows the player's items and spare costume parts, and collects parts to give to a cat. Tabs and
 * category buttons first switch the views on or off, then call UpdateList, which fills the costume
 * lists according to the view that is active. The chosen parts live in selectedCostumeDatas rather
 * than in the cells, so the marks are put back after each refill. With a cat bound, clicks on
 * parts change that selection and the confirm button passes it to GiveCostumePopup; without one, a
 * click opens the part's tracking popup.
 */
#include "inventory/items/InventoryPopup.h"

#include <algorithm>

#include "cat_screens/costumes/CatCostumePopup.h"
#include "cat_screens/costumes/CostumeCategoryTabs.h"
#include "cat_screens/costumes/CostumeItemList.h"
#include "cat_screens/costumes/CostumeSetItem.h"
#include "cat_screens/costumes/CostumeSetList.h"
#include "cat_screens/costumes/GiveCostumePopup.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/CostumeSetData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundComponents.h"
#include "ui/widgets/TabButton.h"

namespace pt {
namespace {

using Entry = std::shared_ptr<InvenItemData>;

// The groups of the item tab, in the order shown.
constexpr InvenItemCategory ListedCategories[] = {InvenItemCategory::Resource, InvenItemCategory::CatEffect,
                                                  InvenItemCategory::CatItem,
                                                  InvenItemCategory::FacilityAddOn};

// Having an entry is not enough: one with a count of 0 is treated as not owned.
bool IsVisible(const InvenItemData& entry) { return entry.value > 0 && !entry.isHidden; }

}  // namespace

REGISTER_COMPONENT(InventoryPopup);

Ref<Popup> PopupManager::OpenInventoryPopup(InventoryShowMode mode, std::shared_ptr<CatData> cat,
                                            CostumeCategory category, bool selectCostumeSetTab) {
  // Callers get null while the data in play is not the player's own, so they must test the result.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<InventoryPopup>("inventory/InventoryPopup");
  popup->Show(mode, std::move(cat), category, selectCostumeSetTab);
  Track(CurrentInventoryPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
  return popup;
}

void PopupManager::OpenInventoryPopup() {
  OpenInventoryPopup(InventoryShowMode::Item, nullptr, CostumeCategory::All, false);
}

// Filters the entries once, keeping each catalogue row beside its entry, then makes one pass for
// each category. The order of ListedCategories therefore decides the order of the groups, and a
// category missing from it is not listed.
std::vector<Entry> InventoryPopup::ListedItems() {
  std::vector<std::pair<Entry, const InvenItemInfo*>> visible;
  for (const Entry& entry : PlayData::MyData().InvenItems()) {
    if (!IsVisible(*entry)) continue;
    const InvenItemInfo* info = GameData::FindItem(entry->key);
    if (info) visible.emplace_back(entry, info);
  }
  std::vector<Entry> listed;
  for (const InvenItemCategory category : ListedCategories) {
    std::vector<std::pair<Entry, const InvenItemInfo*>> group;
    std::ranges::copy_if(visible, std::back_inserter(group),
                         [category](const auto& pair) { return pair.second->category == category; });
    // The sort is stable, so items of equal grade keep their save order: A low, B high, C high
    // comes out as B, C, A.
    if (category == InvenItemCategory::CatItem)
      std::ranges::stable_sort(group, std::greater(), [](const auto& pair) { return pair.second->grade; });
    for (const auto& [entry, info] : group) listed.push_back(entry);
  }
  return listed;
}

std::vector<CostumePartData*> InventoryPopup::ListedCostumes(CostumeCategory category) {
  std::vector<CostumePartData*> parts;
  for (const Entry& entry : PlayData::MyData().CostumeItems()) {
    if (entry->value <= 0) continue;
    // An entry whose key has no costume row is skipped, so the result holds no null pointers.
    CostumePartData* part = CostumeData::Instance().Find(entry->key);
    if (part && (category == CostumeCategory::All || part->category == category)) parts.push_back(part);
  }
  return parts;
}

void InventoryPopup::OnCreate() {
  Popup::OnCreate();
  invenItemList->onClickItem.Add(this, &InventoryPopup::OnClickInvenItem);
  costumeNormalList->onClickItem.Add(this, &InventoryPopup::OnClickNormalItem);
  // Both costume lists share one handler and one selection, so parts chosen by category and by set
  // add up.
  costumeSetList->onClickPartItem.Add(this, &InventoryPopup::OnClickNormalItem);
  // Nothing is chosen yet; OnClickNormalItem enables the button with the first part.
  SetInteractable(false);
  confirmButton->onClick.Add(this, &InventoryPopup::OnClickConfirm);
  toggleCatButton->onClick.Add(this, &InventoryPopup::ToggleCat);
  showCatObject.SetActive(false);
  itemTab->onClick.Add(this, [this] {
    ShowTabMenu(InventoryShowMode::Item);
    MainUI::PreventTouchUntil();
  });
  costumeTab->onClick.Add(this, [this] {
    ShowTabMenu(InventoryShowMode::Costume);
    MainUI::PreventTouchUntil();
  });
  // The set button shares the index range with the categories, so it is told apart before the
  // index is turned into a category.
  categoryTabs->onSelect.Add(this, [this](int index) {
    CostumeCategoryTabs::IsSet(index) ? ShowCostumeCategorySetItems()
                                      : ShowCostumeCategoryItems(CostumeCategoryTabs::CategoryOf(index));
  });
}

void InventoryPopup::Show(InventoryShowMode mode, std::shared_ptr<CatData> cat, CostumeCategory category,
                          bool selectCostumeSetTab) {
  // The cat may be null, which makes the bag a plain viewer. It is stored first because both
  // costume lists are handed the member below.
  data = std::move(cat);
  // Stays as opened: ShowTabMenu changes the views but not this, and OnClickConfirm relies on it.
  showMode = mode;
  costumeNormalList->SetCatData(data);
  costumeNormalList->SetDisplayMode(DisplayMode::Inven);
  costumeSetList->SetCatData(data, nullptr);
  costumeSetList->SetDisplayMode(DisplayMode::Inven);
  ShowItemView(mode, category, selectCostumeSetTab);
  if (mode == InventoryShowMode::Item) {
    // Opening the bag on its items counts as having seen the new ones.
    PlayData::flags().GotNewItem = false;
    ShowTabMenu(InventoryShowMode::Item);
    // Confirming does nothing in the Item mode, so the button is hidden.
    confirmButton.SetActive(false);
  } else if (mode == InventoryShowMode::Costume) {
    ShowTabMenu(InventoryShowMode::Costume);
    // A bag opened for costumes offers no way over to the items.
    tabs.SetActive(false);
  } else {
    Log::Error("InventoryPopup.Show(): no showMode defined!");
  }
  Popup::Show();
}

void InventoryPopup::ShowItemView(InventoryShowMode mode, CostumeCategory category,
                                  bool selectCostumeSetTab) {
  const bool costumes = mode == InventoryShowMode::Costume;
  itemView.SetActive(mode == InventoryShowMode::Item);
  categoryTabs.SetActive(costumes);
  costumeNormalView.SetActive(costumes && !selectCostumeSetTab);
  costumeSetView.SetActive(costumes && selectCostumeSetTab);
  if (costumes) ShowCostumeCategoryItems(category);
  UpdateList(category, selectCostumeSetTab);
}

void InventoryPopup::ShowTabMenu(InventoryShowMode mode) {
  Log::Warning(Format("ShowTabMenu: {0}", mode));
  const bool items = mode == InventoryShowMode::Item;
  itemTab->Select(items);
  costumeTab->Select(!items);
  // The views are switched before the lists are filled, because UpdateList asks them which costume
  // list to fill. Filling first would refresh the list of the tab being left.
  itemView.SetActive(items);
  toggleCatGroup.SetActive(items);
  categoryTabs.SetActive(!items);
  costumeNormalView.SetActive(!items);
  costumeSetView.SetActive(false);
  items ? UpdateList(CostumeCategory::All, false) : ShowCostumeCategoryItems(CostumeCategory::All);
}

void InventoryPopup::ShowCostumeCategoryItems(CostumeCategory category) {
  Log::Warning(Format("ShowCategoryMenu: {0}, {1}", category, static_cast<int>(category)));
  costumeSetView.SetActive(false);
  costumeNormalView.SetActive(true);
  // None has no button and no parts, so the method stops with the views switched but the list
  // unfilled.
  if (category == CostumeCategory::None) return Log::Error("wrong category!");
  // The category's number serves as the button's index, so the enum and the row of buttons must
  // keep the same order.
  categoryTabs->Select(static_cast<int>(category));
  UpdateList(category, false);
}

void InventoryPopup::ShowCostumeCategorySetItems() {
  Log::Warning(Format("ShowSetMenu: {0}", CostumeCategoryTabs::SetButtonIndex));
  costumeNormalView.SetActive(false);
  // Must be on before UpdateList, which otherwise skips the sets.
  costumeSetView.SetActive(true);
  categoryTabs->Select(CostumeCategoryTabs::SetButtonIndex);
  UpdateList(CostumeCategory::All, true);
}

// Refills the item list on every call and a costume list only while its view is active. The
// refilled rows start unmarked, so the favourite cats and the chosen parts are applied again here.
void InventoryPopup::UpdateList(CostumeCategory category, bool selectCostumeSetTab) {
  const bool anyVisible = std::ranges::any_of(PlayData::MyData().InvenItems(),
                                              [](const Entry& entry) { return IsVisible(*entry); });
  invenItemList->ShowList(ListedItems());
  // Starts with the items' message; an active costume view below replaces it with its own, so the
  // two are not shown together.
  thereIsNoItemText.SetActive(!anyVisible);
  thereIsNoCostumeText.SetActive(false);
  if (showCat) {
    for (const Ref<InvenItemListItem>& row : invenItemList->GetList())
      if (row->itemInfo && row->itemInfo->category == InvenItemCategory::CatItem) row->ShowFavoriteCat(true);
  }
  if (costumeNormalView->activeSelf()) {
    const auto parts = ListedCostumes(selectCostumeSetTab ? CostumeCategory::All : category);
    costumeNormalList->ShowList(parts);
    thereIsNoItemText.SetActive(false);
    thereIsNoCostumeText.SetActive(parts.empty());
  }
  if (costumeSetView->activeSelf()) {
    costumeSetList->ShowList(CostumeSetData::Instance().All());
    thereIsNoItemText.SetActive(false);
    thereIsNoCostumeText.SetActive(costumeSetList->GetList().empty());
  }
  MarkSelectedCostumes();
}

// Puts the outlines back from the stored selection, which is how a choice survives a change of
// category.
void InventoryPopup::MarkSelectedCostumes() {
  if (costumeNormalView->activeSelf()) {
    for (const Ref<CostumeItem>& cell : costumeNormalList->GetList())
      if (Contains(selectedCostumeDatas, cell->Data)) cell->Select(true);
  }
  if (costumeSetView->activeSelf()) {
    for (const Ref<CostumeSetItem>& row : costumeSetList->GetList()) {
      // Contains compares pointers, so each part of a set is resolved by name to the same costume
      // row that ListedCostumes hands out.
      for (const Ref<CostumeItem>& cell : row->SetParts())
        if (Contains(selectedCostumeDatas, CostumeData::Instance().Find(cell->Data->name)))
          cell->Select(true);
    }
  }
}

void InventoryPopup::OnClickInvenItem(Ref<InvenItemListItem> row) {
  Log::Warning("OnClickInvenItem: " + row->Data->key);
  PopupManager::Instance()->OpenItemInfoPopup(row->Data);
}

void InventoryPopup::OnClickNormalItem(Ref<CostumeItem> cell) {
  const std::string& name = cell->Data->name;
  Log::Warning("OnClickNormalItem: " + name);
  if (data) {
    // A cat that already has the part cannot be given another in the Costume mode.
    if (showMode == InventoryShowMode::Costume && data->HaveCostume(name)) return Log::Warning("HaveCostume");
    // The cat's grade must reach the part's: a part of grade 3 is refused at grade 2 and accepted
    // at grade 3.
    if (cell->Data->intimacyGrade > data->grade) return Log::Warning("not enough intimacy!");
    // A second click takes the part out again, so the selection holds no part twice.
    const auto chosen = std::ranges::find(selectedCostumeDatas, cell->Data);
    if (chosen != selectedCostumeDatas.end()) {
      Log::Warning("remove from selected");
      selectedCostumeDatas.erase(chosen);
      cell->Select(false);
    } else {
      Log::Warning("add to selected");
      selectedCostumeDatas.push_back(cell->Data);
      cell->Select(true);
    }
    // Runs after both branches, so removing the last part disables the button again.
    SetInteractable(!selectedCostumeDatas.empty());
    return;
  }
  PopupManager::Instance()->OpenCostumeTrackingPopup(name);
}

void InventoryPopup::ToggleCat() {
  showCat = !showCat;
  showCatObject.SetActive(showCat);
  // Changes the existing rows without a refill; UpdateList reads showCat for rows made later.
  for (const Ref<InvenItemListItem>& row : invenItemList->GetList()) {
    const InvenItemInfo* info = GameData::FindItem(row->Data->key);
    if (info && info->category == InvenItemCategory::CatItem) row->ShowFavoriteCat(showCat);
  }
  MainUI::PreventTouchUntil();
}

void InventoryPopup::OnClickConfirm() {
  MainUI::PreventTouchUntil();
  // Giving needs the Costume mode, a cat and at least one part; otherwise the click ends here.
  if (showMode != InventoryShowMode::Costume || !data || selectedCostumeDatas.empty()) return;
  const Ref<GiveCostumePopup> confirm =
      PopupManager::Instance()->OpenGiveCostumePopup(data, selectedCostumeDatas, false);
  // If the question could not be opened, the bag stays as it is, with its selection.
  if (!confirm) return;
  confirm->onConfirm.Add(this, [this] {
    // The bag may have begun to close while the question was open, and then nothing is moved.
    if (isClosing()) return;
    GiveCostumePopup::MoveToCat(*data, selectedCostumeDatas);
    // The cat's wardrobe may be open as well. It is refreshed after the move, so that its list and
    // button take the new parts into account.
    if (const Ref<CatCostumePopup> wardrobe = PopupManager::Instance()->CurrentCatCostumePopup) {
      wardrobe->ShowCategoryMenu(0);
      wardrobe->UpdateGiveCostumeButton();
    }
    Close();
  });
}

void InventoryPopup::SetInteractable(bool interactable) {
  confirmButton->SetInteractable(interactable);
  // The click animation follows the button's state; a button without that component is left alone.
  if (const auto fx = confirmButton->object().GetComponent<PlayClickFx>()) fx->showAnimation = interactable;
}

}  // namespace pt
