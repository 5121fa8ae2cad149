/*
 * Draws one marina berth and turns its buttons into requests to MarinaManager. The row shares its
 * slot data with the manager and doesn't wait to be told of changes: OnUpdate compares the phase
 * with the one last drawn, redraws, and tells the panel through onChange. A berth without data is
 * drawn as locked, and UnlockSlot gives it data after a successful upgrade.
 */
#include "world/marina/MarinaSlotItem.h"

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CooldownTimer.h"
#include "world/facilities/Facility.h"
#include "world/facilities/screens/FacilityBasePopup.h"
#include "world/marina/MarinaManager.h"

namespace pt {
namespace {

constexpr float HintSeconds = 2;
constexpr float HintBottomMargin = 800;

void AlertRefusal(std::string_view key) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.error.title"), Locale::Get(key));
}

}  // namespace

REGISTER_COMPONENT(MarinaSlotItem);

void MarinaSlotItem::OnCreate() {
  actionButton->onClick.Add(this, &MarinaSlotItem::SearchOrInvite);
  skipInviteButton->onClick.Add(this, &MarinaSlotItem::OnSkipInviteButtonClickTimeCheck);
  unlockButton->AddOnClickListener({this, &MarinaSlotItem::UnlockSlot});
}

// The phase can change through the manager's clock, a batch invitation or a search, and this
// comparison catches them all. While the phase stays OnGoing, only the countdown is redrawn, once
// a second.
void MarinaSlotItem::OnUpdate() {
  if (!Data) return;
  if (Data->phase != shownPhase) {
    UpdateUI();
    onChange();
  } else if (Data->phase == CatVisitPhase::OnGoing && countdown.CheckTime(1, Time::Delta())) {
    UpdateCountdown();
  }
}

void MarinaSlotItem::UpdateUI() {
  const bool isOpen = Data != nullptr;
  rect().SetProperty("open", isOpen);
  flagIcon->SetSprite(ImageData::Get(Format("FacilityBonus.marinaLv{0}", slotIndex + 1)));
  unlocked.SetActive(isOpen);
  locked.SetActive(!isOpen);
  // A locked berth shows either its price or the note that a later island is needed, depending on
  // canUnlock.
  unlockReady.SetActive(!isOpen && canUnlock);
  lockedNextIsland.SetActive(!isOpen && !canUnlock);
  if (isOpen) return UpdatePhaseUI();
  // Opening berth 2 takes the marina from level 2 to 3, so the berth's index equals the level the
  // upgrade starts from.
  if (canUnlock) unlockButton->UpdateCost(facility->data->FacilityBaseData()->GetUpgradeCost(slotIndex));
}

void MarinaSlotItem::UpdatePhaseUI() {
  // SearchVisitCat accepts only Idle, so a slot left at None could never start a search.
  if (Data->phase == CatVisitPhase::None) Data->phase = CatVisitPhase::Idle;
  shownPhase = Data->phase;
  const bool searching = shownPhase == CatVisitPhase::OnGoing;
  const bool ready = shownPhase == CatVisitPhase::VisitReady;
  // The idle block also serves a ready visitor; the ready property and the status text tell the
  // two apart.
  idle.SetActive(!searching);
  onGoing.SetActive(searching);
  rect().SetProperty("ready", ready);
  statusText->SetKey(ready ? "ui.popup.marina.visitready" : "ui.popup.marina.idle");

  // The grade of the last visitor stays in the data after it has been invited, so an Idle slot
  // must not show it.
  const bool hasGrade = (searching || ready) && Data->grade != Grade::None;
  for (const Bound<Image>* badge : {&gradeImageComplete, &gradeImageOnGoing}) {
    badge->SetActive(hasGrade);
    if (hasGrade) (*badge)->SetSprite(ImageData::Get(Format("Grade.{0}", Data->grade)));
  }

  const bool canSkip = MarinaManager::IsMarinaAdAvailable();
  skipInviteButton.SetActive(canSkip);
  waitAdButton.SetActive(!canSkip);
  if (searching) UpdateCountdown();
}

// The bar spans the wait as it began, so a skip makes it jump ahead.
void MarinaSlotItem::UpdateCountdown() {
  // The wait may have run out before the manager has changed the phase, and the text must not go
  // negative.
  const TimeSpan left = std::max(Data->GetFinishDate() - NetworkManager::GetCurrentTime(), TimeSpan());
  progress->UpdateText(CooldownTimer::FormatLeftTime(left, CooldownTimeFormat::Hours));
  const auto start = DateTime::TryParse(Data->startDate);
  const auto finish = DateTime::TryParse(Data->finishDate);
  // Missing or unreadable dates give a span of 0 instead of failing.
  const double total = start && finish ? (*finish - *start).TotalSeconds() : 0;
  // One hour into an 8 hour wait, a 4 hour skip leaves 3, so the bar goes from 1 to 5 of 8. The
  // lower bound covers a wait lengthened past its stored finish when the decoration effect ends.
  progress->UpdateProgress(std::max(total - left.TotalSeconds(), 0.0), total);
}

void MarinaSlotItem::SearchOrInvite() {
  if (facility->IsMajorLevelUpEffectPlaying()) return;
  MainUI::PreventTouchUntil();
  if (Data->phase == CatVisitPhase::VisitReady) {
    MarinaManager::Instance()->InviteCat(Data, &WatchArrival, [] {
      Log::Warning("Too many guest cats!");
      AlertRefusal("ui.facility.marina.toomanycats");
    });
  } else if (Data->phase == CatVisitPhase::OnGoing) {
    Log::Warning(Format("inviteButton.onClick: {0} not supported!", Data->phase));
  } else {
    // No callback is needed, since OnUpdate sees the new phase and redraws the row.
    MarinaManager::Instance()->SearchVisitCat(Data, {});
  }
}

// Clears the panel and the HUD away for the arriving boat. If the panel was closed while the clock
// was being synchronised, the screen is left as it is.
void MarinaSlotItem::WatchArrival() {
  const Ref<FacilityBasePopup> panel = PopupManager::Instance()->CurrentFacilityPopup;
  if (!panel) return;
  panel->Close();
  MainUI::Instance()->ShowUI(false, 0, true);
  MainUI::Instance()->ShowCanvasOverlay(false);
}

// The clock is synchronised first because the end of the wait is judged by server time.
void MarinaSlotItem::OnSkipInviteButtonClickTimeCheck() {
  NetworkManager::Instance()->SyncAction({this, &MarinaSlotItem::OnSkipInviteButtonClick});
}

void MarinaSlotItem::OnSkipInviteButtonClick() {
  // The wait may have ended during the synchronisation, which would leave nothing to skip.
  if (facility->IsMajorLevelUpEffectPlaying() || Data->phase != CatVisitPhase::OnGoing) return;
  // A used-up daily count is explained to the player, whereas a running cooldown only ends the
  // click.
  if (MarinaManager::MarinaLeftAdCount() == 0) return AlertRefusal("ui.popup.marina.noMoreAdsToday");
  if (!MarinaManager::IsMarinaAdAvailable()) return;
  MarinaManager* marina = MarinaManager::Instance().get();
  // The first action uses a ticket if there is one, and the second goes straight to the ad. Both
  // hold the slot and the manager instead of this row, so they don't depend on the panel staying
  // open.
  PopupManager::Instance()->OpenAdConfirmPopup(
      Locale::Get("ui.popup.marina.skiptime"), Locale::Get("ui.popup.marina.skiptime.confirm"),
      {marina, [marina, slot = Data] { marina->OnSkipAdConfirm(slot); }},
      {marina, [marina, slot = Data] { marina->SkipByAd(slot); }});
  MainUI::PreventTouchUntil();
}

void MarinaSlotItem::UnlockSlot() {
  if (facility->IsMajorLevelUpEffectPlaying()) return;
  // Berths open in order: berth 2 needs level 2, which means berths 0 and 1 are already open.
  if (facility->data->level < slotIndex) {
    PopupManager::Instance()->OpenMessagePopup(Locale::Get("ui.popup.marina.previousFirst"), HintSeconds, 0,
                                               HintBottomMargin, false);
    return Log::Warning("unlock previous slot first!");
  }
  facility->Upgrade();
  // The level tells whether the upgrade went through; if it didn't rise past this index, the berth
  // stays locked.
  if (facility->data->level <= slotIndex) return;
  // The new level has no saved slot yet, and without this call GetMarinaSlotData could return
  // null.
  MarinaManager::FixCatVisitData();
  Init(MarinaManager::GetMarinaSlotData(slotIndex));
  UpdateUI();
}

}  // namespace pt
