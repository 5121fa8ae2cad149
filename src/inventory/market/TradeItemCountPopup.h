#pragma once

// Asks how many of one cat item or costume part go into the market's cart. When selling, no more than the
// player holds.

#include <memory>

#include "foundation/catalogue/ItemRows.h"
#include "foundation/save/InvenItemData.h"
#include "inventory/items/CountPopup.h"

namespace pt {

class CostumeItem;
class InvenItemListItem;
struct CostumePartData;

class TradeItemCountPopup : public CountPopup {
 public:
  // Receives the count when the player confirms.
  Action<int> onConfirmWithCount;

  void Show(std::shared_ptr<InvenItemData> item, TradeMode mode);
  void Show(CostumePartData& part, TradeMode mode);

 protected:
  void OnShow() override;
  void UpdateAmountText() override;

 private:
  Bound<InvenItemListItem> item{this, "item"};
  Bound<CostumeItem> costumeItem{this, "costumeItem"};
  TradeMode tradeMode = TradeMode::Buy;
  std::shared_ptr<InvenItemData> itemData;
  CostumePartData* costumeInfo = nullptr;
};

}  // namespace pt
