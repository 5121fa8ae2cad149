/*
 * Fills the rows for recipes and for owned decorations with looks, price and counts. Each row's
 * OnInit draws the shared looks first and then its own marks, and UpdateUI redraws only what may
 * change later. The count popup uses a craft row as well and adjusts it after Init.
 */
#include "inventory/atelier/DecoItemRow.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/rewards/RewardLooks.h"
#include "ui/localization/ImageData.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/DecoManager.h"

namespace pt {

REGISTER_COMPONENT(DecoRecipeItem);
REGISTER_COMPONENT(DecoCraftItem);
REGISTER_COMPONENT(DecoRecipeItemList);
REGISTER_COMPONENT(DecoCraftItemList);

void DecoItemRow::ShowLooks() {
  object().SetName(Data->name);
  decoItemThumbnail->SetSprite(Data->GetSprite());
  RewardLooks::ShowGrade(*grade, static_cast<Grade>(Data->GetGrade()));
  actionIcon.SetActive(Data->type == DecoItemType::action);
  decoItemName->SetKey("deco." + Data->name);
}

void DecoItemRow::UpdatePrice(bool canMake, int amount) {
  const ResourcePrices prices = canMake ? Data->GetCraftPrice() : Data->GetUnlockPrice();
  // Without a price, the row keeps the icon and number it had.
  if (prices.empty()) return Log::Error("<" + Data->name + "> price is empty!!!");
  const auto& [key, count] = prices.front();
  resourceIcon->SetSprite(ImageData::Get("Resource." + key));
  // The total for all copies: 3 copies at 20 each show 60.
  resourceText->SetText(Format("{0}", amount * count));
  priceObject.SetActive(true);
}

void DecoRecipeItem::OnInit() {
  ShowLooks();
  // Super-special recipes get no price here.
  if (Data->grade != GameData::SuperSpecial) UpdatePrice(DecoManager::CanMakeDeco(Data->name), 1);
  newBadge.SetActive(Data->isNew);
  UpdateUI();
}

void DecoRecipeItem::UpdateUI() { isDev.SetActive(!Data->isOpen); }

void DecoCraftItem::OnInit() {
  ShowLooks();
  // ShowMaxCountIf can only turn the mark on, so a row given another decoration has to clear it
  // here.
  haveMaxCount.SetActive(false);
  UpdatePrice(DecoManager::CanMakeDeco(Data->name), 1);
  UpdateUI();
}

void DecoCraftItem::UpdateUI() {
  // The owned count is left out while the count popup is open.
  ShowOwnedCount(!PopupManager::Instance()->IsDecoItemCountPopupOpen());
  isDev.SetActive(!Data->isOpen);
}

void DecoCraftItem::ShowOwnedCount(bool visible) {
  const int owned = PlayData::MyData().DecoData().GetTotalCount(*Data);
  // Nothing is shown for 0 owned, even when the count is asked for.
  ownedTextObject.SetActive(visible && owned > 0);
  ownedText->SetText(Format("x{0}", owned));
}

void DecoCraftItem::ShowMaxCountIf() {
  if (PlayData::MyData().DecoData().GetTotalCount(*Data) >= Data->maxCount) haveMaxCount.SetActive(true);
}

void DecoRecipeItemList::ShowList(const std::vector<DecoItem*>& items) {
  if (isSSRecipe) {
    // Marked before the rows are built, because they fetch their pictures while being set up. The
    // flag is set on the decorations themselves, not on the rows, and nothing here clears it.
    for (DecoItem* item : items) item->isSSRecipe = true;
  }
  ListUI::ShowList(items);
}

}  // namespace pt
