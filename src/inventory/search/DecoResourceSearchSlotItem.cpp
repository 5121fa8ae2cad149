/*
 * Draws one search slot according to its saved state and passes the player's taps on. UpdateUI is
 * the centre: it hides the parts, then shows the locked, idle, searching or finished view by
 * isOpen and phase, and both the cat picker's callback and the countdown lead back to it. The
 * phase can change from outside while the slot is on screen, so CheckTime polls it once a second
 * and redraws when the search is over. Starting and skipping need a connection, and showing the
 * result waits for a time sync.
 */
#include "inventory/search/DecoResourceSearchSlotItem.h"

#include <algorithm>

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "inventory/search/ResourceSearchManager.h"
#include "online/ads/AdOffers.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/UpgradeButton.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr int ResourceCount = 4;
constexpr float CheckSeconds = 1;

bool RefuseOffline() {
  if (NetworkManager::IsNetworkAvailable()) return false;
  PopupManager::Instance()->AlertError("required_connection");
  return true;
}

}  // namespace

REGISTER_COMPONENT(DecoResourceSearchSlotItem);

void DecoResourceSearchSlotItem::OnCreate() {
  ListItemRenderer::OnCreate();
  for (int index = 0; index < ResourceCount; ++index) {
    // The child's place is cast to its DecoResource, so the order of the children must follow the
    // enum. ResetToggles also counts on the first one being wood.
    const Ref<Toggle> toggle = resourceToggleGroup->child(index)->RequireComponent<Toggle>();
    const std::string key = EnumName(static_cast<DecoResource>(index));
    toggle->Bind<Image>("resourceImage")->SetSprite(ImageData::Get("Resource." + key));
    toggle->Bind<Text>("resourceText")->SetKey("CatItem." + key);
    toggle->onChanged.Add(this, [this, index](bool on) {
      MainUI::PreventTouchUntil();
      // A toggle reports being switched off as well; acting on that too could let the one just
      // left overwrite the new choice.
      if (on) SelectResourceToggle(index);
    });
    resourceToggles.push_back(toggle);
  }
  unlockButton->AddOnClickListener({this, [this] {
                                      MainUI::PreventTouchUntil();
                                      UnlockSlot();
                                    }});
  startButton->onClick.Add(this, &DecoResourceSearchSlotItem::OnStartButton);
  skipButton->onClick.Add(this, &DecoResourceSearchSlotItem::OnSkipButtonClick);
  showResultButton->onClick.Add(this, &DecoResourceSearchSlotItem::ShowSearchResult);
}

void DecoResourceSearchSlotItem::OnInit() {
  HideAllUI();
  UpdateUI();
}

// The views below turn on just their own parts and rely on the rest being off. The progress gauge
// is not in this list, so the searching and finished views set it themselves.
void DecoResourceSearchSlotItem::HideAllUI() {
  for (const Ref<SceneObject>& part :
       {lockedGroup.ref(), defaultGroup.ref(), searchingGroup.ref(), Ref<SceneObject>(&skipButton.object()),
        getRewardText.ref(), Ref<SceneObject>(&showResultButton.object()), openNextIsland.ref(),
        canUnlock.ref()})
    part->SetActive(false);
}

void DecoResourceSearchSlotItem::UpdateUI() {
  HideAllUI();
  if (!Data) return;
  DecoResourceSearchSlotData& slot = *Data;
  if (!slot.isOpen) return ShowLockUI();
  Log::Info(Format("UpdateUI: {0}", slot.phase));
  switch (slot.phase) {
    case SearchPhase::Finished:
      // A finished slot whose reward has been collected is made ready for the next search; the
      // second pass then draws it from its reset state.
      if (!ResourceSearchManager::IsSearchRewardReceived(slot)) return ShowFinishedUI();
      slot.Reset();
      PlayData::SetDirty();
      return UpdateUI();
    case SearchPhase::OnGoing: return ShowSearchingUI();
    default: ResetToggles(); defaultGroup.SetActive(true);
  }
}

void DecoResourceSearchSlotItem::ShowLockUI() {
  lockedGroup.SetActive(true);
  openNextIsland.SetActive(!Data->canUnlock);
  canUnlock.SetActive(Data->canUnlock);
  if (Data->canUnlock) unlockButton->UpdateCost(GameData::SearchSlotUnlockCost);
}

// While the choice is still open, each refresh starts again from wood.
void DecoResourceSearchSlotItem::ResetToggles() {
  // SendCats in the cat picker clears this flag; a refresh while the start is pending must keep
  // the picked resource instead of going back to wood.
  if (!Data->canChangeToggle) return;
  for (const Ref<Toggle>& toggle : resourceToggles) toggle->SetOnWithoutNotify(false);
  resourceToggles.front()->SetOnWithoutNotify(true);
  Data->resource = DecoResource::wood;
}

void DecoResourceSearchSlotItem::SelectResourceToggle(int index) {
  if (Data->phase != SearchPhase::Idle || !Data->canChangeToggle) return;
  Data->resource = static_cast<DecoResource>(index);
  Log::Info(Format("SelectResourceToggle: {0}", Data->resource));
}

void DecoResourceSearchSlotItem::ShowSearchingCats() {
  targetResourceIcon->SetSprite(ImageData::Get(Format("Resource.{0}", Data->resource)));
  searchingCatItems->searchData = Data;
  searchingCatItems->mode = SearchMode::Searching;
  searchingCatItems->ShowList(Data->AllSearchCatDatas());
}

void DecoResourceSearchSlotItem::ShowSearchingUI() {
  searchingGroup.SetActive(true);
  skipButton.SetActive(true);
  onGoingText->SetKey("ui.decoResourceSearchSlotItem.onGoingTitleText.search");
  ShowSearchingCats();
  StartCheckTime();
  searchProgress.SetActive(true);
}

void DecoResourceSearchSlotItem::ShowFinishedUI() {
  searchingGroup.SetActive(true);
  getRewardText.SetActive(true);
  showResultButton.SetActive(true);
  onGoingText->SetKey("ui.decoResourceSearchSlotItem.onGoingTitleText.finished");
  searchProgress.SetActive(false);
  ShowSearchingCats();
}

void DecoResourceSearchSlotItem::StartCheckTime() {
  if (!object().activeSelf()) return Log::Warning("gameObject.activeSelf is false");
  StartRoutine(checkTimeCoroutine, CheckTime());
}

// This loop just reads the phase: it ends when something else sets it to Finished, not when the
// clock runs out. The closing UpdateUI then swaps the countdown for the finished view.
Routine DecoResourceSearchSlotItem::CheckTime() {
  while (Data->phase != SearchPhase::Finished) {
    const DateTime start = DateTime::TryParse(Data->startDate).value_or(DateTime());
    const DateTime finish = DateTime::TryParse(Data->finishDate).value_or(DateTime::MaxValue());
    const double total = (finish - start).TotalSeconds();
    // Held at zero between the finish date and the change of phase, so the text does not go
    // negative. With 28800 seconds in total and 7200 left, the gauge stands at 21600 of 28800,
    // three quarters.
    const TimeSpan left =
        std::max(Data->GetFinishDate() - NetworkManager::GetCurrentTime(), TimeSpan::Zero());
    searchProgress->UpdateProgress(total - left.TotalSeconds(), total);
    // Total hours rather than the hours part, so 25 and a half hours would read 25:30:00 and not
    // 01:30:00.
    searchProgress->UpdateText(
        Format("{0:00}:{1:00}:{2:00}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds()));
    co_await Seconds(CheckSeconds);
  }
  searchProgress->UpdateProgress(1, 1);
  searchProgress->UpdateText("00:00:00");
  UpdateUI();
}

void DecoResourceSearchSlotItem::OnStartButton() {
  MainUI::PreventTouchUntil();
  if (RefuseOffline()) return;
  PopupManager::Instance()->OpenResourceSearchCatSelectPopup(Data,
                                                             {this, &DecoResourceSearchSlotItem::UpdateUI});
}

void DecoResourceSearchSlotItem::OnSkipButtonClick() {
  MainUI::PreventTouchUntil();
  if (RefuseOffline()) return;
  const auto slot = Data;
  const Ref<ResourceSearchManager> manager = ResourceSearchManager::Instance();
  // Both callbacks carry the manager and the slot and leave this item out, so they still reach the
  // right search if the item has been closed or given other data by then.
  PopupManager::Instance()->OpenAdConfirmPopup(
      Locale::Get("ui.popup.marina.skiptime"), Locale::Get("ui.popup.search.skiptime.confirm"),
      {manager.get(), [manager, slot] { manager->OnSkipAdConfirm(slot); }},
      {manager.get(), [manager, slot] { manager->SkipByAd(slot, &AdOffers::LogWatchedWithTicket); }});
}

void DecoResourceSearchSlotItem::ShowSearchResult() {
  MainUI::PreventTouchUntil();
  // Locked until the sync answers, so that a second tap cannot open the scene twice; both outcomes
  // unlock it again.
  showResultButton->SetInteractable(false);
  const auto slot = Data;
  NetworkManager::Instance()->SyncAction(
      {this,
       [this, slot] {
         MainUI::PreventTouchUntil();
         // The finish is checked again against the synced time. At the exact finish moment nothing
         // opens yet, and the player can tap again.
         if (NetworkManager::GetCurrentTime() > slot->GetFinishDate())
           PopupManager::Instance()->OpenDecoResourceSearchEventPopup_ArriveCats(slot);
         showResultButton->SetInteractable(true);
       }},
      {this, [this] { showResultButton->SetInteractable(true); }});
}

void DecoResourceSearchSlotItem::UnlockSlot() {
  if (!PlayData::HaveGold(GameData::SearchSlotUnlockCost)) return;
  PlayData::AddGold(-GameData::SearchSlotUnlockCost, "unlock_search");
  Data->isOpen = true;
  Data->Reset();
  // The atelier's level is what remembers the purchase.
  if (const Ref<Facility> atelier = FacilityManager::Instance()->Atelier()) atelier->data->level = 2;
  PlayData::SetDirty();
  UpdateUI();
}

}  // namespace pt
