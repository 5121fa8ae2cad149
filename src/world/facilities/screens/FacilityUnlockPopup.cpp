#include "world/facilities/screens/FacilityUnlockPopup.h"

#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CooldownTimer.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr char AtelierQuest[] = "levelUpFacility_springRide190";
// From here on, a ticking clock would only discourage.
constexpr double LongWaitDays = 2;

}  // namespace

REGISTER_COMPONENT(FacilityUnlockPopup);

Ref<FacilityUnlockPopup> PopupManager::OpenFacilityUnlockPopup(Ref<Facility> facility) {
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
  unlockButton->UpdateCost(facility->data->FacilityBaseData()->unlockCost);
  unlockButton->AddOnClickListener({this, &FacilityUnlockPopup::OnClickConfirmButton});
  UpdateLeftTime();
  Every(1, [this] { UpdateLeftTime(); });
  ShowAtlierLockBanner();
  // TODO(shop): call ShopManager::TryResetIAPSuggestion, show this facility's offer cell
  // (ShowSuggestionItemBanner), and open the offer's screen on closing (ShowIAPSuggestion).
  Popup::Show();
}

void FacilityUnlockPopup::OnClickConfirmButton() {
  if (FacilityManager::Instance()->UnlockFacility(facility->key)) OnUnlock();
}

void FacilityUnlockPopup::UpdateLeftTime() {
  // Paying empties the purse, which is no reason to show a wait.
  if (facility->IsUnlocked()) return;
  const double cost = unlockButton->cost();
  const double saved = std::min(PlayData::Golds().Value(), cost);
  savingsBar->SetFillAmount(saved < cost ? static_cast<float>(saved / cost) : 1);
  savingsText->SetText(Numbers::NumberFormat(saved) + " / " + Numbers::NumberFormat(cost));

  const TimeSpan left = FacilityManager::GetUnlockLeftTime(facility);
  const bool isLongWait = left.TotalDays() >= LongWaitDays;
  leftTimeRoot.SetActive(!isLongWait);
  leftTimeText->SetText(
      isLongWait ? Format("{0:0}{1}", left.TotalDays(), " " + Locale::Get("ui.popup.unlockfacility.days"))
                 : CooldownTimer::FormatLeftTime(left, CooldownTimeFormat::Days));
}

void FacilityUnlockPopup::ShowAtlierLockBanner() {
  const bool barred =
      facility == FacilityManager::Instance()->Atelier() && !QuestManager::IsQuestCompleted(AtelierQuest);
  requestQuestComplete.SetActive(barred);
  unlockButton.SetActive(!barred);
}

void FacilityUnlockPopup::OnUnlock() {
  unlockButton->SetAddtionalEnableCondition(false);
  const auto facilities = FacilityManager::Instance();
  facilities->HideNextUnlockableFacility();
  facilities->ShowNextUnlockableFacility();
  Close();
}

}  // namespace pt
