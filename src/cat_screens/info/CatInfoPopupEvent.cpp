// A special visitor cannot be invited: its panel shows the gift of gold it brings for a greeting, and the
// event package and costume set that it has come to tell of, which can be bought right there.

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/visits/VisitManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "shop/ShopManager.h"
#include "shop/screens/ShopProductItem.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/drops/DropRewardUI.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// Turns the cat panel into a small shop while a special visitor is shown, and pays its greeting
// gold once per cat. ShowShopPromotionItem clears the panel, then fills a cell for each running
// event whose product is found and wires its buy button. Both buttons end in TryBuyPromotion,
// which looks the product up again among the shop's current events before it starts the purchase.
// A failed purchase comes back to AlertBuyFail, whose code picks the message: "x" reads
// "ui.popup.buy_failed.x.msg".
void AlertBuyFail(const std::string& code) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.buy_failed.title"),
                                  Locale::Get("ui.popup.buy_failed." + code + ".msg"));
}

}  // namespace

void CatInfoPopup::HideShopItem() {
  for (const Binding* part :
       std::initializer_list<const Binding*>{&eventPackageItem, &eventCostumeItem, &visitRewardButton})
    part->SetActive(false);
}

// Everything is hidden before the visitor check, so a cat that is not visiting leaves no offers
// behind from the cat shown before.
void CatInfoPopup::ShowShopPromotionItem() {
  for (const Binding* part : std::initializer_list<const Binding*>{&eventPackageItem, &eventCostumeItem,
                                                                   &noEventItemText, &eventWindow})
    part->SetActive(false);
  const Ref<VisitManager> visits = VisitManager::Find();
  if (!cat || !visits || !VisitManager::IsVisitCat(*data)) return;

  invitation.SetActive(false);
  eventWindow.SetActive(true);
  visitRewardButton.SetActive(!visits->HasReceivedGold(*cat));
  visitRewardButton->onClick.Set(this, &CatInfoPopup::GetPromotionCatVisitReward);

  // Fills one cell and tells whether it did; an unknown product id leaves the cell hidden. The
  // click handler holds its own copies of product and buy, since it runs long after this call has
  // ended.
  const auto offer = [this](const Bound<Later>& cell, const std::string& productId,
                            void (CatInfoPopup::*buy)(std::shared_ptr<ShopProductData>)) {
    const std::shared_ptr<ShopProductData> product = GameData::FindShopProduct(productId);
    if (!product) return false;
    cell.SetActive(true);
    const Ref<ShopPackageItem> row = cell->Made().RequireComponent<ShopPackageItem>();
    row->Init(product);
    row->onClick.Set(this, [this, product, buy] { (this->*buy)(product); });
    return true;
  };
  // The two events are independent, so both cells may show at once; one success is enough to make
  // offers true.
  bool offers = false;
  if (isPackageEvent)
    offers |= offer(eventPackageItem, visits->EventPackageKey(), &CatInfoPopup::TryBuyPromotionPackage);
  if (isCostumeEvent)
    offers |= offer(eventCostumeItem, visits->EventCostumeKey(), &CatInfoPopup::TryBuyPromotionCostume);
  // The "no event" text is a last resort: it stays hidden if a cell is filled or if either of the
  // other two notices already stands on the panel.
  if (!offers && !noInviteInfoText->activeSelf() && !duplicateText->activeSelf())
    noEventItemText.SetActive(true);
}

void CatInfoPopup::GetPromotionCatVisitReward() {
  MainUI::PreventTouchUntil(10);
  const Ref<VisitManager> visits = VisitManager::Find();
  if (!cat || !visits || visits->HasReceivedGold(*cat)) return;
  // The cat is noted as paid before the drop starts, so the check above can turn away another
  // click while the gold is still on its way.
  visits->receivedGoldCat.push_back(cat);
  const std::shared_ptr<RewardBoxData> gift = RewardBoxData::Find(VisitManager::GiftRewardKey);
  // A missing gift row counts as 0 seconds of income.
  const double gold = FacilityManager::GetElapseTimeGoldEarningWithoutBonus(gift ? gift->goldSecond : 0);
  // The gold is added by the callback handed to the drop, not by this method. It captures just the
  // amount and is Unowned, so it does not lean on this popup.
  DropRewardUI::Instance()->DisplayDropRewardFromScreenPosition(
      visitRewardButton->object().RequireComponent<Widget>()->ScreenPosition(), gold,
      Unowned{[gold] { PlayData::AddGold(gold, "promo"); }});
  visitRewardButton.SetActive(false);
}

void CatInfoPopup::TryBuyPromotionPackage(std::shared_ptr<ShopProductData> product) {
  TryBuyPromotion(std::move(product), false);
}

void CatInfoPopup::TryBuyPromotionCostume(std::shared_ptr<ShopProductData> product) {
  TryBuyPromotion(std::move(product), true);
}

// The costume flag picks the event list, the cell, the analytics event and the key to clear, and
// these must stay matched.
void CatInfoPopup::TryBuyPromotion(std::shared_ptr<ShopProductData> product, bool costume) {
  MainUI::PreventTouchUntil(10);
  const Ref<ShopManager> shop = ShopManager::Instance();
  const auto& events = costume ? shop->eventShopCostumeProductInfos : shop->eventShopPackageProductInfos;
  const Bound<Later>& cell = costume ? eventCostumeItem : eventPackageItem;
  const std::shared_ptr<EventShopProductInfo> entry =
      FindFirst(events, [&product](const EventShopProductInfo& event) { return event.id == product->ID; });
  // The visitor stays while the event list is read again, or while its sale runs out: then there is nothing
  // left to sell.
  if (!entry || !ShopManager::IsProductOnEvent(*entry)) {
    cell.SetActive(false);
    // Checked after this cell has gone, so the text appears just when the other cell is hidden
    // too.
    if (!eventPackageItem.object().activeSelf() && !eventCostumeItem.object().activeSelf())
      noEventItemText.SetActive(true);
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.buy_failed.title"),
                                    Locale::Get("ui.catinfopopup.eventVisit.saleEnded"));
    return;
  }
  ShopManager::TryBuyProduct(entry->p,
                             {this, [product, costume, &cell] {
                                AnalyticsManager::LogEvent(
                                    costume ? "eventVisit_buy_costume" : "eventVisit_buy_cat", true);
                                ShopManager::Instance()->OnBuyProduct(*product, {}, Unowned{AlertBuyFail});
                                const Ref<VisitManager> visits = VisitManager::Find();
                                if (visits) {
                                  // Clears the key of the kind that was bought; the other offer
                                  // keeps its own.
                                  costume ? visits->ClearEventCostumeKey() : visits->ClearEventPackageKey();
                                }
                                // A product that may still be bought again keeps its cell.
                                if (ShopManager::IsShopProductLimitReached(*product)) cell.SetActive(false);
                              }});
}

}  // namespace pt
