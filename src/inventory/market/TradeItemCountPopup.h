#pragma once

// Asks how many of one cat item or costume part go into the market's cart. When selling, no more than the
// player holds.

#include <memory>

#include "foundation/catalogue/ItemRows.h"
#include "foundation/save/InvenItemData.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class CostumeItem;
class InvenItemListItem;
struct CostumePartData;

class TradeItemCountPopup : public ConfirmPopup {
 public:
  static constexpr int DefaultMax = 99;

  // Receives the count when the player confirms.
  Action<int> onConfirmWithCount;

  void Show(std::shared_ptr<InvenItemData> item, TradeMode mode);
  void Show(CostumePartData& part, TradeMode mode);
  void AddAmount(int value);
  int Amount() const { return amount; }
  int Max() const { return max; }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void UpdateAmountText();

  Bound<InvenItemListItem> item{this, "item"};
  Bound<CostumeItem> costumeItem{this, "costumeItem"};
  Bound<Button> minus1Button{this, "minus1Button"};
  Bound<Button> minus10Button{this, "minus10Button"};
  Bound<Button> plus1Button{this, "plus1Button"};
  Bound<Button> plus10Button{this, "plus10Button"};
  Bound<Text> amountText{this, "amountText"};
  TradeMode tradeMode = TradeMode::Buy;
  std::shared_ptr<InvenItemData> itemData;
  CostumePartData* costumeInfo = nullptr;
  int amount = 1;
  int max = DefaultMax;
};

}  // namespace pt
