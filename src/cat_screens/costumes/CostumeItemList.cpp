/*
 * Fills the grid by handing each cell the list's mode, cat and trade side, then its part, and
 * passes taps on through onClickItem.
 */
#include "cat_screens/costumes/CostumeItemList.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(CostumeItemList);

void CostumeItemList::ShowList(const std::vector<CostumePartData*>& parts) {
  Init();
  Clear();
  for (CostumePartData* part : parts) {
    // The cell takes the list's settings before it takes its part.
    const Ref<CostumeItem> cell = GetNextListItem();
    cell->catData = catData;
    cell->popupMode = popupMode;
    if (popupMode == DisplayMode::TradePopup) cell->tradeMode = tradeMode;
    cell->Init(part);
    cell->onClick.Set(this, [this, cell] { onClickItem(cell); });
    onInitItem(cell);
    // Init has refreshed the cell already; this second pass takes in what an onInitItem handler
    // changed.
    cell->UpdateUI();
    // Must follow UpdateUI, which hides the count in the market.
    if (tradeMode == TradeMode::Sell) cell->ShowCountText(true);
    cell->Show(true);
  }
  FinishFill();
}

void CostumeItemList::SetCountText(const std::vector<int>& countList) {
  const std::vector<Ref<CostumeItem>> cells = GetList();
  // With five cells and three counts, the last two cells keep their text.
  for (size_t i = 0; i < std::min(cells.size(), countList.size()); ++i) cells[i]->SetCountText(countList[i]);
}

}  // namespace pt
