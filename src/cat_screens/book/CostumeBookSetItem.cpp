#include "cat_screens/book/CostumeBookSetItem.h"

#include "foundation/catalogue/CostumeData.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(CostumeBookSetItem);
REGISTER_COMPONENT(CostumeBookItemSetList);

void CostumeBookSetItem::OnInit() {
  if (!Data) return;
  setNameText->SetKey("costume.set." + Data->setName);
  std::vector<CostumePartData*> parts;
  for (const CostumeSetPart& setPart : Data->parts) {
    CostumePartData* part = CostumeData::Instance().Find(setPart.costumeKey);
    if (!part || part->IsDummy()) {
      Log::Error("CostumeSetItem Oninit(): CostumePartData not found: " + setPart.costumeKey);
      break;
    }
    parts.push_back(part);
  }
  setPartList->SetCostumes(costumeMap);
  setPartList->onClickItem.Set(this, [this](Ref<CostumeBookItem> cell) { onClickPartItem(cell); });
  setPartList->ShowList(parts);
  for (const Ref<CostumeBookItem>& cell : setPartList->GetList()) {
    // Every part here is of the set.
    cell->Refresh(false);
    cell->ShowOwnership(costumeMap);
    const CostumeBookCategory source = cell->Data->getCategory;
    cell->ShowOtherCategoryUI(source != bookMode);
    if (source != bookMode) cell->SetOtherCategoryText(source);
  }
}

void CostumeBookItemSetList::ShowList(const std::vector<CostumeSetItemData*>& sets) {
  Init();
  Clear();
  for (CostumeSetItemData* set : sets) {
    if (!set || !CostumeSetData::Instance().IsSetOpen(set->setName)) continue;
    // TODO(shop): a shop set that a live event sells is left out while offline and before its sale starts
    // (ShopManager::eventCostumes), unless GameData::alwaysOpenCostumePackage lists it. Records without a
    // reward row, or whose reward holds no costume key, are skipped.
    const Ref<CostumeBookSetItem> row = GetNextListItem();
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
