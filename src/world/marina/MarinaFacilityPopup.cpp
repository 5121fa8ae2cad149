/*
 * Fills the marina panel and keeps it current. Show prepares the saved slots, builds one row per
 * berth and, when the social part is on, sets up the travel block. UpdateDisplay then refreshes
 * the ad count, the cooldown timer and the rows, which report their own phase changes back through
 * onChange. VisitAll gathers the ready slots and hands them to MarinaManager, which does the
 * inviting.
 */
#include "world/marina/MarinaFacilityPopup.h"

#include "cats/CatManager.h"
#include "cats/visits/VisitManager.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CooldownTimer.h"
#include "world/drops/GuideIcon.h"
#include "world/facilities/FacilityManager.h"
#include "world/marina/MarinaManager.h"

namespace pt {
namespace {

constexpr char TravelLessonQuest[] = "travelCatTutorial";

}  // namespace

REGISTER_COMPONENT(MarinaFacilityPopup);

void MarinaFacilityPopup::Show(Ref<Facility> marina) {
  // The first island allows two berths, and each later one another.
  marina->data->specialLevel = std::min(FacilityManager::CurrentIslandIndex() + 1, MAX_SLOT_NUM);
  // The saved slots must match the marina's level before InitSlots asks for them, or an open berth
  // would get null and be drawn as locked.
  MarinaManager::FixCatVisitData();
  InitSlots(marina);
  Present(marina);
  visitAllButton->onClick.Add(this, &MarinaFacilityPopup::VisitAll);
  specialRateUpByDeco.SetActive(MarinaManager::IsSpecialRateRaised());
  if (catTravelInfoButton)
    catTravelInfoButton->onClick.Set(this, [] { PopupManager::Instance()->OpenCatTravelInfoPopup(); });
  catTravel.SetActive(SNGManager::SngOn());
  if (!SNGManager::SngOn()) return;
  InitTravels();
  UpdateTravelCat();
  const Ref<SNGManager> social = SNGManager::Instance();
  const Ref<QuestManager> quests = QuestManager::Instance();
  const std::shared_ptr<QuestStatus> mainQuest = PlayData::MyData().MainQuest();
  // The lesson starts only while travel is on and the lesson is neither completed nor already the
  // main quest, so reopening the panel doesn't start it over.
  if (social && social->catTravelOn && quests && !QuestManager::IsQuestCompleted(TravelLessonQuest) &&
      (!mainQuest || mainQuest->questId != TravelLessonQuest))
    quests->StartQuestAction("OpenTravelCat");
}

void MarinaFacilityPopup::UpdateDisplay() {
  FacilityBasePopup::UpdateDisplay();
  marinaWatchCountText->SetText(Locale::Get("ui.popup.marina.remainAds", MarinaManager::MarinaLeftAdCount(),
                                            GameConstants::MarinaAdMaxCount));
  UpdateMarinaAdCooldownTimer();
  for (const Ref<MarinaSlotItem>& row : marinaSlots) row->UpdateUI();
  UpdateAllVisitButton();
}

// The layout's berth is the first, and the others are copies of it, as a list's rows are.
void MarinaFacilityPopup::InitSlots(Ref<Facility> marina) {
  std::vector<Ref<SceneObject>> berths{&firstSlot.object()};
  while (std::ssize(berths) < MAX_SLOT_NUM) berths.push_back(firstSlot->Clone(firstSlot->parent()));
  for (int slot = 0; slot < MAX_SLOT_NUM; ++slot) {
    const auto row = berths[slot]->RequireComponent<MarinaSlotItem>();
    row->object().SetName(Format("marina{0}", slot));
    row->facility = marina;
    row->slotIndex = slot;
    row->canUnlock = slot < marina->data->specialLevel;
    // A berth gets data only when both the island and the marina's level allow it. At level 2 with
    // specialLevel 3, berths 0 and 1 are open, berth 2 can be unlocked and berth 3 waits for a
    // later island.
    if (row->canUnlock && slot < marina->data->level) row->Init(MarinaManager::GetMarinaSlotData(slot));
    for (const auto& mark : row->GetComponentsInChildren<GuideIcon>(Search::All)) mark->id = row->name();
    row->onChange.Add(this, &MarinaFacilityPopup::UpdateAllVisitButton);
    row->Show(true);
    marinaSlots.push_back(row);
  }
}

// The timeout runs UpdateDisplay, which comes back here, finds the cooldown finished and hides the
// timer. The same pass lets the rows offer their skip buttons again.
void MarinaFacilityPopup::UpdateMarinaAdCooldownTimer() {
  const bool coolingDown = !PlayData::IsCooldownFinished(GameConstants::MarinaAd);
  adCooldownTimer.SetActive(coolingDown);
  if (!coolingDown) return;
  adCooldownTimer->SetCooldownTimeFormat(CooldownTimeFormat::Minutes);
  adCooldownTimer->onTimeout.Set(this, &MarinaFacilityPopup::UpdateDisplay);
  adCooldownTimer->SetTimer(GameConstants::MarinaAd);
}

std::vector<MarinaManager::Slot> MarinaFacilityPopup::ReadySlots() const {
  std::vector<MarinaManager::Slot> ready;
  for (const Ref<MarinaSlotItem>& row : marinaSlots) {
    // Locked berths have no data.
    if (row->Data && row->Data->phase == CatVisitPhase::VisitReady) ready.push_back(row->Data);
  }
  return ready;
}

// A single ready visitor is invited from its own row, so this button needs at least two.
void MarinaFacilityPopup::UpdateAllVisitButton() { visitAllButton.SetActive(ReadySlots().size() > 1); }

void MarinaFacilityPopup::VisitAll() {
  // Special visitors take up room too.
  const Ref<VisitManager> visits = VisitManager::Find();
  const int guests =
      static_cast<int>(CatManager::Instance()->GuestCatDatas.size()) + (visits ? visits->VisitCatCount() : 0);
  // With a limit of 10, 7 guests and 1 special visitor leave room for 2. Of three ready slots the
  // first two are then sent, and the partial notice follows. With no room the list becomes empty,
  // StartBatchVisit does nothing and the error text is shown.
  const int room = std::max(GameConstants::MaxMarinaCat - guests, 0);
  std::vector<MarinaManager::Slot> ready = ReadySlots();
  const bool someMustWait = std::ssize(ready) > room;
  if (someMustWait) ready.resize(room);
  MarinaManager::Instance()->StartBatchVisit(ready);
  Close();

  if (!someMustWait) return;
  PopupManager::Instance()->Alert(
      Locale::Get(room > 0 ? "ui.popup.title.notice" : "ui.popup.error.title"),
      Locale::Get(room > 0 ? "ui.facility.marina.partialinvite" : "ui.facility.marina.toomanycats"));
}

}  // namespace pt
