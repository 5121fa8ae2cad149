/*
 * Runs the unlock panel: price, savings bar, countdown and a shop offer tied to the facility. Show
 * fills the panel and starts a one-second timer that repeats UpdateLeftTime until closing stops
 * it. A successful purchase goes through OnUnlock, which moves the next-facility marker on and
 * closes the panel. Closing leads to ShowIAPSuggestion, which may open an offer if the facility is
 * still locked.
 */
#include "world/facilities/screens/FacilityUnlockPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SuggestionShopData.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "quests/QuestManager.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CooldownTimer.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr char AtelierQuest[] = "levelUpFacility_springRide190";
// From here on, a ticking clock would only discourage.
constexpr double LongWaitDays = 2;
// An offer that helps unlock a facility is made only while the unlock is this close.
constexpr double SuggestionWaitDays = 3;

bool Contains(const std::vector<std::string>& list, const std::string& key) {
  return std::ranges::find(list, key) != list.end();
}

}  // namespace

REGISTER_COMPONENT(FacilityUnlockPopup);

Ref<FacilityUnlockPopup> PopupManager::OpenFacilityUnlockPopup(Ref<Facility> facility) {
  // Nothing opens on another player's data, so callers must be ready for null.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<FacilityUnlockPopup>("facilities/FacilityUnlockPopup");
  popup->Show(facility);
  Track(CurrentFacilityUnlockPopup, popup);
  return popup;
}

void FacilityUnlockPopup::Show(Ref<Facility> locked) {
  facility = locked;
  facilityNameText->SetKey("facilityName." + facility->key);
  messageText->SetKey("facilityName." + facility->key + ".desc");
  facilityThumbnailIcon->SetSprite(facility->data->GetIcon());
  leftTimeTitleText->SetText(Locale::Get("ui.popup.unlockfacility.remaining_time") + ": ");
  // The cost is set before UpdateLeftTime runs, since that reads it back from the button.
  unlockButton->UpdateCost(facility->data->FacilityBaseData()->unlockCost);
  unlockButton->AddOnClickListener({this, &FacilityUnlockPopup::OnClickConfirmButton});
  // Called once directly so the texts are right at once and not only after the first second.
  UpdateLeftTime();
  countdown = Every(1, [this] { UpdateLeftTime(); });
  onClose.Add(this, [this] {
    MainUI::PreventTouchUntil(10);
    ShowIAPSuggestion();
  });
  ShowAtlierLockBanner();
  // The reset comes before the banner, so that the banner is decided on the state it leaves.
  ShopManager::Instance()->TryResetIAPSuggestion();
  ShowSuggestionItemBanner(false);
  Popup::Show();
}

void FacilityUnlockPopup::OnClickConfirmButton() {
  // The panel stays open if the unlock is refused.
  if (FacilityManager::Instance()->UnlockFacility(facility->key)) OnUnlock();
}

void FacilityUnlockPopup::UpdateLeftTime() {
  // Paying empties the purse, which is no reason to show a wait.
  if (facility->IsUnlocked()) return;
  const double cost = unlockButton->cost();
  // Gold beyond the price is left out, so the text never shows more saved than the cost.
  const double saved = std::min(PlayData::Golds().Value(), cost);
  // With 30 of 120 saved the bar stands at 0.25. A cost of 0 takes the other branch and gives a
  // full bar instead of dividing by zero.
  savingsBar->SetFillAmount(saved < cost ? static_cast<float>(saved / cost) : 1);
  savingsText->SetText(Numbers::NumberFormatShortOf(saved, cost) + " / " + Numbers::NumberFormat(cost));

  const TimeSpan left = FacilityManager::GetUnlockLeftTime(facility);
  // Exactly 2 days already counts as long and hides the countdown; the text is still set, in days.
  const bool isLongWait = left.TotalDays() >= LongWaitDays;
  leftTimeRoot.SetActive(!isLongWait);
  leftTimeText->SetText(
      isLongWait ? Format("{0:0}{1}", left.TotalDays(), " " + Locale::Get("ui.popup.unlockfacility.days"))
                 : CooldownTimer::FormatLeftTime(left, CooldownTimeFormat::Days));
}

void FacilityUnlockPopup::ShowAtlierLockBanner() {
  // Until the quest is completed, the atelier shows the request for it in place of the unlock
  // button.
  const bool barred =
      facility == FacilityManager::Instance()->Atelier() && !QuestManager::IsQuestCompleted(AtelierQuest);
  requestQuestComplete.SetActive(barred);
  unlockButton.SetActive(!barred);
}

void FacilityUnlockPopup::OnUpdate() {
  // Worked out again on each update, so the banner goes once neither offer is visible, whatever
  // hid them.
  iapBanner.SetActive(iapSuggestionItem->object().activeInHierarchy() ||
                      iapSuggestionItem_CatBooster->object().activeInHierarchy());
}

bool FacilityUnlockPopup::CanOpenFacilitySuggestionPopup() const {
  // Measures the wait for the next facility to unlock, which need not be the one in this panel.
  return FacilityManager::Instance()->GetNextFacilityUnlockLeftTime().TotalDays() < SuggestionWaitDays;
}

void FacilityUnlockPopup::ShowSuggestionItemBanner(bool force) {
  // Everything is hidden first, so each early return below leaves no offer from an earlier call on
  // screen.
  iapBanner.SetActive(false);
  iapSuggestionItem.SetActive(false);
  iapSuggestionItem_CatBooster.SetActive(false);
  if (!ShopManager::IsSuggestionFacility(*facility)) return;
  const auto data = ShopManager::FindSuggestionShopData(*facility);
  if (!data) {
    if (Runtime::IsDebugBuild()) Log::Warning("no suggestion data, facility: " + facility->key);
    return;
  }
  const bool bought = ShopManager::CheckBoughtSuggestionProduct(facility->key, data->id);
  // If the next facility is on the suggestion list, an unbought offer also needs an unlock less
  // than 3 days away; otherwise being unbought is enough. With force set, neither condition
  // counts.
  const bool show = Contains(GameData::Instance().suggestionFacilities, PlayData::MyData().NextFacilityKey())
                        ? !bought && CanOpenFacilitySuggestionPopup()
                        : !bought;
  if (!force && !show) return;
  iapBanner.SetActive(true);
  const auto product = GameData::FindShopProduct(data->id);
  if (!product) return;
  // Compared in lower case, so the product id may be written in any mix of cases.
  const Bound<IAPSuggestionItem>& cell = Strings::Contains(Strings::ToLower(data->id), "catbooster")
                                             ? iapSuggestionItem_CatBooster
                                             : iapSuggestionItem;
  cell.SetActive(true);
  cell->Init(product);
  cell->onClick.Set(this, [] {
    MainUI::PreventTouchUntil(10);
    // Opens the first stored offer whose end is still ahead; empty entries are passed over, and if
    // none is running nothing opens.
    for (const auto& offer : PlayData::MyData().SuggestionShopData()) {
      if (offer && offer->endDate() > Clock::UtcNow())
        return PopupManager::Instance()->OpenIAPSuggestionPopupPopup(offer->id, true);
    }
  });
}

void FacilityUnlockPopup::ShowIAPSuggestion() {
  // Stopped before any of the returns below, so the timer ends with the panel whatever happens to
  // the offer.
  countdown.Stop();
  // Help towards a facility that the player has just built would come too late.
  if (facility->IsUnlocked()) return;
  if (Runtime::IsDebugBuild()) {
    Log::Warning("facility: " + facility->key);
    Log::Warning("NextFacilityKey : " + PlayData::MyData().NextFacilityKey());
    Log::Warning(Format("ShowSuggestionPopup: {0}", PlayData::MyData().ShowSuggestionPopup()));
  }
  const SaveData& save = PlayData::MyData();
  if (!save.ShowSuggestionPopup()) return;
  const std::string productId = save.CurrentIAPSuggestionId();
  // No offer is made without a product id or for a product whose purchase limit is reached.
  if (Strings::IsBlank(productId) || ShopManager::IsShopProductLimitReached(productId)) return;
  // Here the panel's own facility is looked up, where the banner looks up the next one. For a
  // listed facility a wait of 5 days blocks the popup unless ShowIAPPopupOnClose was called; a
  // facility not on the list has no such limit.
  if (Contains(GameData::Instance().suggestionFacilities, facility->key) &&
      !CanOpenFacilitySuggestionPopup() && !forceShowIAPPopup)
    return;
  AnalyticsManager::LogEvent("show_IAPsuggestion", true);
  AnalyticsManager::LogEvent("show_IAPsuggestion_" + productId, true);
  // The offer is added to the shop before its popup opens.
  ShopManager::AddSuggestionShopItem(productId);
  PopupManager::Instance()->OpenIAPSuggestionPopupPopup(productId, true);
}

void FacilityUnlockPopup::OnUnlock() {
  // Keeps the button from being used again while the panel closes.
  unlockButton->SetAddtionalEnableCondition(false);
  const auto facilities = FacilityManager::Instance();
  // The old marker is removed before the next one is shown, so the two are never up together.
  facilities->HideNextUnlockableFacility();
  facilities->ShowNextUnlockableFacility();
  Close();
}

}  // namespace pt
