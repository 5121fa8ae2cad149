/*
 * Shows one of the market's two carts with the total that the caller worked out. Show stores the
 * modes, carts and price before the popup opens, and OnShow picks the cart by direction and the
 * list by kind of goods. It settles nothing here: the popup only displays the carts.
 */
#include "inventory/market/TradeConfirmPopup.h"

#include "cat_screens/costumes/CostumeItemList.h"
#include "foundation/catalogue/CostumeData.h"
#include "inventory/items/InvenItemList.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(TradeConfirmPopup);

Ref<TradeConfirmPopup> PopupManager::OpenTradeConfirmPopup(TradeItemMode items, TradeMode mode,
                                                           std::shared_ptr<TradeCart> buy,
                                                           std::shared_ptr<TradeCart> sell, int total) {
  // Null when the data in play is not the player's own, so callers must test the result.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<TradeConfirmPopup>("inventory/TradeConfirmPopup");
  popup->Show(items, mode, std::move(buy), std::move(sell), total);
  Track(CurrentTradeConfirmPopup, popup);
  return popup;
}

void TradeConfirmPopup::Show(TradeItemMode items, TradeMode mode, std::shared_ptr<TradeCart> buy,
                             std::shared_ptr<TradeCart> sell, int total) {
  itemMode = items;
  tradeMode = mode;
  buyItems = std::move(buy);
  sellItems = std::move(sell);
  totalPrice = total;
  Popup::Show();
}

void TradeConfirmPopup::OnShow() {
  const bool selling = tradeMode == TradeMode::Sell;
  priceText->SetText(Format("{0}", totalPrice));
  priceImage->SetSprite(
      ImageData::Get(itemMode == TradeItemMode::Costume ? "Resource.skein" : "Resource.catnip"));
  std::vector<std::shared_ptr<InvenItemData>> rows;
  std::vector<int> counts;
  // Rows and counts come from one pass, so equal positions mean the same item, as SetCountText
  // needs.
  for (const auto& [key, line] : (selling ? sellItems : buyItems)->Items()) {
    rows.push_back(line.item);
    counts.push_back(line.count);
  }
  const bool costumes = itemMode == TradeItemMode::Costume;
  itemView.SetActive(!costumes);
  costumeView.SetActive(costumes);
  if (costumes) {
    std::vector<CostumePartData*> parts;
    // One part is pushed for each row; leaving one out would shift the later counts onto the wrong
    // cells.
    for (const auto& row : rows) parts.push_back(CostumeData::Instance().Find(row->key));
    costumeList->SetDisplayMode(DisplayMode::TradePopup);
    costumeList->SetTradeMode(tradeMode);
    costumeList->ShowList(parts);
    costumeList->SetCountText(counts);
  } else {
    itemList->ShowList(rows);
    // Written after ShowList, whose rows start with the number owned: with 12 owned and 3 in the
    // cart, the row ends at x 3.
    itemList->SetCountText(counts);
  }
  SetTitle(Locale::Get(selling ? "ui.tradePopup.tab.sell" : "ui.tradePopup.tab.buy"));
  SetMessage(Locale::Get(selling ? "ui.TradeConfirmPopup.sell" : "ui.TradeConfirmPopup.buy"));
}

}  // namespace pt
