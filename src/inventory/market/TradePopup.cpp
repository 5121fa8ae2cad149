/*
 * Lists the goods of one page, gathers chosen counts in a cart and settles that cart in one go. A
 * page is the pair itemMode and buySellMode: ShowTabMenu sets both, and the list, price and cart
 * methods read them. A tap on a listed item opens the count popup, whose answer arrives in
 * OnCountChosen, and each change to a cart is followed by RefreshCart. OnConfirm opens a last
 * dialog, after which Settle moves goods and currency, empties the cart, saves and redraws.
 */
#include "inventory/market/TradePopup.h"

#include "cat_screens/costumes/CostumeCategoryTabs.h"
#include "cat_screens/costumes/CostumeItemList.h"
#include "cats/CatManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "inventory/market/TradeConfirmPopup.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/QuestManager.h"
#include "shop/rewards/RewardLooks.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundComponents.h"
#include "ui/widgets/TabButton.h"

namespace pt {
namespace {

using Entry = std::shared_ptr<InvenItemData>;

bool IsCatItem(const InvenItemInfo& info) { return info.category == InvenItemCategory::CatItem; }

// The price depends on the item's grade and the direction, not on the item itself. A key the
// catalogue does not know costs 0, so such a line adds nothing to a total.
int UnitPrice(const std::string& key, TradeItemMode items, TradeMode mode) {
  if (items == TradeItemMode::Costume) {
    const CostumePartData* part = CostumeData::Instance().Find(key);
    return part ? GameData::GetCostumeTradePrice(part->costumeGrade, mode) : 0;
  }
  const InvenItemInfo* info = GameData::FindItem(key);
  return info ? GameData::GetCatItemTradePrice(info->grade, mode) : 0;
}

// A costume line shows the player's own entry when selling, and one that holds only the name when buying.
std::shared_ptr<InvenItemData> CostumeEntry(const CostumePartData& part, TradeMode mode) {
  if (mode == TradeMode::Sell) {
    if (auto owned = PlayData::FindCostumeItem(part.name)) return owned;
  }
  // Reached when buying, and also when selling a part for which the player has no entry. Only the
  // key is filled in; the cart line's own count says how many are traded.
  return std::make_shared<InvenItemData>(InvenItemData{.key = part.name});
}

bool HasResidentOfKind(const std::string& kindKey) { return PlayData::MyData().FindCat(kindKey) != nullptr; }

}  // namespace

REGISTER_COMPONENT(TradePopup);

void PopupManager::OpenTradePopup() {
  if (!SNGManager::IsMyData()) return;
  const auto popup = Create<TradePopup>("inventory/TradePopup");
  // The mode pair given here decides the first page: cat items, buying.
  popup->Show(TradeItemMode::CatItem, TradeMode::Buy);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
}

// The sign carries the direction, so the result can be added to the balance as it is. Lines of 3
// at 10 and 1 at 25 sum to 55, which gives -55 when buying and 55 when selling. An empty cart
// gives 0.
int TradePopup::CartTotal(const TradeCart& cart, TradeItemMode items, TradeMode mode) {
  int sum = 0;
  for (const auto& [key, line] : cart.Items()) sum += UnitPrice(key, items, mode) * line.count;
  return mode == TradeMode::Buy ? -sum : sum;
}

void TradePopup::OnCreate() {
  Popup::OnCreate();
  itemList->onClickItem.Add(this, &TradePopup::OnClickCatItem);
  cartList->onClickItem.Add(this, &TradePopup::OnClickCartCatItem);
  costumeNormalList->SetDisplayMode(DisplayMode::TradePopup);
  costumeCartList->SetDisplayMode(DisplayMode::TradePopup);
  costumeNormalList->onClickItem.Add(this, &TradePopup::OnClickCostume);
  costumeCartList->onClickItem.Add(this, &TradePopup::OnClickCartCostume);
  // The market has no sets.
  categoryTabs->Tab(CostumeCategoryTabs::SetButtonIndex)->SetActive(false);
  // The tab index is turned into a category here; ShowCostumeCategoryItems goes the other way when
  // it selects the tab.
  categoryTabs->onSelect.Add(
      this, [this](int index) { ShowCostumeCategoryItems(CostumeCategoryTabs::CategoryOf(index)); });
  confirmButton->onClick.Add(this, &TradePopup::OnConfirm);
  toggleCatButton->onClick.Add(this, &TradePopup::ToggleCat);
  // The cart is empty at first, so there is nothing to confirm until UpdateConfirmButton judges
  // otherwise.
  SetConfirmButtonInteractable(false);
  showCatObject.SetActive(false);

  // Builds the click handler for one direction. The direction is fixed when the handler is made,
  // but itemMode is read through this at the click, so switching between buying and selling stays
  // on the kind of goods shown.
  const auto direction = [this](TradeMode mode) {
    return [this, mode] {
      MainUI::PreventTouchUntil();
      ShowTabMenu(itemMode, mode);
    };
  };
  buyTab->onClick.Add(this, direction(TradeMode::Buy));
  sellTab->onClick.Add(this, direction(TradeMode::Sell));
  // The two kind tabs do the reverse of the direction tabs: they set the kind and keep the current
  // direction.
  catItemTab->onClick.Add(this, [this] {
    MainUI::PreventTouchUntil();
    ShowTabMenu(TradeItemMode::CatItem, buySellMode);
  });
  costumeTab->onClick.Add(this, [this] {
    MainUI::PreventTouchUntil();
    ShowTabMenu(TradeItemMode::Costume, buySellMode);
  });
}

void TradePopup::Show(TradeItemMode shownItems, TradeMode shownDirection) {
  Popup::Show();
  ShowTabMenu(shownItems, shownDirection);
}

// Each pair of modes has its own cart. The reference can be changed although the method is const,
// because the constness covers the shared pointers and not the carts they point to. The result
// depends on the modes at the time of the call, so it must be fetched anew after a page change.
TradeCart& TradePopup::CurrentCart() const {
  const bool buying = buySellMode == TradeMode::Buy;
  if (itemMode == TradeItemMode::Costume) return buying ? *cartBuyCostumeDatas : *cartSellCostumeDatas;
  return buying ? *cartBuyItemDatas : *cartSellItemDatas;
}

void TradePopup::ShowTabMenu(TradeItemMode shownItems, TradeMode shownDirection) {
  // Both modes are set before anything else, since everything called below picks its list, cart
  // and currency by them. The carts are left as they are, so a page shown again still has its
  // earlier choices.
  itemMode = shownItems;
  buySellMode = shownDirection;
  catItemTab->Select(itemMode == TradeItemMode::CatItem);
  costumeTab->Select(itemMode == TradeItemMode::Costume);
  buyTab->Select(buySellMode == TradeMode::Buy);
  sellTab->Select(buySellMode == TradeMode::Sell);
  const bool costumes = itemMode == TradeItemMode::Costume;
  inventoryView.SetActive(!costumes);
  costumeContent.SetActive(costumes);
  cartItemsView.SetActive(!costumes);
  cartCostumesView.SetActive(costumes);
  // A costume page starts over with all categories on every page change, whichever category was
  // shown before.
  costumes ? ShowCostumeCategoryItems(CostumeCategory::All) : UpdateItemList();
  UpdateResource();
  RefreshCart();
}

void TradePopup::RefreshCart() {
  // The price comes first because UpdateConfirmButton compares cartPriceTotal with the balance;
  // the other way round it would judge the cart's previous total.
  UpdateCartPrice();
  UpdateConfirmButton();
  UpdateCartList();
  ShowCountsLeft();
}

// While selling, a row counts what is left once the cart's share is put aside.
void TradePopup::ShowCountsLeft() {
  if (buySellMode != TradeMode::Sell || itemMode != TradeItemMode::CatItem) return;
  for (const Ref<InvenItemListItem>& row : itemList->GetList()) {
    // With 10 owned and 4 in the cart the row shows 6. An item without a cart line shows its full
    // holding. Only the text changes; the holding itself is reduced in Settle.
    const TradeCartLine* inCart = cartSellItemDatas->Items().Find(row->Data->key);
    row->SetCountText(row->Data->value - (inCart ? inCart->count : 0));
  }
}

void TradePopup::UpdateItemList() {
  const bool selling = buySellMode == TradeMode::Sell;
  modeText->SetKey(selling ? "ui.tradePopup.subTitle.inventory" : "ui.tradePopup.subTitle.itemList");
  cartModeText->SetKey(selling ? "ui.tradePopup.subTitle.sellBasket" : "ui.tradePopup.subTitle.buyBasket");
  std::vector<Entry> rows;
  // The catalogue sets the order of rows in both directions. Buying offers every cat item in it,
  // each as a new entry with just a key; selling keeps the player's own entries, so that a row's
  // value is the real holding.
  for (const InvenItemInfo* info : GameData::Instance().AllInvenItems()) {
    if (!IsCatItem(*info)) continue;
    if (!selling) {
      rows.push_back(std::make_shared<InvenItemData>(InvenItemData{.key = info->name}));
      continue;
    }
    const Entry owned = PlayData::FindInvenItem(info->name);
    // Used up and hidden entries are left out of the selling page.
    if (owned && owned->value > 0 && !owned->isHidden) rows.push_back(owned);
  }
  itemList->ShowCountText(selling);
  itemList->ShowList(rows);
  thereIsNoItemText.SetActive(rows.empty());
  for (const Ref<InvenItemListItem>& row : itemList->GetList()) {
    // By their items, so that a script can find them.
    row->object().SetName(row->Data->key);
    row->ShowFavoriteCat(showCat);
    row->ShowTradePrice(true, buySellMode);
  }
  // The rows were just refilled, so the cart's share has to be taken off their counts again.
  ShowCountsLeft();
}

void TradePopup::ShowCostumeCategoryItems(CostumeCategory category) {
  // None has no tab to select, so it is turned away before its value is used as an index.
  if (category == CostumeCategory::None) return Log::Error("wrong category!");
  categoryTabs->Select(static_cast<int>(category));
  UpdateCostumeList(category);
}

void TradePopup::UpdateCostumeList(CostumeCategory category) {
  const bool selling = buySellMode == TradeMode::Sell;
  modeText->SetKey(selling ? "ui.tradePopup.subTitle.inventory" : "ui.tradePopup.subTitle.itemList");
  cartModeText->SetKey(selling ? "ui.tradePopup.subTitle.sellBasket" : "ui.tradePopup.subTitle.buyBasket");
  costumeNormalList->SetTradeMode(buySellMode);
  std::vector<CostumePartData*> parts;
  // Buying is limited to parts marked Exchange in the catalogue. Selling ignores that mark and
  // takes any part the player owns at least one of and has not hidden.
  for (CostumePartData* part : CostumeData::Instance().All()) {
    if (category != CostumeCategory::All && part->category != category) continue;
    if (!selling) {
      if (part->getCategory == CostumeBookCategory::Exchange) parts.push_back(part);
      continue;
    }
    const auto owned = PlayData::FindCostumeItem(part->name);
    if (owned && owned->value >= 1 && !owned->isHidden) parts.push_back(part);
  }
  costumeNormalList->ShowList(parts);
  thereIsNoCostumeText.SetActive(parts.empty());
  for (const Ref<CostumeItem>& cell : costumeNormalList->GetList()) {
    cell->object().SetName(cell->Data->name);
    cell->ShowCountText(selling);
    cell->ShowTradePrice(true, buySellMode);
  }
}

void TradePopup::UpdateResource() {
  const bool costumes = itemMode == TradeItemMode::Costume;
  // Costumes are traded for skein and cat items for catnip; the same choice is made for the
  // balance below and again in UpdateConfirmButton and Settle.
  const std::string sprite = costumes ? "Resource.skein" : "Resource.catnip";
  resourceImage->SetSprite(ImageData::Get(sprite));
  // Selling pays in the same.
  sellIcon->SetSprite(ImageData::Get(sprite));
  resourceText->SetText(
      Numbers::Count(costumes ? PlayData::SkeinData()->value : PlayData::CatnipData()->value));
  cartResourceImage->SetSprite(ImageData::Get(sprite));
}

void TradePopup::UpdateCartPrice() {
  cartPriceTotal = CartTotal(CurrentCart(), itemMode, buySellMode);
  cartPriceTotalText->SetText(Format("{0}", cartPriceTotal));
}

void TradePopup::UpdateConfirmButton() {
  const bool hasLines = !CurrentCart().empty();
  // A buying total is negative, so the minus sign turns it into the amount needed: a total of -55
  // asks whether the player has 55. Selling costs nothing and skips the balance.
  const bool affordable = buySellMode == TradeMode::Sell ||
                          (itemMode == TradeItemMode::Costume ? PlayData::HaveSkein(-cartPriceTotal)
                                                              : PlayData::HaveCatnip(-cartPriceTotal));
  SetConfirmButtonInteractable(hasLines && affordable);
}

void TradePopup::UpdateCartList() {
  const bool selling = buySellMode == TradeMode::Sell;
  const TradeCart& cart = CurrentCart();
  std::vector<Entry> rows;
  std::vector<int> counts;
  // The two vectors are filled in the same pass, so a count stands at the same position as its
  // row. SetCountText gets the counts after ShowList and depends on that shared order.
  for (const auto& [key, line] : cart.Items()) {
    rows.push_back(line.item);
    counts.push_back(line.count);
  }
  selectCartItemText.SetActive(cart.empty());
  if (itemMode == TradeItemMode::Costume) {
    selectCartItemLabel->SetKey(selling ? "ui.popup.inventory.selectSellCostume"
                                        : "ui.popup.inventory.selectBuyItem");
    std::vector<CostumePartData*> parts;
    // The cells need catalogue parts and not inventory entries, so each part is looked up by its
    // key. The cart is walked in the same order as above, which keeps the counts in step.
    for (const auto& [key, line] : cart.Items()) parts.push_back(CostumeData::Instance().Find(key));
    costumeCartList->SetTradeMode(buySellMode);
    costumeCartList->ShowList(parts);
    costumeCartList->SetCountText(counts);
    for (const Ref<CostumeItem>& cell : costumeCartList->GetList()) cell->ShowTradePrice(true, buySellMode);
    return;
  }
  cartList->ShowList(rows);
  cartList->SetCountText(counts);
  selectCartItemLabel->SetKey(selling ? "ui.popup.inventory.selectSellItem"
                                      : "ui.popup.inventory.selectBuyItem");
  for (const Ref<InvenItemListItem>& row : cartList->GetList()) {
    row->ShowFavoriteCat(showCat);
    row->ShowTradePrice(true, buySellMode);
  }
}

void TradePopup::OnClickCatItem(Ref<InvenItemListItem> row) {
  const Entry item = row->Data;
  // Whether an item may be traded hangs on the cat that loves it. Without such a cat the item
  // cannot be judged, so the tap ends in the log.
  const CatBaseData* kind = RewardLooks::CatThatLoves(item->key);
  if (!kind) return Log::Error("catData not found: " + item->key);
  PopupManager& popups = *PopupManager::Instance();
  // An item loved by a quest cat cannot be sold while no cat of that kind is found in the player's
  // data.
  if (buySellMode == TradeMode::Sell && kind->isQuest && !HasResidentOfKind(kind->key)) {
    popups.Alert(Locale::Get("ui.popup.title.check"), Locale::Get("ui.popup.error.catnotinvited"));
    return;
  }
  // A kind marked isNotTrade blocks buying only until such a cat is resident.
  if (buySellMode == TradeMode::Buy && kind->isNotTrade &&
      !CatManager::Instance()->FindResidentCat(kind->key)) {
    popups.Alert(Locale::Get("ui.popup.title.check"), Locale::Get("ui.popup.notTradeYet"));
    return;
  }
  // The callback holds the entry and not the row, so the entry stays alive even if the list is
  // refilled before the player answers.
  popups.OpenTradeItemCountPopup(item, buySellMode,
                                 {this, [this, item](int count) { OnCountChosen(item, count); }});
}

void TradePopup::OnCountChosen(std::shared_ptr<InvenItemData> item, int count) {
  CurrentCart().Set(std::move(item), count);
  RefreshCart();
}

void TradePopup::OnClickCartCatItem(Ref<InvenItemListItem> row) {
  // A tap in the cart takes out the whole line, whatever its count.
  CurrentCart().Remove(row->Data->key);
  RefreshCart();
}

void TradePopup::OnClickCostume(Ref<CostumeItem> cell) {
  // The cart stores inventory entries while a costume cell holds a catalogue part, so an entry is
  // prepared here. Its key is the part's name, the same name OnClickCartCostume removes by.
  const auto entry = CostumeEntry(*cell->Data, buySellMode);
  PopupManager::Instance()->OpenTradeItemCountPopup(
      *cell->Data, buySellMode, {this, [this, entry](int count) { OnCountChosen(entry, count); }});
}

void TradePopup::OnClickCartCostume(Ref<CostumeItem> cell) {
  CurrentCart().Remove(cell->Data->name);
  RefreshCart();
}

void TradePopup::ToggleCat() {
  MainUI::PreventTouchUntil();
  showCat = !showCat;
  showCatObject.SetActive(showCat);
  // The rows are changed in place, which spares refilling the list. Lists filled later read
  // showCat themselves.
  for (const Ref<InvenItemListItem>& row : itemList->GetList()) row->ShowFavoriteCat(showCat);
}

void TradePopup::OnConfirm() {
  MainUI::PreventTouchUntil();
  const bool costumes = itemMode == TradeItemMode::Costume;
  // The dialog gets the buying and the selling cart of the current kind, along with the mode that
  // tells which one counts. Nothing is traded until it reports back, and if it does not open
  // nothing further happens.
  const Ref<TradeConfirmPopup> dialog = PopupManager::Instance()->OpenTradeConfirmPopup(
      itemMode, buySellMode, costumes ? cartBuyCostumeDatas : cartBuyItemDatas,
      costumes ? cartSellCostumeDatas : cartSellItemDatas, cartPriceTotal);
  if (dialog) dialog->onConfirm.Add(this, &TradePopup::Settle);
}

// The balance is tested again here: it may have changed since the button was last judged.
void TradePopup::Settle() {
  PopupManager& popups = *PopupManager::Instance();
  // The dialog goes first, before either the alert or the rewards are shown.
  if (popups.CurrentTradeConfirmPopup) popups.CurrentTradeConfirmPopup->Close();
  const bool buying = buySellMode == TradeMode::Buy;
  const bool costumes = itemMode == TradeItemMode::Costume;
  // Turning back here leaves the cart and its total untouched, so the player can take lines out
  // and confirm again.
  if (buying && !(costumes ? PlayData::HaveSkein(-cartPriceTotal) : PlayData::HaveCatnip(-cartPriceTotal))) {
    popups.Alert(Locale::Get("ui.popup.error.title"),
                 Locale::Get(costumes ? "ui.popup.error.noskein" : "ui.popup.error.nocatnip"));
    return;
  }
  TradeCart& cart = CurrentCart();
  for (const auto& [key, line] : cart.Items()) {
    // Goods move against the currency: buying 3 adds 3 to the holding, selling 3 adds -3.
    const int change = buying ? line.count : -line.count;
    if (costumes) {
      PlayData::AddCostumeItem(key, change, buying ? "tradebuy" : "tradesell");
    } else {
      PlayData::AddInvenItem(key, change);
    }
  }
  // The total already has its sign, so one addition serves both directions: -55 spends, 55 pays
  // out.
  costumes ? PlayData::AddSkein(cartPriceTotal) : PlayData::AddCatnip(cartPriceTotal);
  QuestManager::Instance()->onTrade();

  // Only shown: everything has been granted above.
  const auto shown = std::make_shared<RewardBoxData>();
  // A purchase shows the goods line by line, a sale the currency earned. Both read the cart or its
  // total, so this has to come before they are reset below.
  if (buying) {
    for (const auto& [key, line] : cart.Items())
      costumes ? shown->AddCostumeItem(key, line.count) : shown->AddInvenItem(key, line.count);
  } else {
    shown->AddInvenItem(costumes ? GameData::skein : GameData::catnip, cartPriceTotal);
  }
  popups.ShowRewards(shown);

  // Emptied before the save and the redraw, so that the same cart cannot be settled a second time.
  cartPriceTotal = 0;
  cart.Clear();
  PlayData::SaveToDisk();
  // Holdings have changed, so the list is rebuilt first; RefreshCart then works on the new rows,
  // and UpdateResource shows the new balance. Costumes go back to all categories.
  costumes ? ShowCostumeCategoryItems(CostumeCategory::All) : UpdateItemList();
  RefreshCart();
  UpdateResource();
}

void TradePopup::SetConfirmButtonInteractable(bool interactable) {
  confirmButton->SetInteractable(interactable);
  // The click animation follows the button's state, so a disabled button does not play it. A
  // button without the component is fine.
  if (const auto fx = confirmButton->object().GetComponent<PlayClickFx>()) fx->showAnimation = interactable;
}

}  // namespace pt
