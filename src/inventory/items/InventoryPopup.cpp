#include "inventory/items/InventoryPopup.h"

#include <algorithm>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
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

bool IsVisible(const InvenItemData& entry) { return entry.value > 0 && !entry.isHidden; }

}  // namespace

REGISTER_COMPONENT(InventoryPopup);

Ref<Popup> PopupManager::OpenInventoryPopup(InventoryShowMode mode, std::shared_ptr<CatData> cat,
                                            CostumeCategory category, bool selectCostumeSetTab) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<InventoryPopup>("inventory/InventoryPopup");
  popup->Show(mode, std::move(cat), category, selectCostumeSetTab);
  Track(CurrentInventoryPopup, Ref<Popup>(popup));
  PauseAndSetMiniUpgradeButtonCallbak(popup);
  return popup;
}

void PopupManager::OpenInventoryPopup() {
  OpenInventoryPopup(InventoryShowMode::Item, nullptr, CostumeCategory::All, false);
}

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
    if (category == InvenItemCategory::CatItem)
      std::ranges::stable_sort(group, std::greater(), [](const auto& pair) { return pair.second->grade; });
    for (const auto& [entry, info] : group) listed.push_back(entry);
  }
  return listed;
}

void InventoryPopup::OnCreate() {
  Popup::OnCreate();
  invenItemList->onClickItem.Add(this, &InventoryPopup::OnClickInvenItem);
  SetInteractable(false);
  toggleCatButton->onClick.Add(this, &InventoryPopup::ToggleCat);
  showCatObject.SetActive(false);
  itemTab->onClick.Add(this, [this] {
    ShowTabMenu(InventoryShowMode::Item);
    MainUI::PreventTouchUntil();
  });
  // TODO(cat_screens): the costume tab, its category bar and its set view list the spare costume parts in
  // the costume cells (CostumeItemList, CostumeSetList); a tap opens the costume tracking screen, and with a
  // bound cat it chooses parts for that cat. Until those cells exist, the tabs stay hidden.
  tabs.SetActive(false);
}

void InventoryPopup::Show(InventoryShowMode mode, std::shared_ptr<CatData> cat, CostumeCategory, bool) {
  data = std::move(cat);
  showMode = mode;
  ShowItemView(mode);
  if (mode == InventoryShowMode::Item) {
    PlayData::flags().GotNewItem = false;
    ShowTabMenu(InventoryShowMode::Item);
    confirmButton.SetActive(false);
  } else if (mode == InventoryShowMode::Costume) {
    ShowTabMenu(InventoryShowMode::Costume);
  } else {
    Log::Error("InventoryPopup.Show(): no showMode defined!");
  }
  Popup::Show();
}

void InventoryPopup::ShowItemView(InventoryShowMode mode) {
  itemView.SetActive(mode == InventoryShowMode::Item);
  UpdateList();
}

void InventoryPopup::ShowTabMenu(InventoryShowMode mode) {
  Log::Warning(Format("ShowTabMenu: {0}", mode));
  const bool items = mode == InventoryShowMode::Item;
  itemTab->Select(items);
  costumeTab->Select(!items);
  itemView.SetActive(items);
  toggleCatGroup.SetActive(items);
  if (items) UpdateList();
}

void InventoryPopup::UpdateList() {
  const bool anyVisible = std::ranges::any_of(PlayData::MyData().InvenItems(),
                                              [](const Entry& entry) { return IsVisible(*entry); });
  invenItemList->ShowList(ListedItems());
  thereIsNoItemText.SetActive(!anyVisible);
  if (showCat) {
    for (const Ref<InvenItemListItem>& row : invenItemList->GetList())
      if (row->itemInfo && row->itemInfo->category == InvenItemCategory::CatItem) row->ShowFavoriteCat(true);
  }
}

void InventoryPopup::OnClickInvenItem(Ref<InvenItemListItem> row) {
  Log::Warning("OnClickInvenItem: " + row->Data->key);
  // TODO(shop): PopupManager::OpenItemInfoPopup(row->Data), the item's own screen, which tells what it is
  // for.
}

void InventoryPopup::ToggleCat() {
  showCat = !showCat;
  showCatObject.SetActive(showCat);
  for (const Ref<InvenItemListItem>& row : invenItemList->GetList()) {
    const InvenItemInfo* info = GameData::FindItem(row->Data->key);
    if (info && info->category == InvenItemCategory::CatItem) row->ShowFavoriteCat(showCat);
  }
  MainUI::PreventTouchUntil();
}

void InventoryPopup::SetInteractable(bool interactable) {
  confirmButton->SetInteractable(interactable);
  if (const auto fx = confirmButton->object().GetComponent<PlayClickFx>()) fx->showAnimation = interactable;
}

}  // namespace pt
