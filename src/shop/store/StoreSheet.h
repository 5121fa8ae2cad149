#pragma once

// The store's question before a product for money is granted: what it is, what it costs, and that nothing is
// really charged in this game. Buy grants it; Cancel and the close button leave everything as it was.

#include "platform/ui/Image.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

struct ShopProductData;

class StoreSheet : public ConfirmPopup {
 public:
  // Opens the sheet for a product for money. Buy runs `onBuy`.
  static void Open(const ShopProductData& product, const Action<>& onBuy);
  void Show(const ShopProductData& product, const Action<>& onBuy);

 private:
  Bound<Image> productImage{this, "productImage", Need::Optional};
  Bound<Text> productNameText{this, "productNameText"};
  Bound<Text> priceText{this, "priceText"};
};

}  // namespace pt
