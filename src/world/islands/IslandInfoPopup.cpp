/*
 * Fills the island's screen and redraws its changing parts every second. OnShow sets the island's
 * name and picture once, then Refresh keeps the income, scores and the way to the next island up
 * to date. The facility list is filled once, as its rows follow upgrades by themselves. The
 * section on the next island is made only when needed, and is hidden on the last island.
 */
#include "world/islands/IslandInfoPopup.h"

#include "cats/CatManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/screens/FacilityTexts.h"
#include "world/islands/FacilityListItem.h"
#include "world/islands/TransferPopup.h"

namespace pt {
namespace {

// The income shown is what the island earns in this many seconds, not in one.
constexpr double IncomeSeconds = 10;

}  // namespace

REGISTER_COMPONENT(IslandInfoPopup);

void PopupManager::OpenIslandInfoPopup() {
  // The screen opens only on the player's own island, not while looking at someone else's data.
  if (!SNGManager::IsMyData()) return;
  const auto popup = Create<IslandInfoPopup>("islands/IslandInfoPopup");
  popup->Show();
  // Rows of the facility list find this screen through CurrentIslandInfoPopup when they are
  // tapped, and ignore the tap if it is empty.
  Track(CurrentIslandInfoPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
}

void IslandInfoPopup::OnCreate() {
  Popup::OnCreate();
  // The button is part of a section that may not exist yet, so its handler is added once that has
  // been made. On the last island that section is not switched on.
  nextIsland->WhenMade(
      [this] { transferIslandButton->onClick.Add(this, &IslandInfoPopup::OnClickTransferIsland); });
}

void IslandInfoPopup::OnShow() {
  currentIslandName->SetKey("islandName." + FacilityManager::CurrentIslandKey());
  currentIslandImage->SetSprite(ImageData::Get("Island." + FacilityManager::CurrentIslandKey()));
  Refresh();
  // The first Refresh is called directly, so the screen does not stand unfilled until the timer
  // first fires.
  Every(1, [this] { Refresh(); });
  // Last, in the room that the rest has left it, so that it makes the rows in sight only once.
  facilityList->ShowList(FacilityManager::Instance()->OrderedFacilities());
}

void IslandInfoPopup::Refresh() {
  UpdateIncome();
  UpdateTransferIsland();
}

void IslandInfoPopup::OnClickTransferIsland() {
  MainUI::PreventTouchUntil();
  PopupManager::Instance()->OpenTransferPopup();
}

void IslandInfoPopup::UpdateIncome() {
  const auto facilities = FacilityManager::Instance();
  goldText->SetText("+" + Numbers::NumberFormat(FacilityManager::GetElapseTimeGoldEarning(IncomeSeconds)));
  catGoldBonusText->SetText(Numbers::Percent(CatManager::GetTotalCatGoldBonus()));
  catHouseLevelText->SetText(Format("{0}", facilities->CatHouseRoomCount()));
  residentCatsText->SetText(Format("{0}", static_cast<int>(PlayData::Data().ResidentCatDatas().size())));

  for (int index = 0; index < scores->childCount(); ++index) {
    // A tile's place decides its score: the second child, index 1, shows the ScoreType whose value
    // is 1. The tiles must therefore stand in the order of the enum, with no more of them than it
    // has values.
    const auto type = static_cast<ScoreType>(index);
    const Ref<Widget> tile = scores->child(index)->RequireComponent<Widget>();
    tile->Bind<Image>("scoreIcon")->SetSprite(FacilityTexts::ScoreIcon(type));
    tile->Bind<Text>("typeText")->SetText(FacilityTexts::ScoreName(type));
    tile->Bind<Text>("scoreText")->SetText(Format("{0}", facilities->ScorePoints(type)));
  }
}

void IslandInfoPopup::UpdateTransferIsland() {
  const IslandBaseData* island = FacilityManager::CurrentIslandData();
  // The ship's goal below needs the island's data, so without it the section is left as it was.
  if (!island) return Log::Error("no island with key " + FacilityManager::CurrentIslandKey() + "!");
  const int number = FacilityManager::CurrentIslandIndex();
  const bool isLast = number >= GameData::Instance().LastIslandIndex();
  nextIsland.SetActive(!isLast);
  // Must come before the texts below, which ask about a next island that the last one does not
  // have. If the last index is 5, island 4 goes on and island 5 stops here.
  if (isLast) return;

  const bool ready = FacilityManager::Instance()->CanTransferIsland();
  nextIslandName->SetKey("islandName." + FacilityManager::NextIslandKey());
  nextIslandThumbnail->SetSprite(ImageData::Get("Island." + FacilityManager::NextIslandKey()));
  transferIslandMainDescText->SetText(ready
                                          ? TransferPopup::GreetingText("ui.popup.islandInfo.ready.desc.main")
                                          : Locale::Get("island.transfer.desc.impossible"));
  newFacilitiesText->SetText(TransferPopup::NewFacilitiesText());
  newRoomsText->SetText(TransferPopup::NewRoomsText());
  // Names the ship and the level it must reach. This is filled in even when the ship is ready,
  // since the two lines below choose which half is seen.
  shipGoalText->SetText(Locale::Get("island.transfer.desc.sub.impossible",
                                    Locale::Get("facilityName." + FacilityManager::ShipKey(number)),
                                    island->moveNextIslandLv));
  // Exactly one of the two is on. As this runs every second, the screen changes over by itself
  // once the transfer becomes possible.
  transferIslandReady.SetActive(ready);
  transferIslandNotReady.SetActive(!ready);
}

}  // namespace pt
