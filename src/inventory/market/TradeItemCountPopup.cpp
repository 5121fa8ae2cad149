/*
 * Lets the player pick a count for one item or one costume part and hands it to the caller's
 * action. The opener subscribes that action, then Show stores the goods and the trade direction,
 * and OnShow fills whichever of the two views has data behind it. The count and its limit, amount
 * and max, come from CountPopup.
 */
#include "inventory/market/TradeItemCountPopup.h"

#include <algorithm>

#include "cat_screens/costumes/CostumeItem.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "inventory/items/InvenItemListItem.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(TradeItemCountPopup);

Ref<TradeItemCountPopup> PopupManager::OpenTradeItemCountPopup(std::shared_ptr<InvenItemData> item,
                                                               TradeMode mode, const Action<int>& onCount) {
  // Null comes back when IsMyData fails, so a caller must test the result before using it.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<TradeItemCountPopup>("inventory/TradeItemCountPopup");
  popup->onConfirmWithCount.Add(onCount);
  popup->Show(std::move(item), mode);
  return popup;
}

Ref<TradeItemCountPopup> PopupManager::OpenTradeItemCountPopup(CostumePartData& part, TradeMode mode,
                                                               const Action<int>& onCount) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<TradeItemCountPopup>("inventory/TradeItemCountPopup");
  popup->onConfirmWithCount.Add(onCount);
  popup->Show(part, mode);
  return popup;
}

void TradeItemCountPopup::Show(std::shared_ptr<InvenItemData> shown, TradeMode mode) {
  // OnShow reads these fields, so they are filled before the base Show runs.
  itemData = std::move(shown);
  tradeMode = mode;
  Popup::Show();
}

void TradeItemCountPopup::Show(CostumePartData& part, TradeMode mode) {
  // Only the address is kept: the part must outlive the popup.
  costumeInfo = &part;
  tradeMode = mode;
  Popup::Show();
}

void TradeItemCountPopup::OnShow() {
  const bool selling = tradeMode == TradeMode::Sell;
  SetTitle(Locale::Get(selling ? "ui.tradePopup.tab.sell" : "ui.tradePopup.tab.buy"));
  item.SetActive(itemData != nullptr);
  costumeItem.SetActive(costumeInfo != nullptr);
  if (itemData) {
    item->Init(itemData);
    item->ShowTradePrice(true, tradeMode);
    // Selling caps the count at the whole holding, so owning 7 gives a max of 7 whatever already
    // lies in the cart. Buying leaves the inherited max alone.
    if (selling) max = itemData->value;
  }
  if (costumeInfo) {
    costumeItem->SetMode(DisplayMode::TradePopup);
    costumeItem->SetTradeMode(tradeMode);
    costumeItem->Init(costumeInfo);
    costumeItem->ShowTradePrice(true, tradeMode);
    if (selling) {
      const auto owned = PlayData::FindCostumeItem(costumeInfo->name);
      if (owned) {
        max = owned->value;
      } else {
        Log::Error("invenItemData " + costumeInfo->name + " not found!");
      }
    }
  }
  UpdateAmountText();
  // The lambda reads amount when the player confirms, not now, so it passes on the count as last
  // changed.
  onConfirm.Add(this, [this] { onConfirmWithCount(amount); });
}

void TradeItemCountPopup::UpdateAmountText() { amountText->SetText(Format("x{0}", amount)); }

}  // namespace pt
