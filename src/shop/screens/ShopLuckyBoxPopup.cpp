/*
 * Runs the lucky box screens, from the PopupManager calls that open them to the draws and mileage
 * rewards. LuckyBoxScreen holds the shared flow: a press goes through RunDraw or PayMileage, which
 * lock the buttons, sync with the server and only then run the screen's own callback. That
 * callback spends and draws through ShopManager and refreshes what is shown. The featured-cat
 * screen reuses the item box by overriding RateUpCat, EventName and AfterDraw. ShopManager's
 * onGachaStarted and onGachaFinished hide the posing cat and bring it back, so OnShow must set
 * them before a draw.
 */
#include "shop/screens/ShopLuckyBoxPopup.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/animation/CatAnimator.h"
#include "cats/appearance/CatCostume.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/CostumePartData.h"
#include "foundation/catalogue/CostumeSetData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "online/database/DBManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/ShopManager.h"
#include "shop/rewards/RandomBoxBuyButton.h"
#include "shop/screens/ShopPopup.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/DateTexts.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/ProgressGauge.h"

namespace pt {

namespace {

// The hat that the item box's posing cat wears.
constexpr char DeliveryCap[] = "[deliverySet]cap";

// Opens nothing while another player's data is shown or while a product preview is already open,
// so a double press cannot stack two screens. The shop's own UI is hidden behind the new one.
template <class Screen>
void OpenPreview(PopupManager& popups, std::string_view layout) {
  if (!SNGManager::IsMyData()) return;
  if (FindOfType<ShopProductPreviewPopup>(Search::All)) return;
  popups.Create<Screen>(layout)->Show();
  if (const Ref<ShopPopup> shop = popups.CurrentShopPopup) shop->ShowUI(false);
}

// A key from 0 to 99 for each entry, the smallest winning; ties go to the earlier one.
template <class T>
size_t PickIndex(const std::vector<T>& entries) {
  // The start key of 100 is above any drawn one, so the first entry always takes the lead. Keys
  // 40, 12, 12 pick index 1. An empty list also gives 0, so callers must rule it out before
  // indexing.
  size_t best = 0;
  int bestKey = 100;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int key = Random::Range(0, 100);
    if (key < bestKey) {
      best = i;
      bestKey = key;
    }
  }
  return best;
}

// Asks for a single draw. RefreshButtons and OnGachaButtonClick both use it, so the caption "free"
// and the draw behind it follow the same test.
bool IsQuestFreeDraw(const ShopProductData& data) { return ShopManager::IsTutorialFreeGacha(data, 1); }

}  // namespace

REGISTER_COMPONENT(ShopLuckyBoxPopup);
REGISTER_COMPONENT(ShopRateUpLuckyBoxPopup);
REGISTER_COMPONENT(ShopCostumeBoxPopup);

void PopupManager::OpenShopLuckyBoxPopup() {
  OpenPreview<ShopLuckyBoxPopup>(*this, "shop/ShopLuckyBoxPopup");
}

// Does the work of OpenPreview by hand, because info has to be in place before Show: OnShow closes
// the popup when it is null.
void PopupManager::OpenShopRateUpLuckyBoxPopup(std::shared_ptr<EventRateUpCatInfo> info) {
  if (!SNGManager::IsMyData() || FindOfType<ShopProductPreviewPopup>(Search::All)) return;
  const auto popup = Create<ShopRateUpLuckyBoxPopup>("shop/ShopRateUpLuckyBoxPopup");
  popup->info = std::move(info);
  popup->Show();
  if (CurrentShopPopup) CurrentShopPopup->ShowUI(false);
}

void PopupManager::OpenShopCostumeBoxPopup() {
  OpenPreview<ShopCostumeBoxPopup>(*this, "shop/ShopCostumeBoxPopup");
}

// What every box screen shares: the draw buttons and the mileage.

void LuckyBoxScreen::OnShow() {
  const Ref<ShopManager> shop = ShopManager::Instance();
  // The cat steps aside while a draw plays and returns after it. PayMileage relies on the second
  // handler as well, since its rewards are shown with onGachaFinished.
  shop->onGachaStarted.Set(this, &ShopProductPreviewPopup::HideCatParent);
  shop->onGachaFinished.Set(this, &ShopProductPreviewPopup::ShowCatParent);
  // Both refreshes read data that the derived screens prepare, such as productData, which their
  // OnCreate must have set by now.
  RefreshButtons();
  RefreshMileage();
  ShopProductPreviewPopup::OnShow();
}

// The button ends up in one of three states: used up for today, open with onPress, or not ready.
// It opens only when the daily draw is available and all daily quests are complete.
void LuckyBoxScreen::RefreshDailyGachaButton(bool isDailyAvailable, const Action<>& onPress) {
  RandomBoxBuyButton& daily = *dailyGachaButton;
  // Half of the normal price, worked out as a float so that an odd price keeps its half: 45 shows
  // 22.5.
  daily.SetPriceText(Format("{0}", static_cast<float>(productData->price) * 0.5f));
  // A handler from an earlier refresh must not outlive its state, as only the open case below sets
  // one again.
  daily.button->onClick.Clear();
  // Until the first daily quests are drawn there has been no draw of the day, so none is shown as made.
  const bool isUsed = !isDailyAvailable && !PlayData::MyData().DailyQuests().empty();
  if (isUsed) {
    daily.SetCompleted(true);
    daily.button->SetInteractable(false);
  } else if (isDailyAvailable && PlayData::IsDailyQuestCompleteAll()) {
    daily.button->onClick = onPress;
  } else {
    daily.SetReady(false);
  }
}

// Locking takes in all three buttons. Unlocking leaves the daily one as it is unless
// isDailyAvailable is true.
void LuckyBoxScreen::SetAllGachaButtonsInteractable(bool enabled, bool isDailyAvailable) {
  if (!enabled) {
    dailyGachaButton->button->SetInteractable(false);
  } else if (isDailyAvailable) {
    dailyGachaButton->button->SetInteractable(true);
  }
  gachaButton->button->SetInteractable(enabled);
  gacha11Button->button->SetInteractable(enabled);
}

// The common path of every draw. The buttons are locked before the sync starts, so a second press
// cannot queue another draw while the answer is pending; nothing is spent until the sync succeeds.
void LuckyBoxScreen::RunDraw(const Action<>& draw, bool isDailyAvailable) {
  MainUI::PreventTouchUntil(10);
  SetAllGachaButtonsInteractable(false, isDailyAvailable);
  // After a failed sync the buttons come back, so that the player can try again.
  NetworkManager::Instance()->SyncAction({this,
                                          [this, draw] {
                                            draw();
                                            // Saved after the draw, so that the save takes in both
                                            // what the draw spent and what it paid.
                                            PlayData::SaveToServer(SaveReason::gacha);
                                            SetAllGachaButtonsInteractable(true, true);
                                          }},
                                         {this, [this] { SetAllGachaButtonsInteractable(true, true); }});
}

// Shows either the hint or the reward button, never both. At 99 of 100 the hint stands and the
// button has no handler; from 100 on the button replaces it and pays through onReward.
void LuckyBoxScreen::ShowMileage(int mileage, int max, const Action<>& onReward) {
  mileageGauge->UpdateProgressAndText(mileage, max);
  mileageDescText.SetActive(mileage < max);
  mileageRewardButton.SetActive(mileage >= max);
  mileageRewardButton->onClick.Clear();
  if (mileage >= max) mileageRewardButton->onClick = onReward;
}

// Claims a full mileage after a sync. The button is locked meanwhile, so that one filling cannot
// be claimed twice; a failed sync only unlocks it and takes nothing.
void LuckyBoxScreen::PayMileage(const Action<>& pay) {
  MainUI::PreventTouchUntil(10);
  mileageRewardButton->SetInteractable(false);
  NetworkManager::Instance()->SyncAction({this,
                                          [this, pay] {
                                            // The cat is hidden for the reward popup, and
                                            // onGachaFinished, which pay hands to that popup, is
                                            // what brings it back.
                                            HideCatParent();
                                            pay();
                                            // Runs after pay has lowered the mileage, so the
                                            // reward button gives way to the hint unless the rest
                                            // still fills the gauge.
                                            RefreshMileage();
                                            mileageRewardButton->SetInteractable(true);
                                          }},
                                         {this, [this] { mileageRewardButton->SetInteractable(true); }});
}

// The item box.

void ShopLuckyBoxPopup::OnCreate() {
  LuckyBoxScreen::OnCreate();
  // Every price and draw of this screen reads productData without a check, so it is looked up
  // before the screen is shown.
  productData = GameData::FindShopProduct(ShopManager::LuckyBoxId);
}

std::pair<CatAnimState, int> ShopLuckyBoxPopup::GetCatAnimation() {
  return PickAnimation(GameData::Instance().shopLuckyBoxAnims);
}

void ShopLuckyBoxPopup::SetPreviewCatCostume(Ref<Cat> cat) {
  // The name comes from deliveryCatKey and is set even when there is no cat to dress.
  deliveryCatNameText->SetKey("catName." + ShopManager::Instance()->deliveryCatKey);
  if (!cat) return;
  cat->catCostume->ApplyCostume(CostumeCategory::Hat, DeliveryCap);
  cat->object().SetLayerRecursively(Layer::Named("UI"));
  catAnimRoutine = StartRoutine(ShowCatAnim(cat));
}

void ShopLuckyBoxPopup::ShowRateInfo() {
  // A blank featured cat means the plain box. The subclass names one, and the popup with the
  // featured rates opens instead.
  if (RateUpCat().empty()) {
    PopupManager::Instance()->OpenItemRateInfoPopup();
  } else {
    PopupManager::Instance()->OpenRateUpItemRateInfoPopup();
  }
}

void ShopLuckyBoxPopup::RefreshButtons() {
  const SaveData& save = PlayData::MyData();
  RefreshDailyGachaButton(save.IsDailyGachaAvailable(), {this, &ShopLuckyBoxPopup::OnDailyGachaButtonClick});

  RandomBoxBuyButton& one = *gachaButton;
  one.SetPriceIcon(ImageData::Get("Resource.gem"));
  // The order is that of OnGachaButtonClick: the quest's free draw, then a ticket, then gems.
  // Change both together, or the button shows one price and takes another.
  if (IsQuestFreeDraw(*productData)) {
    one.SetPriceText(Locale::Get("ui.btn.free"));
  } else if (PlayData::HaveFreeItemGachaTicket(1)) {
    one.SetPriceIcon(ImageData::Get("Resource.freeItemGachaTicket"));
    one.SetPriceText("1");
  } else {
    one.SetPriceText(Format("{0}", productData->price));
  }
  one.button->onClick.Set(this, &ShopLuckyBoxPopup::OnGachaButtonClick);

  RandomBoxBuyButton& multi = *gacha11Button;
  multi.SetPriceIcon(ImageData::Get("Resource.gem"));
  // Ten tickets buy ten draws, while gems buy eleven for the price of ten: at a price of 50 the
  // button asks for 500.
  bool isGacha11 = true;
  if (PlayData::HaveFreeItemGachaTicket(10)) {
    isGacha11 = false;
    multi.SetButtonText(Locale::Get("shopPopup.ui.pickCount10"));
    multi.SetPriceIcon(ImageData::Get("Resource.freeItemGachaTicket"));
    multi.SetPriceText("10");
  } else {
    // The caption goes back once the tickets run short of ten.
    multi.SetButtonText(Locale::Get("shopPopup.ui.pickCount11"));
    multi.SetPriceText(Format("{0}", productData->price * 10));
  }
  // The handler keeps its own copy of the flag, so it has to be set anew at each refresh for the
  // count to follow the caption.
  multi.button->onClick.Set(this, [this, isGacha11] { OnGacha11ButtonClick(isGacha11); });
}

void ShopLuckyBoxPopup::RefreshMileage() {
  ShowMileage(PlayData::MyData().Mileage(), GameData::Instance().CurrentMaxMileage(),
              {this, &ShopLuckyBoxPopup::GetMileageReward});
}

void ShopLuckyBoxPopup::GetMileageReward() {
  PayMileage({this, [this] {
                SaveData& save = PlayData::MyData();
                // Only one filling is taken off and the rest counts towards the next: 130 with a
                // maximum of 100 leaves 30.
                save.SetMileage(save.Mileage() - GameData::Instance().CurrentMaxMileage());
                save.SetMileageLevel(save.MileageLevel() + 1);
                DBManager::LogEvent(DBLogEventType::ItemMileageRemove,
                                    GameData::Instance().CurrentMaxMileage(), save.Mileage(),
                                    RateUpCat().empty() ? "mileage_item" : "mileage_rateup");
                // The reward is looked up by the featured cat too, so the plain box and the
                // featured one can pay differently.
                const auto reward = RewardBoxData::Find("mileage", RateUpCat());
                if (!reward) return;
                // AddReward gives the reward to the player; ShowRewards presents it and gets
                // onGachaFinished so that the cat returns.
                PlayData::AddReward(reward, "mileage");
                PopupManager::Instance()->ShowRewards(reward, ShopManager::Instance()->onGachaFinished);
              }});
}

void ShopLuckyBoxPopup::OnDailyGachaButtonClick() {
  RunDraw({this,
           [this] {
             // Of the three flags, the calls here set the first for the eleven draws, the second
             // for the item box's daily draw and the third for the costume box's. The last
             // argument is the featured cat, blank for none.
             const bool drawn =
                 ShopManager::Instance()->PaidGacha(*productData, 1, false, true, false, RateUpCat());
             RefreshButtons();
             RefreshMileage();
             AfterDraw();
             // PaidGacha tells whether the draw was made, and a draw that was not made is left out
             // of the analytics.
             if (drawn) AnalyticsManager::LogEvent(EventName("luckybox_catitem_daily"), true);
           }},
          PlayData::MyData().IsDailyGachaAvailable());
}

void ShopLuckyBoxPopup::OnGachaButtonClick() {
  RunDraw({this,
           [this] {
             const Ref<ShopManager> shop = ShopManager::Instance();
             // Only the gem path can turn this false. Quest and ticket draws keep it true, so they
             // too log the "paid" event at the end.
             bool drawn = true;
             // The quest's free draw keeps the player's tickets.
             if (IsQuestFreeDraw(*productData)) {
               shop->PaidGacha(*productData, 1, false, false, false, RateUpCat());
             } else if (PlayData::HaveFreeItemGachaTicket(1)) {
               // The ticket is the whole payment, so the draw goes through Gacha rather than
               // PaidGacha, which is used where gems are due.
               PlayData::AddFreeItemGachaTicket(-1, "default");
               shop->Gacha(*productData, 1, RateUpCat());
               AnalyticsManager::LogEvent(
                   RateUpCat().empty() ? "catitem_ticket_use" : "catitem_ticket_use_rateup", true);
             } else {
               drawn = shop->PaidGacha(*productData, 1, false, false, false, RateUpCat());
             }
             RefreshButtons();
             RefreshMileage();
             AfterDraw();
             // RunDraw blocked touches before the sync; this starts the block again for the draw's
             // own show.
             MainUI::PreventTouchUntil(10);
             if (drawn) AnalyticsManager::LogEvent(EventName("luckybox_catitem_paid"), true);
           }},
          PlayData::MyData().IsDailyGachaAvailable());
}

// The flag settles only how many items are drawn. What pays for them is decided at the time of the
// draw, from the tickets then held.
void ShopLuckyBoxPopup::OnGacha11ButtonClick(bool isGacha11) {
  RunDraw({this,
           [this, isGacha11] {
             const Ref<ShopManager> shop = ShopManager::Instance();
             const int count = isGacha11 ? 11 : 10;
             bool drawn = true;
             if (PlayData::HaveFreeItemGachaTicket(10)) {
               PlayData::AddFreeItemGachaTicket(-10, "default");
               shop->Gacha(*productData, count, RateUpCat());
               AnalyticsManager::LogEvent(
                   RateUpCat().empty() ? "catitem_ticket_use_10" : "catitem_ticket_use_rateup_10", true);
             } else {
               drawn = shop->PaidGacha(*productData, count, true, false, false, RateUpCat());
             }
             RefreshButtons();
             RefreshMileage();
             AfterDraw();
             MainUI::PreventTouchUntil(10);
             if (drawn) AnalyticsManager::LogEvent(EventName("luckybox_catitem_paid11"), true);
           }},
          PlayData::MyData().IsDailyGachaAvailable());
}

// The item box while a cat is featured.

void ShopRateUpLuckyBoxPopup::OnShow() {
  // Turned back before the base class runs, because the base path and everything below read info
  // without a check.
  if (!info) {
    Log::Warning("no rate up cat info!");
    return Close();
  }
  ShopLuckyBoxPopup::OnShow();
  InitTabs();
  // Has to come before UpdateGachaCeiling, which reads the count that this may reset.
  ShopManager::Instance()->TryResetRateUpCatGachaCeiling();
  gachaCeilingInfoButton->onClick.Set(this, [] {
    MainUI::PreventTouchUntil(10);
    PopupManager::Instance()->OpenLuckyBoxCeilingInfoPopup();
  });
  eventDateText->SetText(DateTexts::Period(info->StartDate(), info->EndDate()));
  eventDescText->SetText(Locale::Get("ui.rateup_event_desc", Locale::Get("catName." + info->id)));
  // The picture is of the item this cat favours, the same item that HaveRateUpCat counts.
  for (const CatBaseData* cat : GameData::Instance().AllCatBaseDatas()) {
    if (cat->key == info->id) catItemImage->SetSprite(ImageData::Get("CatItem." + cat->favoriteCatItem));
  }
  UpdateGachaCeiling();
}

void ShopRateUpLuckyBoxPopup::InitTabs() {
  eventTab->Init(TabButtonData{static_cast<int>(ShowMode::Event), Locale::Get("ui.event")});
  rewardTab->Init(TabButtonData{static_cast<int>(ShowMode::Reward), Locale::Get("ui.pacakgeItems")});
  // Builds a handler for each tab. The mode is copied into it, as the local variable is gone by
  // the time of a press.
  const auto press = [this](ShowMode mode) {
    return [this, mode] {
      ShowTabMenu(mode);
      MainUI::PreventTouchUntil(10);
    };
  };
  eventTab->button->onClick.Set(this, press(ShowMode::Event));
  rewardTab->button->onClick.Set(this, press(ShowMode::Reward));
  // What the box holds, by kind, at the featured rates.
  rewardList->ShowList(RateTables::ForItems(true).byType);
  // Marks the event tab as the chosen one; the views themselves are switched in ShowTabMenu.
  eventTab->Select(true);
  rewardTab->Select(false);
}

void ShopRateUpLuckyBoxPopup::ShowTabMenu(ShowMode mode) {
  Log::Warning(Format("ShowTabMenu: {0}", mode == ShowMode::Event ? "Event" : "Reward"));
  const bool event = mode == ShowMode::Event;
  eventTab->Select(event);
  eventView.SetActive(event);
  rewardTab->Select(!event);
  rewardView.SetActive(!event);
}

void PopupManager::OpenLuckyBoxCeilingInfoPopup() {
  Alert(Locale::Get("ui.ShopLuckyBoxPopup.luckyBoxCeiling.title"),
        Locale::Get("ui.ShopLuckyBoxPopup.luckyBoxCeiling.info", GameData::Instance().maxGachaCeilingCount));
}

void ShopRateUpLuckyBoxPopup::SetPreviewCatAndCostume() {
  // A record made just for the preview from the cat's key; it is not added to the player's cats. A
  // key without base data cannot be posed, so the screen closes.
  auto record = std::make_shared<CatData>(info->id);
  if (!record->CatBaseData()) {
    Log::Warning("!no catData.CatBaseData but rate up event is open!");
    return Close();
  }
  // Set before SetPreviewCatCostume, which takes the name to display from it.
  ShopManager::Instance()->deliveryCatKey = info->id;
  SetPreviewCatCostume(GenerateCat(record));
}

// The name must contain an underscore: without one rfind gives npos, and the second substr throws.
std::string ShopRateUpLuckyBoxPopup::EventName(const std::string& what) const {
  // "luckybox_catitem_paid" becomes "luckybox_catitem_rateup_paid".
  const size_t cut = what.rfind('_');
  return what.substr(0, cut) + "_rateup" + what.substr(cut);
}

// Counts the cat as had when it already lives with the player, or when the player holds enough of
// its favourite item to invite it. With an invite cost of 30, holding 30 is enough and 29 is not.
// It goes by the current event, not by info.
bool ShopRateUpLuckyBoxPopup::HaveRateUpCat() const {
  const auto event = ShopManager::Instance()->CurrentEventRateUpCatInfo();
  if (!event) return false;
  for (const auto& resident : PlayData::MyData().ResidentCatDatas()) {
    if (resident->key == event->id) return true;
  }
  for (const CatBaseData* cat : GameData::Instance().AllCatBaseDatas()) {
    if (cat->key != event->id) continue;
    // The grade is the index into the table, and at() throws if the table has no row for it.
    const int cost =
        GameData::Instance().catGradeStatDatas.at(static_cast<size_t>(cat->grade)).inviteItemCost;
    return PlayData::HaveInvenItem(cat->favoriteCatItem, cost);
  }
  Log::Warning("targetCatBaseData is null: " + event->id);
  return false;
}

// Besides the display this can change the save, so it is more than a redraw. It runs on show and,
// through AfterDraw, after each draw of this screen.
void ShopRateUpLuckyBoxPopup::UpdateGachaCeiling() {
  if (!ShopManager::Instance()->CurrentEventRateUpCatInfo())
    return Log::Warning("rateUpCatEventInfo is null!");
  gachaCeilingCheckUI.SetActive(true);
  SaveData& save = PlayData::MyData();
  const int max = GameData::Instance().maxGachaCeilingCount;
  const int count = save.CurrentRateUpGachaPerformedCount();
  const std::string catName = Locale::Get("catName." + info->id);
  gachaCeilingCatThumbnail->SetSprite(ImageData::Get("Cat." + info->id));
  // Once the cat is had, the stored count jumps past the maximum, for instance from 37 to 101 with
  // a maximum of 100. From then on the count alone keeps the "complete" text, even if the items
  // are spent later, until the count is reset.
  if (HaveRateUpCat() || count >= max) {
    gachaCeilingCheckGauge.SetActive(false);
    gachaCeilingText->SetText(Locale::Get("ui.ShopLuckyBoxPopup.luckyBoxCeiling.complete", catName));
    // A cat already had is no reason for the ceiling.
    if (count < max) save.SetCurrentRateUpGachaPerformedCount(max + 1);
    return;
  }
  gachaCeilingCheckGauge.SetActive(true);
  gachaCeilingCheckGauge->UpdateProgressAndText(count, max);
  // With a maximum of 100 and 37 draws made, the text says that 63 are left.
  gachaCeilingText->SetText(
      Locale::Get("ui.ShopLuckyBoxPopup.luckyBoxCeiling.progress", catName, max - count));
}

// The costume box.

void ShopCostumeBoxPopup::OnCreate() {
  LuckyBoxScreen::OnCreate();
  productData = GameData::FindShopProduct(ShopManager::CostumeBoxId);
}

void ShopCostumeBoxPopup::ShowRateInfo() { PopupManager::Instance()->OpenCostumeRateInfoPopup(); }

void ShopCostumeBoxPopup::OnShow() {
  // No ticket or free draw changes these prices, so they are set once on show and RefreshButtons
  // leaves them alone.
  gachaButton->SetPriceText(Format("{0}", productData->price));
  gacha11Button->SetPriceText(Format("{0}", productData->price * 10));
  gacha11Button->SetButtonText(Locale::Get("shopPopup.ui.pickCount11"));
  costumeBookButton->onClick.Set(this, &ShopCostumeBoxPopup::OpenCostumeBookPopup);
  LuckyBoxScreen::OnShow();
}

void ShopCostumeBoxPopup::OpenCostumeBookPopup() {
  PopupManager::Instance()->OpenCostumeBookPopup(CostumeBookCategory::Mileage);
}

std::pair<CatAnimState, int> ShopCostumeBoxPopup::GetCatAnimation() {
  return PickAnimation(GameData::Instance().shopCostumeAnims);
}

void ShopCostumeBoxPopup::SetPreviewCatCostume(Ref<Cat> cat) {
  const std::vector<CostumeSetItemData*> sets = CostumeSetData::Instance().All();
  // PickIndex needs at least one entry. With no sets the name and the costume stay as they are,
  // and the cat still poses.
  if (!sets.empty()) {
    const CostumeSetItemData* set = sets[PickIndex(sets)];
    currentCostumeSetName = set->setName;
    setNameText->SetKey("costume.set." + set->setName);
    // The set's name is shown even without a cat. A part whose key has no costume data is skipped,
    // and the rest of the set is still put on.
    if (cat) {
      for (const CostumeSetPart& part : set->parts) {
        if (const CostumePartData* data = CostumeData::Instance().Find(part.costumeKey))
          cat->catCostume->ApplyCostume(data->category, part.costumeKey);
      }
    }
  }
  if (!cat) return;
  cat->object().SetLayerRecursively(Layer::Named("UI"));
  catAnimRoutine = StartRoutine(ShowCatAnim(cat));
}

void ShopCostumeBoxPopup::RefreshButtons() {
  RefreshDailyGachaButton(PlayData::MyData().IsDailyCostumeGachaAvailable(),
                          {this, &ShopCostumeBoxPopup::OnDailyGachaButtonClick});
  gachaButton->button->onClick.Set(this, &ShopCostumeBoxPopup::OnGachaButtonClick);
  gacha11Button->button->onClick.Set(this, &ShopCostumeBoxPopup::OnGacha11ButtonClick);
}

void ShopCostumeBoxPopup::RefreshMileage() {
  ShowMileage(PlayData::MyData().CostumeMileage(), GameData::Instance().CurrentMaxCostumeMileage(),
              {this, &ShopCostumeBoxPopup::GetMileageReward});
}

// Pays one costume part picked by PickIndex from those of the Mileage category, where the item box
// looks up a fixed entry. As there, the surplus mileage is kept and the level goes up by one.
void ShopCostumeBoxPopup::GetMileageReward() {
  PayMileage({this, [] {
                SaveData& save = PlayData::MyData();
                save.SetCostumeMileage(save.CostumeMileage() -
                                       GameData::Instance().CurrentMaxCostumeMileage());
                save.SetCostumeMileageLevel(save.CostumeMileageLevel() + 1);
                DBManager::LogEvent(DBLogEventType::CostumeMileageRemove,
                                    GameData::Instance().CurrentMaxCostumeMileage(), save.CostumeMileage(),
                                    "mileage_costume");
                std::vector<CostumePartData*> parts = CostumeData::Instance().All();
                // All() is copied into a local vector, so the erasing leaves the catalogue's list
                // whole.
                std::erase_if(parts, [](const CostumePartData* part) {
                  return part->getCategory != CostumeBookCategory::Mileage;
                });
                if (parts.empty()) return;
                auto reward = std::make_shared<RewardBoxData>();
                reward->AddCostumeItem(parts[PickIndex(parts)]->name, 1);
                PlayData::AddReward(reward, "costumeMileage");
                PopupManager::Instance()->ShowRewards(reward, ShopManager::Instance()->onGachaFinished);
              }});
}

void ShopCostumeBoxPopup::OnDailyGachaButtonClick() {
  RunDraw({this,
           [this] {
             const bool drawn = ShopManager::Instance()->PaidGacha(*productData, 1, false, false, true, "");
             // The daily button has to change to its used state, so this draw refreshes the
             // buttons as well as the mileage.
             RefreshButtons();
             RefreshMileage();
             if (drawn) AnalyticsManager::LogEvent("luckybox_costume_daily", true);
           }},
          PlayData::MyData().IsDailyCostumeGachaAvailable());
}

void ShopCostumeBoxPopup::OnGachaButtonClick() {
  RunDraw({this,
           [this] {
             if (ShopManager::Instance()->PaidGacha(*productData, 1, false, false, false, ""))
               AnalyticsManager::LogEvent("luckybox_costume_paid", true);
             // A paid draw changes neither the prices nor the day's draw, so the mileage is all
             // there is to refresh.
             RefreshMileage();
           }},
          PlayData::MyData().IsDailyCostumeGachaAvailable());
}

void ShopCostumeBoxPopup::OnGacha11ButtonClick() {
  RunDraw({this,
           [this] {
             // Eleven items with the first flag set, matching the caption and the tenfold price
             // that OnShow put on the button.
             if (ShopManager::Instance()->PaidGacha(*productData, 11, true, false, false, ""))
               AnalyticsManager::LogEvent("luckybox_costume_paid11", true);
             RefreshMileage();
           }},
          PlayData::MyData().IsDailyCostumeGachaAvailable());
}

}  // namespace pt
