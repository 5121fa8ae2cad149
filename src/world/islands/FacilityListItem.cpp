/*
 * Draws one facility's row and handles a tap on it. UpdateUI sorts the facility into a kind and
 * switches the matching parts on, and it runs again whenever the facility is upgraded, for as long
 * as the row is in use. A tap waits until the facility's panel is ready, then closes the island's
 * screen and moves the camera, and what opens depends on whether the facility is unlocked.
 */
#include "world/islands/FacilityListItem.h"

#include "core/gold_buff/GoldBuffManager.h"
#include "foundation/catalogue/GameConstants.h"
#include "platform/scene/ComponentRegistry.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/screens/FacilityTexts.h"
#include "world/facilities/screens/ShipFacilityPopup.h"
#include "world/islands/IslandInfoPopup.h"

namespace pt {

REGISTER_COMPONENT(FacilityListItem);
REGISTER_COMPONENT(FacilityList);

void FacilityListItem::OnInit() {
  object().SetName(Data->key + "Row");
  // Registered under `this`, which OnDespawn uses to take it off again; otherwise an upgrade would
  // call a row that no longer shows this facility.
  Data->data->onUpgrade.Add(this, &FacilityListItem::UpdateUI);
}

void FacilityListItem::OnDespawn() {
  // A row may go without having been given a facility.
  if (Data) Data->data->onUpgrade.Remove(this);
}

void FacilityListItem::UpdateUI() {
  const FacilityData& data = *Data->data;
  const bool unlocked = Data->IsUnlocked();
  // Every kind requires the facility to be unlocked, so a locked row has all four flags false and
  // shows the placeholder icon and a description, with no level.
  const bool isHouse = unlocked && data.key == GameConstants::CatHouse;
  const bool isMarina = unlocked && data.key == GameConstants::Marina;
  const bool isShip = unlocked && data.FacilityBaseData()->IsShip();
  // What is left over earns. The atelier is excluded here without a flag of its own, so when
  // unlocked it shows its description but neither level nor income.
  const bool earns = unlocked && !isHouse && !isMarina && !isShip && data.key != GameConstants::Atelier;

  rect().SetProperty("locked", !unlocked);
  lockIcon.SetActive(!unlocked);
  icon->SetSprite(unlocked ? data.GetIcon() : ImageData::Get("Facility.dummyFacility"));
  nameText->SetKey("facilityName." + data.key);
  LevelGroup.SetActive(earns || isShip);
  levelText->SetText(Locale::Get("ui.level", data.level));

  descText.SetActive(!earns && !isHouse && !isMarina);
  descText->SetText(isShip ? ShipFacilityPopup::GoalText()
                           : Locale::Get("facilityName." + data.key + ".desc"));
  marinaUI.SetActive(isMarina);
  // The slot text is part of `marinaUI`, which is made when first shown, so it is written only
  // after the line above has switched that on. The cat house below works the same way.
  if (isMarina) marinaSlotText->SetText(Format("{0}", data.level));
  catHouseUI.SetActive(isHouse);
  if (isHouse) ShowRooms();
  openedUI.SetActive(earns);
  if (earns) ShowIncome();
}

void FacilityListItem::ShowRooms() {
  const int rooms = FacilityManager::Instance()->CatHouseRoomCount();
  const int empty = FacilityManager::Instance()->EmptyCatHouseRoomCount();
  totalHouseCount->SetText(Format("{0}", rooms));
  // Occupied rooms are what remains: 8 rooms with 3 empty show 5.
  currentCatCount->SetText(Format("{0}", rooms - empty));
  emptyHouseCount->SetText(Format("{0}", empty));
}

void FacilityListItem::ShowIncome() {
  const FacilityData& data = *Data->data;
  goldText->SetText(FacilityTexts::Income(data));
  scoreTypeIcon->SetSprite(FacilityTexts::ScoreIcon(data.FacilityBaseData()->scoreType));
  scorePointsText->SetText(Format("{0}", data.ScorePoints()));
  seatText->SetText(Format("{0}", data.seatLevel));
  const auto buffs = GoldBuffManager::Find();
  goldBuffGO.SetActive(buffs && buffs->IsGoldBuff());
  facilityHelpGO.SetActive(GoldBuffManager::IsFacilityHelpBuff(data.key));
}

void FacilityListItem::OnClickButton() {
  ListRow::OnClickButton();
  FacilityBasePopup::WhenReadyFor(*Data, {this, &FacilityListItem::OnClickFacilityButton});
}

void FacilityListItem::OnClickFacilityButton() {
  const auto tutorial = TutorialManager::Find();
  // These checks run when the panel is ready, not at the tap, so they see the state of that
  // moment. During this tutorial step, or when the island's screen is gone or must stay open, the
  // tap does nothing.
  if (tutorial && tutorial->currentMiniTutorial == MiniTutorial::CatInviteBonus) return;
  const auto popups = PopupManager::Instance();
  const Ref<IslandInfoPopup> island = popups->CurrentIslandInfoPopup;
  if (!island || island->preventClose) return;

  // First, so that what its closing brings back does not appear over the next screen.
  island->Close();
  if (Data->IsUnlocked()) {
    CameraController::Instance()->SetFocusTarget(Data->touchCollider, Data->key);
    popups->OpenFacilityPopup(Data);
  } else {
    CameraController::Instance()->MoveTo(Data->touchCollider);
    // A locked facility is only brought into view, unless it is the next that can be unlocked.
    if (Data == FacilityManager::Instance()->NextUnlockableFacility()) popups->OpenFacilityUnlockPopup(Data);
  }
}

}  // namespace pt
