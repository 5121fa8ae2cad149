/*
 * Draws one item from its key: the player's entry gives the count, the catalogue row gives grade,
 * thumbnail and price. OnInit looks both up and UpdateUI puts the row into its default state. The
 * list's owner may then add a selection outline, a trade price or the cat that favours the item.
 */
#include "inventory/items/InvenItemListItem.h"

#include "cats/CatManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "shop/rewards/RewardLooks.h"
#include "ui/localization/ImageData.h"

namespace pt {

REGISTER_COMPONENT(InvenItemListItem);

void InvenItemListItem::OnBuilt() {
  ListItemRenderer::OnBuilt();
  ShowTradePrice(false, TradeMode::Buy);
  favoriteCatView.SetActive(showFavoriteCat);
}

void InvenItemListItem::OnInit() {
  // Looked up by key, so a datum that holds only a key still shows the number owned.
  invenItem = PlayData::FindInvenItem(Data->key);
  if (!invenItem && Runtime::IsDebugBuild()) Log::Warning("Cannot find invenItem with key: " + Data->key);
  itemInfo = GameData::FindItem(Data->key);
  const bool hasGrade = itemInfo && itemInfo->grade != Grade::None;
  RewardLooks::ShowGrade(*grade, hasGrade ? std::optional(itemInfo->grade) : std::nullopt);
  rarityOutline->SetColor(ImageData::GetGradeColor(hasGrade ? itemInfo->grade : Grade::Normal));
  itemThumbnail->SetSprite(itemInfo ? itemInfo->Thumbnail() : ImageData::Get("CatItem." + Data->key));
  itemName->SetKey("CatItem." + Data->key);
  UpdateUI();
}

void InvenItemListItem::UpdateUI() {
  if (itemInfo) {
    isDev.SetActive(!itemInfo->isOpen);
  } else if (Data->key != GameData::gem) {
    // Gift lists show gems beside the items, with an icon and a name of their own but no row in the
    // catalogue.
    Log::Error("item " + Data->key + " is null!");
  }
  // A list may show the count again, and it must not be that of the row's last item.
  SetCountText(invenItem ? invenItem->value : 0);
  // Must follow SetCountText, which turns the text on; here it goes off again for an item without
  // an entry.
  ShowCountText(invenItem != nullptr);
  ShowDefaultInfo();
}

void InvenItemListItem::OnClickButton() {
  Log::Warning("ListItem OnClickButton: ");
  ListItemRenderer::OnClickButton();
}

void InvenItemListItem::SetCountText(int amount) {
  ShowCountText(true);
  countText->SetText(Format("x {0}", amount));
}

void InvenItemListItem::ShowInfoAll(bool visible) {
  count.SetActive(visible);
  grade.SetActive(visible);
  selectedOutline.SetActive(visible);
}

void InvenItemListItem::ShowDefaultInfo() {
  ShowInfoAll(true);
  // ShowInfoAll switches the outline on with the rest, so it is taken off afterwards.
  selectedOutline.SetActive(false);
}

void InvenItemListItem::Select(bool isSelected) {
  IsSelected = isSelected;
  selectedOutline.SetActive(isSelected);
}

void InvenItemListItem::ShowTradePrice(bool enabled, TradeMode tradeMode) {
  tradePriceView.SetActive(enabled);
  // Cleared before the early return, so a mark from an earlier call does not linger.
  cannotTrade.SetActive(false);
  if (!enabled || !itemInfo) return;
  tradePriceText->SetText(ToText(GameData::GetCatItemTradePrice(itemInfo->grade, tradeMode)));
  if (tradeMode != TradeMode::Buy) return;
  const CatBaseData* kind = RewardLooks::CatThatLoves(Data->key);
  // Marks the item when the cat that loves it is a kind not open to trade and does not live here
  // yet. Once that cat is resident, the mark stays off.
  cannotTrade.SetActive(kind && kind->isNotTrade && !CatManager::Instance()->FindResidentCat(kind->key));
}

void InvenItemListItem::ShowFavoriteCat(bool enabled) {
  // Remembered because OnBuilt sets the view from this flag.
  showFavoriteCat = enabled;
  favoriteCatView.SetActive(enabled);
  const CatBaseData* kind = CatBaseData::GetCatKeyByItem(Data->key);
  if (!kind) return Log::Error("favorite cat is null!");
  favoriteCatImage->SetSprite(ImageData::Get("Cat." + kind->key));
  const auto resident = PlayData::Data().FindCat(kind->key);
  // The intimacy icon needs a grade from the save, so it is hidden for a cat that the save does
  // not hold.
  residenceCatIntimacyIcon.SetActive(resident != nullptr);
  if (resident)
    residenceCatIntimacyIcon->SetSprite(ImageData::Get(Format("IntimacyGrade.{0}", resident->grade)));
}

}  // namespace pt
