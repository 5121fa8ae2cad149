/*
 * Asks the player to confirm a purchase for money. Open creates the popup and hands straight over
 * to Show, which fills in the product's texts and picture and then passes the buy callback to the
 * inherited Confirm.
 */
#include "shop/store/StoreSheet.h"

#include "foundation/catalogue/ShopProductData.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/ShopManager.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(StoreSheet);

void StoreSheet::Open(const ShopProductData& product, const Action<>& onBuy) {
  PopupManager::Instance()->Create<StoreSheet>("shop/StoreSheet")->Show(product, onBuy);
}

void StoreSheet::Show(const ShopProductData& product, const Action<>& onBuy) {
  // ID "gems1" looks up "shopItem.gems1"; with no such text the name stays blank.
  const std::string nameKey = "shopItem." + product.ID;
  productNameText->SetText(Locale::IsExist(nameKey) ? Locale::Get(nameKey) : "");
  if (productImage) productImage->SetSprite(ImageData::Get(ShopProductData::IconKey(product.ID)));
  priceText->SetText(ShopManager::StorePriceLabel(product));
  Confirm({}, {}, {}, {}, onBuy);
}

}  // namespace pt
