/*
 * Fills the set view of the costume book. The outer list drops sets that are not open or whose
 * shop sale has not begun, then hands each row the owned counts and the book mode; the row builds
 * a part list from them and tags parts from other sources. A tap on a part travels from the cell
 * through the row and the outer list to whoever set onClickPartItem.
 */
#include "cat_screens/book/CostumeBookSetItem.h"

#include "cat_screens/costumes/CostumeSetItem.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/collections/Lists.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/events/PTEventInfo.h"
#include "shop/ShopManager.h"

namespace pt {
namespace {

// The set that a part's key names between its first brackets: "[pirateSet]hat" is of "pirateSet".
std::string SetOfKey(const std::string& key) {
  // For "[pirateSet]hat" the brackets are at 0 and 10, so 9 characters are taken from 1. Missing
  // brackets, or a closing one that comes first, give an empty name.
  const size_t open = key.find('[');
  const size_t close = key.find(']');
  return open != std::string::npos && close != std::string::npos && close > open
             ? key.substr(open + 1, close - open - 1)
             : std::string();
}

}  // namespace

REGISTER_COMPONENT(CostumeBookSetItem);
REGISTER_COMPONENT(CostumeBookItemSetList);

// Reads costumeMap and bookMode, so both must be set before the row is initialised.
void CostumeBookSetItem::OnInit() {
  if (!Data) return;
  setNameText->SetKey("costume.set." + Data->setName);
  const std::vector<CostumePartData*> parts = CostumeSetItem::PartsOf(*Data);
  setPartList->SetCostumes(costumeMap);
  setPartList->onClickItem.Set(this, [this](Ref<CostumeBookItem> cell) { onClickPartItem(cell); });
  setPartList->ShowList(parts);
  for (const Ref<CostumeBookItem>& cell : setPartList->GetList()) {
    // Every part here is of the set.
    cell->Refresh(false);
    // Refresh has just hidden the count badge and the notCollected mark, so ownership has to be
    // painted again.
    cell->ShowOwnership(costumeMap);
    const CostumeBookCategory source = cell->Data->getCategory;
    cell->ShowOtherCategoryUI(source != bookMode);
    // Comes after the tag is switched on, because a source without a label switches it off again.
    if (source != bookMode) cell->SetOtherCategoryText(source);
  }
}

std::shared_ptr<EventCostumeInfo> CostumeBookItemSetList::FindSale(const std::string& setName) {
  const Ref<ShopManager> shop = ShopManager::Find();
  if (!shop) return nullptr;
  for (const std::shared_ptr<EventCostumeInfo>& sale : shop->eventCostumes) {
    // The backend may list a product that has no reward here, or one that holds no costume.
    const std::shared_ptr<RewardBoxData> reward = sale ? RewardBoxData::Find(sale->productName) : nullptr;
    if (!reward || reward->costumeDic.empty()) continue;
    if (SetOfKey(reward->costumeDic.begin()->first) == setName) return sale;
  }
  return nullptr;
}

// A set is kept back only if it comes from the shop, a live event sells it and it is not listed as
// open. It then needs the network, since its start is compared with the network clock; the end
// date is not looked at.
bool CostumeBookItemSetList::IsOnSale(const CostumeSetItemData& set) {
  if (CostumeSetData::Instance().GetCostumeBookCategory(set.setName) != CostumeBookCategory::Shop)
    return true;
  const std::shared_ptr<EventCostumeInfo> sale = FindSale(set.setName);
  if (!sale) return true;
  const std::vector<std::string>& alwaysOpen = GameData::Instance().alwaysOpenCostumePackage;
  if (Contains(alwaysOpen, set.setName) || Contains(alwaysOpen, sale->productName)) return true;
  if (!NetworkManager::IsNetworkAvailable()) return false;
  return sale->StartDate() <= NetworkManager::GetCurrentTime();
}

void CostumeBookItemSetList::ShowList(const std::vector<CostumeSetItemData*>& sets) {
  Init();
  Clear();
  for (CostumeSetItemData* set : sets) {
    // Skipped sets take no row, so they leave no gap.
    if (!set || !CostumeSetData::Instance().IsSetOpen(set->setName) || !IsOnSale(*set)) continue;
    const Ref<CostumeBookSetItem> row = GetNextListItem();
    // The map, the mode and the tap handler go in before Init, so that the row's part list is
    // built with this list's values.
    row->SetCostumes(costumeMap);
    row->SetBookMode(bookMode);
    row->onClickPartItem.Set(this, [this](Ref<CostumeBookItem> cell) { onClickPartItem(cell); });
    row->Init(set);
    row->onClick.Set(this, [this, row] { onClickItem(row); });
    onInitItem(row);
    row->UpdateUI();
    row->Show(true);
  }
  FinishFill();
}

}  // namespace pt
