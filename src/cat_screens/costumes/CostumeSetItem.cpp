/*
 * Shows a set as a heading, an owned count and a nested CostumeItemList. The set's keys are
 * resolved to catalogue parts by PartsOf, the nested list builds a cell for each, and the worn
 * marks go on last. Cat, costume and mode must be set before Init, since OnInit passes them down;
 * UpdateUI later renews only the count, not the cells.
 */
#include "cat_screens/costumes/CostumeSetItem.h"

#include <set>

#include "cat_screens/costumes/CostumeItemList.h"
#include "cats/appearance/CatCostume.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/save/CatData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(CostumeSetItem);

void CostumeSetItem::SetCatData(std::shared_ptr<CatData> cat, Ref<CatCostume> catCostume) {
  data = std::move(cat);
  costume = catCostume;
}

std::vector<CostumePartData*> CostumeSetItem::PartsOf(const CostumeSetItemData& set) {
  std::vector<CostumePartData*> parts;
  for (const CostumeSetPart& setPart : set.parts) {
    CostumePartData* part = CostumeData::Instance().Find(setPart.costumeKey);
    // The catalogue view leaves placeholders out.
    if (!part || part->IsDummy()) {
      Log::Error("CostumeSetItem Oninit(): CostumePartData not found: " + setPart.costumeKey);
      // Stops at the first key without a usable part: if the third of five fails, two parts are
      // returned.
      break;
    }
    parts.push_back(part);
  }
  return parts;
}

void CostumeSetItem::OnInit() {
  if (!Data) return;
  setNameText->SetKey("costume.set." + Data->setName);
  const std::vector<CostumePartData*> parts = PartsOf(*Data);
  setPartList->SetDisplayMode(popupMode);
  setPartList->SetCatData(data);
  setPartList->onClickItem.Set(this, [this](Ref<CostumeItem> cell) { onClickPartItem(cell); });
  // ShowList calls this between a cell's Init and its last UpdateUI, so that refresh already knows
  // the cell is in a set row and leaves the set icon off.
  setPartList->onInitItem.Set(this, [](Ref<CostumeItem> cell) { cell->SetItemMode(true); });
  setPartList->ShowList(parts);
  // Has to come after ShowList, whose refreshes clear the worn marks.
  for (const Ref<CostumeItem>& cell : setPartList->GetList()) {
    // Every part here belongs to the set.
    cell->ShowSetIcon(false);
    cell->ShowEquipped(costume && costume->IsEquipped(cell->Part().name));
  }
  UpdateUI();
}

void CostumeSetItem::UpdateUI() {
  // Without a cat there is no one to count for, so the whole counter is hidden.
  setPartCount.SetActive(data != nullptr);
  if (data && Data)
    setPartCountText->SetText(Format("{0} / {1}", GetCatOwnedSetItemCount(), Data->parts.size()));
}

std::vector<Ref<CostumeItem>> CostumeSetItem::SetParts() const { return setPartList->GetList(); }

int CostumeSetItem::GetCatOwnedSetItemCount() const {
  if (!data || !Data) return 0;
  std::set<std::string> missing;
  for (const CostumeSetPart& part : Data->parts) {
    if (!data->HaveCostume(part.costumeKey)) missing.insert(part.costumeKey);
  }
  // The count is the set's size less the missing keys: five parts with two different keys missing
  // gives 3.
  return static_cast<int>(Data->parts.size() - missing.size());
}

}  // namespace pt
