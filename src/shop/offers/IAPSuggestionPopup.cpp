/*
 * Opens a single timed offer, counts down its remaining time and carries the purchase through.
 * Show has to be called with the product id first, because it looks up the saved offer and the
 * catalogue row that the rest relies on. A press on the buy button syncs with the server, closes
 * the popup and only then hands over to ShopManager. The purchase step is static and works from
 * the id alone, so it does not depend on the closed popup.
 */
#include "shop/offers/IAPSuggestionPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/GameRemoteConfig.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SuggestionShopData.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "shop/ShopManager.h"
#include "shop/offers/IAPSuggestionItem.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/screens/FacilityUnlockPopup.h"

namespace pt {

namespace {

constexpr char BoosterOffer[] = "suggestion_catbooster";
constexpr char FacilityOffer[] = "suggestion_facilityunlock";
// From here on the offer reads in whole days.
constexpr double LongWaitDays = 2;

// The failure code becomes part of the text key: a code "x" looks up "ui.popup.buy_failed.x.msg".
void AlertBuyFail(const std::string& code) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.buy_failed.title"),
                                  Locale::Get("ui.popup.buy_failed." + code + ".msg"));
}

}  // namespace

REGISTER_COMPONENT(IAPSuggestionPopup);

void PopupManager::OpenIAPSuggestionPopupPopup(const std::string& shopItemID, bool checkLimitReached) {
  // One offer popup at a time, and only on the player's own island; otherwise the call does
  // nothing.
  if (!SNGManager::IsMyData() || CurrentIAPSuggestionPopup) return;
  if (checkLimitReached && ShopManager::IsShopProductLimitReached(shopItemID)) return;
  const auto popup = Create<IAPSuggestionPopup>("shop/IAPSuggestionPopup");
  popup->Show(shopItemID);
  Track(CurrentIAPSuggestionPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
}

void IAPSuggestionPopup::Show(const std::string& shopItemID) {
  // Both cells start hidden and one is switched on below. If the product is not in the catalogue,
  // neither appears.
  iapSuggestionDetailItem.SetActive(false);
  iapSuggestionDetailItem_CatBooster.SetActive(false);
  // When the save has no such offer, suggestionData stays null and the countdown methods return at
  // once.
  for (const auto& offer : PlayData::MyData().SuggestionShopData()) {
    if (offer && offer->id == shopItemID) suggestionData = offer;
  }
  productData = GameData::FindShopProduct(shopItemID);
  if (productData) {
    const Bound<IAPSuggestionDetailItem>& cell =
        shopItemID == BoosterOffer ? iapSuggestionDetailItem_CatBooster : iapSuggestionDetailItem;
    cell.SetActive(true);
    cell->Init(productData);
    const Ref<ShopManager> shop = ShopManager::Instance();
    // One routine fills both price texts. With a valueDisplay of 3 it is given 3 for the former
    // price and 1 for the price asked.
    shop->UpdatePriceText(*productData, *beforePriceText, static_cast<float>(productData->valueDisplay));
    shop->UpdatePriceText(*productData, *priceText, 1);
    // What is given away has no former price to strike through.
    beforePriceText.SetActive(productData->currency != CurrencyType::Cash && productData->valueDisplay > 1);
  }
  // Written once before the popup shows, so the text is right from the start and does not wait for
  // an update.
  UpdateLeftTime();
  buyButton->onClick.Set(this, [this, shopItemID] { OnBuyButtonClick(shopItemID); });
  onClose.Add(this, &IAPSuggestionPopup::OnClose);
  Popup::Show();
}

void IAPSuggestionPopup::OnUpdate() {
  if (!suggestionData) return;
  // Unscaled time keeps the countdown going while game time is paused or slowed.
  leftUpdateTime -= Time::UnscaledDelta();
  if (leftUpdateTime > 1) return;
  leftUpdateTime = 1;
  UpdateLeftTime();
}

void IAPSuggestionPopup::UpdateLeftTime() {
  if (!suggestionData) return;
  TimeSpan left = suggestionData->endDate() - Clock::UtcNow();
  // An offer that runs out while the popup is open stays at zero and does not go negative.
  if (left < TimeSpan()) left = TimeSpan();
  // Exactly 2 days still takes the short form in days; 1 day and 23 hours gets the full form with
  // hours, minutes and seconds.
  if (left.TotalDays() >= LongWaitDays) {
    leftTimeText->SetText(Format("{0:0}{1}", left.TotalDays(), Locale::Get("ui.popup.unlockfacility.days")));
    leftTimeRoot.SetActive(false);
    return;
  }
  leftTimeRoot.SetActive(true);
  leftTimeText->SetText(
      Locale::Get("ui.left_time_overday", left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
}

void IAPSuggestionPopup::OnBuyButtonClick(const std::string& shopItemID) {
  MainUI::PreventTouchUntil(10);
  // Stays off during the sync, so a second press cannot start another purchase. Both callbacks
  // below switch it on again.
  buyButton->SetInteractable(false);
  // A failed sync gives the button back, so that the player can try again.
  NetworkManager::Instance()->SyncAction(
      {this,
       [this, shopItemID] {
         buyButton->SetInteractable(true);
         // Closing comes before the purchase because OnClose clears the facility flag that a
         // successful purchase sets. The callback handed on captures the id and not this popup.
         Close();
         ShopManager::TryBuyProduct(shopItemID, Unowned{[shopItemID] { BuySuggestionProduct(shopItemID); }});
       }},
      {this, [this] { buyButton->SetInteractable(true); }});
}

void IAPSuggestionPopup::BuySuggestionProduct(const std::string& shopItemID) {
  // Looked up anew, since a static method has no access to the popup's productData. An unknown id
  // ends the purchase here.
  const auto row = GameData::FindShopProduct(shopItemID);
  if (!row) return;
  ShopManager::Instance()->OnBuyProduct(*row, Unowned{[shopItemID](const ShopManager::Reward&) {
    // Set from the purchase callback and not on the button press, so an attempt that fails does
    // not mark the bundle as bought.
    if (shopItemID == FacilityOffer) PlayData::MyData().SetBoughtFacilitySuggestion(true);
    AnalyticsManager::LogEvent("IAPsuggestion_buy", true);
    AnalyticsManager::LogEvent("IAPsuggestion_buy_" + shopItemID, true);
  }},
                                        Unowned{AlertBuyFail});
  PlayData::SaveToDisk();
  if (const Ref<FacilityUnlockPopup> unlock = PopupManager::Instance()->CurrentFacilityUnlockPopup)
    unlock->ShowSuggestionItemBanner(false);
}

// Runs when the player dismisses the offer and also when OnBuyButtonClick closes it ahead of the
// purchase.
void IAPSuggestionPopup::OnClose() {
  MainUI::PreventTouchUntil(10);
  SaveData& save = PlayData::MyData();
  if (GameRemoteConfig::RemoteConfigAlwaysShowSuggestion()) save.SetCurrentIAPSuggestionId("");
  // The only reset while facilities remain locked: the next unlock screen may offer the bundle again.
  save.SetBoughtFacilitySuggestion(false);
}

}  // namespace pt
