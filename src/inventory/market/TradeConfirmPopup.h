#pragma once

// Shows the cart about to be settled at the market, with its total, and asks to go ahead. It shows the
// market's own carts, not copies.

#include <memory>

#include "foundation/catalogue/ItemRows.h"
#include "inventory/market/TradeCart.h"
#include "platform/ui/Image.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class CostumeItemList;
class InvenItemList;

class TradeConfirmPopup : public ConfirmPopup {
 public:
  void Show(TradeItemMode items, TradeMode mode, std::shared_ptr<TradeCart> buy,
            std::shared_ptr<TradeCart> sell, int total);

 protected:
  void OnShow() override;

 private:
  Bound<InvenItemList> itemList{this, "itemList"};
  Bound<SceneObject> itemView{this, "itemView"};
  Bound<CostumeItemList> costumeList{this, "costumeList"};
  Bound<SceneObject> costumeView{this, "costumeView"};
  Bound<Text> priceText{this, "priceText"};
  Bound<Image> priceImage{this, "priceImage"};
  TradeItemMode itemMode = TradeItemMode::CatItem;
  TradeMode tradeMode = TradeMode::Buy;
  int totalPrice = 0;
  std::shared_ptr<TradeCart> buyItems = std::make_shared<TradeCart>();
  std::shared_ptr<TradeCart> sellItems = std::make_shared<TradeCart>();
};

}  // namespace pt
