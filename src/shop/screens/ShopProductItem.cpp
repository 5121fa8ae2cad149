/*
 * Fills each shop cell from its product row and keeps it in step with what the player may take
 * now. InitShopProductItem does the shared part: it looks up the reward, then sets the picture,
 * title and price. The OnInit of each kind calls it and adds its own texts, badges or timers. A
 * lucky box also chooses what its press does, and rebuilds that choice on each Refresh. A package
 * builds its reward row from the rewardData found by the shared step, so that step has to succeed
 * first.
 */
#include "shop/screens/ShopProductItem.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "shop/ShopManager.h"
#include "shop/rewards/RewardItem.h"
#include "shop/screens/ShopEventItems.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CooldownTimer.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

namespace {

// The tutorial points at the lucky boxes by these names.
std::string CellName(const std::string& productId) {
  // The three known boxes get fixed names wherever they stand in the list. Another box carries its
  // own ID, so "abc" becomes "luckyBoxItem (abc)". Each result starts with "luckyBoxItem", the
  // prefix that InitShopProductItem tests before it renames a cell.
  if (productId == ShopManager::FreeLuckyBoxId) return "luckyBoxItem";
  if (productId == ShopManager::LuckyBoxId) return "luckyBoxItem (1)";
  if (productId == ShopManager::CostumeBoxId) return "luckyBoxItem (2)";
  return "luckyBoxItem (" + productId + ")";
}

// False as well when no TutorialManager exists, so callers need no check of their own.
bool IsShopLesson() {
  const Ref<TutorialManager> tutorial = TutorialManager::Find();
  return tutorial && tutorial->currentMiniTutorial == MiniTutorial::Shop;
}

}  // namespace

REGISTER_COMPONENT(ShopProductItem);
REGISTER_COMPONENT(ShopLuckyBoxItem);
REGISTER_COMPONENT(ShopPackageItem);
REGISTER_COMPONENT(GemItem);
REGISTER_COMPONENT(ShopProductList);

void ShopProductItem::SetButtonInteractable(bool enabled) { button->SetInteractable(enabled); }

// Hooked up once per cell, not in OnInit, which fills the cell from its product.
void ShopProductItem::OnCreate() { button->onClick.Add(this, &ShopProductItem::OnClickButton); }

void ShopProductItem::OnInit() { InitShopProductItem(); }

// On false the picture, title and price keep what they showed before, and rewardData is null. A
// caller that goes on to read rewardData must check the result.
bool ShopProductItem::InitShopProductItem() {
  // A cell goes by its product, so that a lesson or a script can find it.
  if (nameByProduct && !object().name().starts_with("luckyBoxItem")) object().SetName(Data->ID);
  rewardData = RewardBoxData::Find(Data->ID);
  // The reward table comes first; the "rotation_" mark counts just for a product with no row
  // there. Such a set carries its reward on the product itself, and that may be null too, hence
  // the second test below.
  const bool rotation = !rewardData && Strings::Contains(Data->ID, "rotation_");
  if (rotation) rewardData = Data->costumeRotationReward;
  if (!rewardData) {
    Log::Warning("ShopProductItem.OnInit(): rewardData is null! " + Data->ID);
    return false;
  }
  if (GameData::Instance().debugShop) Log::Warning("ShopProductItem: " + Data->ID);
  productThumbnail->SetSprite(ImageData::Get(ShopProductData::IconKey(Data->ID)));
  if (rotation) {
    // One of this week's sets: named by its set, and priced as its screen sells it.
    const std::string setName = Strings::Replace(Data->ID, "rotation_", "");
    // The prefix is cut off to get the set's key: "rotation_abc" gives "costume.set.abc".
    if (productTitleText) productTitleText->SetKey("costume.set." + setName);
    if (priceText) ShopManager::Instance()->UpdatePriceText(*Data, *priceText, 1);
    if (priceImage) priceImage.SetActive(false);
    return true;
  }
  // The title goes by the reward's ID, while the picture above goes by the product's.
  if (productTitleText) productTitleText->SetKey("shopItem." + rewardData->ID);
  if (priceText) {
    // What is granted without a charge says only "Free".
    if (priceImage) {
      // A cash price is written as text with its own currency, so the icon shows for the other
      // currencies only.
      priceImage.SetActive(Data->currency != CurrencyType::Cash);
      priceImage->SetSprite(ImageData::Get("Price." + EnumName(Data->currency)));
    }
    ShopManager::Instance()->UpdatePriceText(*Data, *priceText, 1);
  }
  return true;
}

void ShopLuckyBoxItem::OnInit() {
  // The name has to be set before InitShopProductItem, which would otherwise rename the cell to
  // its product ID and break the lookup by name.
  object().SetName(CellName(Data->ID));
  if (InitShopProductItem() && descText) descText->SetKey("shopItem." + Data->ID + ".description");
  Refresh();
}

void ShopLuckyBoxItem::Refresh() {
  // Everything is reset first, because Refresh runs again on a cell already in use. A branch below
  // that sets no action therefore leaves a box that does nothing when pressed.
  onClick.Clear();
  cooldown.SetActive(false);
  freeGachaSceneObject.SetActive(false);
  if (!Data) return;
  priceRow.SetActive(Data->ID != ShopManager::FreeLuckyBoxId);
  if (Data->ID == ShopManager::FreeLuckyBoxId) {
    // The free box has two faces: a draw on offer with DrawForFree as its press, or a countdown
    // with no press at all.
    PlayData::CanGetFreeReward() ? OfferFreeDraw() : ShowCooldown();
  } else if (Data->ID == ShopManager::LuckyBoxId) {
    // While the quest gives the first draw, the tile says so, as the box's own screen does.
    if (priceText) {
      const bool free = ShopManager::IsTutorialFreeGacha(*Data, 1);
      if (priceImage) priceImage.SetActive(!free);
      // Only the price text changes here. The press still opens the box's own screen, free draw or
      // not.
      free ? priceText->SetText(Locale::Get("ui.btn.free"))
           : ShopManager::Instance()->UpdatePriceText(*Data, *priceText, 1);
    }
    onClick = Unowned{[] {
      MainUI::PreventTouchUntil(10);
      PopupManager::Instance()->OpenShopLuckyBoxPopup();
    }};
  } else if (Data->ID == ShopManager::CostumeBoxId) {
    // The shop's lesson is about the other box.
    if (IsShopLesson()) return;
    onClick = Unowned{[] {
      MainUI::PreventTouchUntil(10);
      PopupManager::Instance()->OpenShopCostumeBoxPopup();
    }};
  } else if (!IsShopLesson()) {
    // In the lesson an unknown box is passed over without a warning.
    Log::Warning("cannot find ShopProduct Data ID: " + Data->ID);
  }
}

void ShopLuckyBoxItem::OfferFreeDraw() {
  freeGachaSceneObject.SetActive(true);
  freeGachaText->SetKey("ui.btn.free");
  onClick.Set(this, &ShopLuckyBoxItem::DrawForFree);
}

// The connection is tested before any dialog opens. A player with an ad ticket is then asked to
// choose between FreeGacha and watching the ad; without a ticket the ad starts at once. All three
// ways end in the same callback.
void ShopLuckyBoxItem::DrawForFree() {
  if (!NetworkManager::IsNetworkAvailable())
    return PopupManager::Instance()->AlertError("required_connection");
  // ShowCooldown changes the look but leaves the press action alone. Refresh clears that action
  // and then decides again from PlayData, so a second draw can't start from the old press.
  const Action<> done{this, [this] {
                        ShowCooldown();
                        Refresh();
                      }};
  // The dialog's callbacks hold their own share of the product, so it stays alive and the same
  // even if the cell is given another one meanwhile.
  const std::shared_ptr<ShopProductData> product = Data;
  if (PlayData::HaveAdTicket(1)) {
    PopupManager::Instance()->OpenAdConfirmPopup(
        Locale::Get("ui.AdConfirmPopup.title"), Locale::Get("ui.AdConfirmPopup.churu"),
        {this, [product, done] { ShopManager::Instance()->FreeGacha(*product, done); }},
        {this, [product, done] {
           ShopManager::Instance()->FreeGachaByAd(
               *product, done, Unowned{[] { AnalyticsManager::LogEvent("watch_ad_have_ticket", true); }});
         }});
    return;
  }
  ShopManager::Instance()->FreeGachaByAd(*product, done, {});
}

void ShopLuckyBoxItem::ShowCooldown() {
  freeGachaSceneObject.SetActive(false);
  cooldown.SetActive(true);
  cooldownTimer->SetTimer(ShopManager::FreeLuckyBoxCooldown);
  // The timeout puts the offer and its press action back by itself, with no Refresh of the list.
  cooldownTimer->onTimeout.Set(this, [this] {
    cooldown.SetActive(false);
    OfferFreeDraw();
  });
}

// Fixed keys are matched first, then the inventory table. Whatever neither knows is taken for a
// costume, so a new kind of currency needs a line here or it asks for a "Costume." picture.
std::string ShopPackageItem::GetImageKey(const std::string& key) {
  if (key == "gem") return "Price.Gem";
  if (key == "gold" || key == "goldSecond") return "Price.Gold";
  if (key == "adTicket") return "Resource.adTicket";
  if (key == "churu") return "Resource.churu";
  if (const InvenItemInfo* item = GameData::FindItem(key)) {
    return item->category == InvenItemCategory::CatItem ? "CatItem." + key : "Resource." + key;
  }
  return "Costume." + key;
}

float ShopPackageItem::CostumeBonusShare(Grade grade) {
  switch (grade) {
    case Grade::Normal: return 0.04f;
    case Grade::Rare: return 0.08f;
    case Grade::Special: return 0.15f;
    // Any grade not named above gives 0.
    default: return 0;
  }
}

// The order in which the arguments are added is the contract with the translated text: costumes,
// inventory items, gems, gold. Absent parts are left out and later ones move up. One costume with
// 300 gems and no items gives the costume's name first and "300" second. Without a reward the text
// gets no arguments.
std::string ShopPackageItem::GetSuggestionItemDesc(const std::string& shopItemID) {
  const auto row = GameData::FindShopProduct(shopItemID);
  const auto reward = row ? row->GetReward() : nullptr;
  std::vector<FormatArg> arguments;
  if (reward) {
    for (const auto& [key, count] : reward->costumeDic) arguments.push_back(Locale::Get("costume." + key));
    for (const auto& [key, count] : reward->invenItemDic) {
      if (const InvenItemInfo* item = GameData::FindItem(key))
        arguments.push_back(Locale::Get("CatItem." + item->name));
    }
    if (reward->gem > 0) arguments.push_back(Format("{0}", reward->gem));
    if (reward->gold > 0) arguments.push_back(Numbers::NumberFormat(reward->gold));
  }
  return Locale::GetWith(Locale::currentLanguage(), "shopItem." + shopItemID + ".description", arguments);
}

void ShopPackageItem::OnInit() {
  // ShowRewardRow reads rewardData unchecked, so a package without a reward stops here.
  if (!InitShopProductItem()) return;
  // A timed offer writes its own texts.
  if (!Strings::Contains(Data->ID, "suggestion")) {
    if (descText) descText->SetKey("shopItem." + Data->ID + ".description");
    if (catname) {
      catname->SetKey(Data->ID == "taste_package_new" ? "costume.strawberry"
                                                      : "shopItem." + Data->ID + ".catname");
    }
  }
  if (showRewards) ShowRewardRow();
  ShowEventBanner();
}

void ShopPackageItem::ShowRewardRow() {
  if (discountBadge) discountBadge.SetActive(false);
  // A valueDisplay of 0 means no badge; 5 shows as "5x".
  if (valueBadge) valueBadge.SetActive(Data->valueDisplay != 0);
  if (valueText) valueText->SetText(Format("{0}x", Data->valueDisplay));
  if (!rewardRow) return;
  // The first child is the entry that the others are copied from.
  const Ref<SceneObject> row = rewardRow.ref();
  // Hides the entries of an earlier fill, and the first child too, which serves as the pattern and
  // never as an entry.
  for (int i = 0; i < row->childCount(); ++i) row->child(i)->SetActive(false);
  int used = 0;
  const auto addEntry = [&](const std::string& icon, const std::string& amount) {
    // Entries count from child 1. With three children in the row, the first two rewards reuse
    // children 1 and 2, and the third finds no child 3 and copies child 0. A copy starts hidden
    // like its pattern, so it is switched on below.
    const Ref<SceneObject> entry = ++used < row->childCount() ? row->child(used) : row->child(0)->Clone(row);
    entry->SetActive(true);
    const Ref<RewardItem> item = entry->GetComponent<RewardItem>();
    item->SetRewardThumbnail(icon);
    item->SetAmountText(amount);
  };
  for (const auto& [key, count] : rewardData->AllItems()) {
    if (count <= 0) continue;
    // The count under "goldSecond" is not an amount to show. It is turned into the gold that the
    // facilities earn for it, without bonus, so the figure depends on the player's progress.
    const std::string amount =
        key == "goldSecond"
            ? Numbers::NumberFormat(FacilityManager::GetElapseTimeGoldEarningWithoutBonus(count))
            : Format("x{0}", count);
    addEntry(GetImageKey(key), amount);
  }
  // Plain gold is held apart from the items and comes last in the row.
  if (rewardData->gold > 0) addEntry("Price.Gold", Numbers::NumberFormat(rewardData->gold));
}

void ShopPackageItem::ShowEventBanner() {
  if (!limitedTimeBanner || Strings::Contains(Data->ID, "suggestion")) return;
  // A costume set of an event counts down to the end of its own record, as a bundle does.
  const Ref<ShopManager> shop = ShopManager::Instance();
  const auto& events = Data->category == ShopProductCategory::costume ? shop->eventShopCostumeProductInfos
                                                                      : shop->eventShopPackageProductInfos;
  const auto event = FindFirst(events, [&](const PTEventInfo& info) { return info.id == Data->ID; });
  // A product without an event record, or with an end that doesn't parse, has no end, and its
  // banner is hidden.
  const std::optional<DateTime> end = event ? DateTime::TryParse(event->end) : std::nullopt;
  limitedTimeBanner.SetActive(end.has_value());
  if (end) SetCooldown(*end);
}

void ShopPackageItem::SetCooldown(DateTime expireDate) {
  RunLimitedTimeTimer(object(), eventTimer.get(), Data->ID, expireDate);
}

void ShopPackageItem::UpdateUI() {
  // Other packages keep the price that OnInit wrote.
  if (!Data || Data->category != ShopProductCategory::dailyReward || !priceText) return;
  // The moment comes from NetworkManager and is turned to local time, so the gift's day changes at
  // the player's own midnight.
  const DateTime today = NetworkManager::GetCurrentTime().ToLocalTime();
  const bool collected = !ShopManager::AbleToGetDailyReward(PlayData::MyData(), today);
  // Collected today, it waits for tomorrow greyed, as a button that can't be pressed yet.
  SetButtonInteractable(!collected);
  if (collected) {
    priceText->SetKey("ui.shop.dailyGift.tomorrow");
  } else {
    ShopManager::Instance()->UpdatePriceText(*Data, *priceText, 1);
  }
}

void GemItem::OnInit() {
  InitShopProductItem();
  // "gem_mm" contains "gem_m" as well, so the longer name has to be ruled out or both products
  // would wear the badge.
  hitBadge.SetActive(Strings::Contains(Data->ID, "gem_m") && !Strings::Contains(Data->ID, "gem_mm"));
  bestBadge.SetActive(Strings::Contains(Data->ID, "gem_xl"));
}

}  // namespace pt
