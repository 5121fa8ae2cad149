/*
 * Builds the shop screen and sends each tap on a product to the right way of paying. Opening waits
 * for a network sync, then OnStart readies ShopManager and starts Init, which fills the sections
 * from ShopManager's lists in short steps. A tap on a listed product goes through
 * OnClickShopProduct, which syncs first, and then DoClickShopProduct, which picks gems, an ad, a
 * bundle screen or a direct purchase. The lists belong to ShopManager, so TryRemoveLimitedProduct
 * edits them there before it redraws. While a bundle screen is up the shop is only made invisible
 * through ShowUI.
 */
#include "shop/screens/ShopPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "online/ads/AdManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/ScrollView.h"
#include "quests/QuestManager.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/lists/UIScroll.h"
#include "ui/localization/DateTexts.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

namespace {

// The pause between two steps of Init, which spreads the building of the lists over several
// frames.
constexpr float StepSeconds = 0.01f;
constexpr char FreeGiantCandy[] = "giantCandy";
constexpr int FreeGiantCandies = 5;

void AlertBuyFail(const std::string& code) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.buy_failed.title"),
                                  Locale::Get("ui.popup.buy_failed." + code + ".msg"));
}

}  // namespace

REGISTER_COMPONENT(ShopPopup);

void PopupManager::OpenShopPopup() {
  if (!SNGManager::IsMyData() || CurrentShopPopup) return;
  NetworkManager::Instance()->SyncAction({this, [this] {
                                            // Asked again because the sync takes time: two quick
                                            // taps can both pass the first check, and the second
                                            // would otherwise open another shop.
                                            if (CurrentShopPopup) return;
                                            MainUI::Instance()->ShowUI(false, 0);
                                            const auto popup = Create<ShopPopup>("shop/ShopPopup");
                                            // Recorded before Show, so that code looking for the
                                            // open shop finds it from then on.
                                            Track(CurrentShopPopup, popup);
                                            popup->Show();
                                          }});
}

// Confirms a purchase with gems. The gold in the text is what the reward's goldSecond would earn
// without bonuses, or 0 when the product has no reward.
void PopupManager::ShowBuyItemPopup(const std::shared_ptr<ShopProductData>& data) {
  if (!SNGManager::IsMyData() || !data) return;
  const auto reward = data->GetReward();
  const double gold = FacilityManager::GetElapseTimeGoldEarningWithoutBonus(reward ? reward->goldSecond : 0);
  Confirm(Locale::Get("ui.popup.shop.purchasegold"),
          Locale::Get("ui.popup.shop.purchasegold.desc", Numbers::NumberFormat(gold)), {}, {},
          Unowned{[data] {
            // The gems are counted when the player confirms, not when the dialog opens, since the
            // balance may change in between.
            if (PlayData::HaveGem(data->price)) {
              ShopManager::Instance()->OnBuyProduct(*data, {}, Unowned{AlertBuyFail});
            } else {
              PopupManager::Instance()->AlertError("no_gem");
            }
            MainUI::PreventTouchUntil(10);
          }},
          CurrencyType::Gem, data->price);
}

void ShopPopup::OnCreate() {
  Popup::OnCreate();
  // Gives back what opening took: the mini upgrade button is shown and resumed, and the HUD
  // returns. A change to what OnStart hides or pauses needs its counterpart here.
  onClose.Add(this, [] {
    const Ref<MainUI> hud = MainUI::Instance();
    hud->ShowMiniUpgradeButton(true, true);
    hud->PauseMiniUpgradeButton(false);
    hud->ShowUI(true, 0, false, false);
  });
}

void ShopPopup::OnStart() {
  const Ref<ShopManager> shop = ShopManager::Instance();
  // Init reads ShopManager's lists, so they must be ready before the routine starts.
  if (!shop->IsInitialized()) shop->Init();
  const Ref<MainUI> hud = MainUI::Instance();
  hud->ShowMiniUpgradeButton(false, true);
  hud->PauseMiniUpgradeButton(true);
  StartRoutine(Init());
}

// Order matters here. Click handlers are bound and the event products updated before the lists are
// shown, and the gem groups stay hidden until both gem lists are filled. The initialized flag goes
// up last, so it stands for a fully built screen.
Routine ShopPopup::Init() {
  const Ref<ShopManager> shop = ShopManager::Instance();
  MainUI::Instance()->ShowMiniUpgradeButton(false, false);
  co_await Seconds(StepSeconds);
  UpdateGetFreeGiantCandyButton();
  UpdateCollectCatButton();
  co_await Seconds(StepSeconds);
  UpdateDecoShopUI();
  UpdateRateUpCatBanner();
  UpdateGemBonusUI();
  SetClickActions(false);
  shop->UpdateEventProducts();
  dailyRewardProductList->ShowList(shop->dailyRewardDataList);
  co_await Seconds(StepSeconds);
  ShowPackages();
  costumeProductList->ShowList(shop->costumeSetDataList);
  ShowCostumeRotation();
  co_await Seconds(StepSeconds);
  luckyBoxProductList->ShowList(shop->luckyBoxDataList);
  UpdateRateUpCatLuckyBoxItem();
  adTicketProductList->ShowList(shop->adTicketDataList);
  goldProductList->ShowList(shop->goldDataList);
  co_await Seconds(StepSeconds);
  gemProductList->ShowList(shop->gemProductDataList);
  eventGemProductList->ShowList(shop->eventGemProductDataList);
  // Both gem lists are filled, but just one group is shown: the event group during a gem bonus,
  // the plain group otherwise.
  const bool gemBonus = shop->IsGemBonusEvent();
  gemGroup.SetActive(!gemBonus);
  eventGemGroup.SetActive(gemBonus);
  co_await Seconds(StepSeconds);
  ShowSuggestion(true);
  // Needs the lucky box rows made above, because it searches them for the box to highlight.
  UpdateDailyGachaHighlight();
  initialized = true;
}

void ShopPopup::UpdateGetFreeGiantCandyButton() {
  // With the feature off the button is hidden and no handler is bound.
  if (!GameData::Instance().useGiantCandy) return getFreeGiantCandyButton.SetActive(false);
  getFreeGiantCandyButton.SetActive(!PlayData::MyData().GotFreeGiantCandy());
  getFreeGiantCandyButton->onClick.Set(this, [this] {
    MainUI::PreventTouchUntil(10);
    getFreeGiantCandyButton.SetActive(false);
    // The saved flag is asked again at the tap, so a handler that runs twice still gives the
    // candies once.
    if (PlayData::MyData().GotFreeGiantCandy()) return;
    PlayData::MyData().SetGotFreeGiantCandy(true);
    PlayData::AddInvenItem(FreeGiantCandy, FreeGiantCandies, "freeShop");
    auto reward = std::make_shared<RewardBoxData>();
    // The inventory already has its five candies from the line above; this box carries the same
    // item and count to the reward popup.
    reward->AddInvenItem(FreeGiantCandy, FreeGiantCandies);
    PopupManager::Instance()->ShowRewards(reward, {}, false);
  });
}

// The handler takes no payment: it switches the feature on in the save and shows the guide text.
// The button stays hidden afterwards because the same flag decides whether it shows.
void ShopPopup::UpdateCollectCatButton() {
  buyCollectCatFeatureButton.SetActive(!PlayData::MyData().CanCollectCat());
  buyCollectCatFeatureButton->onClick.Set(this, [this] {
    MainUI::PreventTouchUntil(10);
    buyCollectCatFeatureButton.SetActive(false);
    PlayData::MyData().SetCanCollectCat(true);
    // Titled by the row, where an empty ribbon would look broken.
    PopupManager::Instance()->Alert(Locale::Get("ui.shop.collectCats"),
                                    Locale::Get("ui.catcollect.guidedesc"));
  });
}

void ShopPopup::ShowPackages() {
  const Ref<ShopManager> shop = ShopManager::Instance();
  specialPackageGroup.SetActive(!shop->packageDataList.empty());
  // An empty list is not drawn, since its group has just been hidden. That happens when the last
  // limited package is dropped.
  if (!shop->packageDataList.empty()) packageProductList->ShowList(shop->packageDataList);
}

// Shows one offer at most, the first available, in one of two cells. Pass true to set the cell up
// even if it already holds this offer.
void ShopPopup::ShowSuggestion(bool init) {
  const auto available = ShopManager::Instance()->AvailableSuggestions();
  suggestionPackageGroup.SetActive(!available.empty());
  suggestionProducItem.SetActive(false);
  suggestionProducItem_CatBooster.SetActive(false);
  if (available.empty()) return;
  const auto& offer = available.front();
  // The ID is lowered first, so "CatBooster_1" and "catbooster_1" both choose the booster cell.
  const bool booster = Strings::Contains(Strings::ToLower(offer->ID), "catbooster");
  const Bound<IAPSuggestionItem>& cell = booster ? suggestionProducItem_CatBooster : suggestionProducItem;
  cell.SetActive(true);
  // Compares pointers, not IDs. A refresh that finds the same offer leaves the cell alone instead
  // of setting it up again.
  if (init || cell->Data != offer) cell->Init(offer);
  for (const Bound<IAPSuggestionItem>* each : {&suggestionProducItem, &suggestionProducItem_CatBooster}) {
    const Ref<IAPSuggestionItem> item = each->ref();
    (*each)->onClick.Set(this, [this, item] { OnClickSuggestionItem(item); });
  }
}

void ShopPopup::OnClickSuggestionItem(Ref<IAPSuggestionItem> item) {
  if (!item || !item->Data) return;
  MainUI::PreventTouchUntil(10);
  // The limit may have been reached since the cell was drawn, so it is checked again before the
  // popup opens.
  if (ShopManager::IsShopProductLimitReached(item->Data->ID)) return;
  PopupManager::Instance()->OpenIAPSuggestionPopupPopup(item->Data->ID, false);
}

void ShopPopup::ShowCostumeRotation() {
  const bool on = ShopManager::IsCostumeRotationOn();
  cotumeRotationPackageGroup.SetActive(on);
  const CostumeData& costumes = CostumeData::Instance();
  // The dates are written even while the rotation is off; the group around them is hidden then.
  costumeRotationDateText->SetText(
      "(" + DateTexts::Period(costumes.costumeRotationStartDate, costumes.costumeRotationEndDate) + ")");
  if (GameData::Instance().debugCostumeRotation) {
    Log::Warning(Format("{0}, {1}, {2}", GameData::RemoteConfigCostumeRotationSet1(),
                        GameData::RemoteConfigCostumeRotationSet2(),
                        GameData::RemoteConfigCostumeRotationSet3()));
  }
  if (on) costumeRotationProductList->ShowList(ShopManager::Instance()->costumeSetRotationDataList);
}

void ShopPopup::UpdateRateUpCatBanner() {
  const auto event = ShopManager::Instance()->CurrentEventRateUpCatInfo();
  rateUpEventBannerItem.SetActive(event != nullptr);
  if (!event) return;
  rateUpEventBannerItem->Init(event);
  // The banner sells nothing itself; it scrolls down to the lucky boxes, where the row for the
  // same event opens the purchase.
  rateUpEventBannerItem->onClick.Set(this, [this] {
    MainUI::PreventTouchUntil(10);
    SnapToLuckyBox();
  });
}

// Draws the decoration row and calls itself again after a purchase, so that the row goes away once
// the limit is reached. Without the product in the catalogue the row is hidden and the button
// stays unbound.
void ShopPopup::UpdateDecoShopUI() {
  const auto package = GameData::FindShopProduct("decopackage");
  decoPackageRow.SetActive(package && !ShopManager::IsShopProductLimitReached(*package));
  if (!package) return;
  ShopManager::Instance()->UpdatePriceText(*package, *buyDecoPackagePriceText, 1);
  buyDecoPackageButton->onClick.Set(this, [this] {
    NetworkManager::Instance()->SyncAction({this, [this] {
                                              ShopManager::Instance()->BuyDecoPackage();
                                              MainUI::PreventTouchUntil(10);
                                              UpdateDecoShopUI();
                                            }});
  });
}

void ShopPopup::UpdateGemBonusUI() {
  gemGroup.SetActive(false);
  eventGemGroup.SetActive(false);
  gemEventItem->Init();
}

void ShopPopup::UpdateRateUpCatLuckyBoxItem() {
  const auto event = ShopManager::Instance()->CurrentEventRateUpCatInfo();
  rateUpLuckyBoxItem.SetActive(event != nullptr);
  if (!event) return;
  // The banner above shows the cat; this row shows what the box gives more often.
  for (const CatBaseData* cat : GameData::Instance().AllCatBaseDatas()) {
    // The event's id is a cat key. The picture is that cat's favourite item, not the cat.
    if (cat->key == event->id) rateUpCatImage->SetSprite(ImageData::Get("CatItem." + cat->favoriteCatItem));
  }
  rateUpText->SetText(Locale::Get("ui.rateup_event_desc", Locale::Get("catName." + event->id)));
  if (const auto box = GameData::FindShopProduct(ShopManager::LuckyBoxId))
    rateUpPriceText->SetText(Format("{0}", box->price));
  const auto open = [event] {
    MainUI::PreventTouchUntil(10);
    PopupManager::Instance()->OpenShopRateUpLuckyBoxPopup(event);
  };
  // The row and the button inside it share one handler, so a tap on either opens the same popup.
  rateUpLuckyBoxItem->onClick.Set(this, open);
  rateUpButton->onClick.Set(this, open);
}

// Hides by alpha and input instead of switching the object off, so the screen keeps its state
// while a bundle covers it. All three settings are needed: alpha alone would leave unseen buttons
// that still take taps.
void ShopPopup::ShowUI(bool visible) {
  Widget& widget = *object().RequireComponent<Widget>();
  widget.SetAlpha(visible ? 1 : 0);
  widget.SetInteractable(visible);
  widget.SetBlocksInput(visible);
  UpdateDailyGachaHighlight();
}

void ShopPopup::UpdateDailyGachaHighlight() {
  const SaveData& save = PlayData::MyData();
  const auto& all = save.DailyAllQuest();
  // True only when a daily gacha is still available and the quest for finishing all daily quests
  // is completed. That quest can be missing, which counts as not completed.
  const bool highlight = save.IsDailyGachaAvailable() && all && all->questPhase == QuestPhase::Completed;
  for (const Ref<ShopProductItem>& item : luckyBoxProductList->GetList()) {
    if (const auto box = item.As<ShopLuckyBoxItem>(); box && box->Data->ID == ShopManager::LuckyBoxId)
      box->Highlight(highlight);
  }
  // Scrolls on each call while the highlight is on, so showing or hiding the shop can also move
  // the list.
  if (highlight) SnapToLuckyBox();
}

void ShopPopup::SnapToLuckyBox() { StartRoutine(ScrollToLuckyBoxes()); }

Routine ShopPopup::ScrollToLuckyBoxes() {
  // Waits for the end of the frame, so that rows changed in this frame can be laid out before the
  // position is worked out.
  co_await EndOfFrame();
  UIScroll::SnapTo(*shopPopupScrollRect, *shopRandomBoxGroup->RequireComponent<Widget>(),
                   UIScrollMode::Vertical, 0.5f);
}

// Each list has one click handler, and Set swaps it. This lets the tutorial change what a tap does
// without building the lists again.
void ShopPopup::SetClickActions(bool tutorial) {
  for (const Ref<ShopProductList>& list :
       {packageProductList.ref(), costumeProductList.ref(), costumeRotationProductList.ref(),
        luckyBoxProductList.ref(), adTicketProductList.ref(), goldProductList.ref(), gemProductList.ref(),
        dailyRewardProductList.ref()}) {
    if (tutorial) {
      list->onClickItem.Set(this, &ShopPopup::OnClickShopProductTutorial);
    } else {
      list->onClickItem.Set(this, &ShopPopup::OnClickShopProduct);
    }
  }
  eventGemProductList->onClickItem.Set(this, &ShopPopup::OnClickShopProduct);
}

// The rate-up row and its button have handlers of their own outside the lists, so the tutorial has
// to disable them separately.
void ShopPopup::SetTutorialMode(bool enabled) {
  SetClickActions(enabled);
  rateUpLuckyBoxItem->SetInteractable(!enabled);
  rateUpButton->SetInteractable(!enabled);
  if (!enabled) RefreshLuckyBoxUI();
}

void ShopPopup::OnClickShopProduct(Ref<ShopProductItem> item) {
  MainUI::PreventTouchUntil(10);
  // Keeps a second tap from starting another sync for the same row while the first is under way.
  item->SetButtonInteractable(false);
  // A failed sync gives the button back too, so that the player can try again.
  NetworkManager::Instance()->SyncAction({this,
                                          [this, item] {
                                            // The row may be gone by the time the sync ends, for
                                            // instance when the shop was closed or a list redrawn,
                                            // so both callbacks check it first.
                                            if (!item) return;
                                            item->SetButtonInteractable(true);
                                            DoClickShopProduct(item);
                                          }},
                                         {this, [item] {
                                            if (item) item->SetButtonInteractable(true);
                                          }});
}

// Chooses by currency, and for cash then by product. Costume and package bundles open a screen
// that does the selling, a daily reward is given at once, and whatever is left is bought directly.
void ShopPopup::DoClickShopProduct(Ref<ShopProductItem> item) {
  const std::shared_ptr<ShopProductData> product = item->Data;
  const Ref<ShopManager> shop = ShopManager::Instance();
  switch (product->currency) {
    case CurrencyType::Gem: return PopupManager::Instance()->ShowBuyItemPopup(product);
    case CurrencyType::Ad: return BuyWithAd(product);
    case CurrencyType::Cash:
      AnalyticsManager::LogEvent("c_shop_buy_cash", {{"item_name", product->ID}}, true);
      // Tested by ID before the categories, so the taster opens the costume screen whatever its
      // category is.
      if (product->ID == "taste_package_new") {
        PopupManager::Instance()->OpenShopCostumePackagePopup(product);
        return;
      }
      if (product->category == ShopProductCategory::dailyReward) {
        // The day comes from the network clock turned into local time, not from the device's own
        // clock.
        const DateTime today = NetworkManager::GetCurrentTime().ToLocalTime();
        if (ShopManager::AbleToGetDailyReward(PlayData::MyData(), today)) {
          shop->GiveDailyReward(*product, true);
        } else {
          PopupManager::Instance()->Alert(" ", Locale::Get("ui.shop.dailyGift.collected"));
        }
        return;
      }
      if (product->category == ShopProductCategory::costume) {
        PopupManager::Instance()->OpenShopCostumePackagePopup(product);
        return;
      }
      if (product->category == ShopProductCategory::package) {
        PopupManager::Instance()->OpenShopSpecialPackagePopup(product);
        return;
      }
      ShopManager::TryBuyProduct(
          product->ID, {this, [product, shop] { shop->OnBuyProduct(*product, {}, Unowned{AlertBuyFail}); }});
      return;
    default: Log::Warning("no CurrencyType found: " + product->ID);
  }
}

// A ticket stands in for the ad. With one in hand it is spent, the quests hear of a shown ad, and
// the product is given at once; otherwise the product is given only when the ad reports success.
// Offline neither way is open, even with a ticket.
void ShopPopup::BuyWithAd(const std::shared_ptr<ShopProductData>& product) {
  if (!NetworkManager::IsNetworkAvailable()) return Log::Warning("check internet!!!");
  const Ref<ShopManager> shop = ShopManager::Instance();
  if (PlayData::HaveAdTicket(1)) {
    PlayData::AddAdTicket(-1, "default");
    // Quests that listen for rewarded ads would otherwise miss the ones skipped with a ticket.
    if (const Ref<QuestManager> quests = QuestManager::Find()) quests->onShowRewardedAd();
    return shop->OnBuyProduct(*product, {}, Unowned{AlertBuyFail});
  }
  AdManager::Instance()->ShowRewardedAd(
      {this,
       [product, shop] {
         AnalyticsManager::LogEvent("ad_success", {{"adType", "freechuru2"}}, true);
         AnalyticsManager::LogEvent("ad_success_freechuru2", true);
         shop->OnBuyProduct(*product, {}, Unowned{AlertBuyFail});
       }},
      Unowned{[](const std::string& error) { PopupManager::Instance()->AlertError(error); }});
}

void ShopPopup::OnClickShopProductTutorial(Ref<ShopProductItem> item) {
  // Taps on any other product do nothing during the tutorial.
  if (item->Data->ID != ShopManager::LuckyBoxId) return;
  MainUI::PreventTouchUntil(10);
  PopupManager::Instance()->OpenShopLuckyBoxPopup();
}

void ShopPopup::RefreshDailyRewardUI() { dailyRewardProductList->UpdateList(); }

// Call after a purchase. If the product has reached its limit it is taken out of ShopManager's
// list for its category, and the section is redrawn in either case. Categories without a case
// here, such as those sold without a limit, stay as they are.
void ShopPopup::TryRemoveLimitedProduct(const ShopProductData& data) {
  const Ref<ShopManager> shop = ShopManager::Instance();
  const auto dropFrom = [&](ShopManager::ProductList& list) {
    // Every row with the bought ID goes, so a product listed twice disappears completely. The list
    // is ShopManager's own, so the product stays out when the shop reads that list again.
    if (ShopManager::IsShopProductLimitReached(data))
      std::erase_if(list, [&](const ShopManager::Product& row) { return row->ID == data.ID; });
  };
  switch (data.category) {
    case ShopProductCategory::package:
      dropFrom(shop->packageDataList);
      ShowPackages();
      break;
    case ShopProductCategory::costume:
      dropFrom(shop->costumeSetDataList);
      costumeProductList->ShowList(shop->costumeSetDataList);
      break;
    case ShopProductCategory::adTicket:
      dropFrom(shop->adTicketDataList);
      adTicketProductList->ShowList(shop->adTicketDataList);
      break;
    case ShopProductCategory::gem:
      dropFrom(shop->gemProductDataList);
      gemProductList->ShowList(shop->gemProductDataList);
      break;
    case ShopProductCategory::gemBonus:
      dropFrom(shop->eventGemProductDataList);
      eventGemProductList->ShowList(shop->eventGemProductDataList);
      break;
    case ShopProductCategory::suggestion:
      dropFrom(shop->suggestionPackageDataList);
      // Passing false keeps the current cell if the same offer is still first; when it was
      // dropped, the next offer moves up or the group is hidden.
      ShowSuggestion(false);
      break;
    // Daily rewards are not taken out of their list; their rows are only updated.
    case ShopProductCategory::dailyReward: RefreshDailyRewardUI(); break;
    default: break;
  }
}

}  // namespace pt
