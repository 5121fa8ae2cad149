/*
 * Describes the next island and starts the move there on confirmation. The three text builders are
 * static because the island's screen shows the same lines without opening this popup. They read
 * the next island at the time of the call, so they must be used before the transfer.
 */
#include "world/islands/TransferPopup.h"

#include "core/GameManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

REGISTER_COMPONENT(TransferPopup);

void PopupManager::OpenTransferPopup() {
  // Opens only for the player's own data, as a visitor must not move another's island on.
  if (SNGManager::IsMyData()) OpenPopup("islands/TransferPopup");
}

void TransferPopup::OnShow() {
  onConfirm.Add([] { GameManager::Instance()->TransferIsland(); });
  nextIslandText->SetKey("islandName." + FacilityManager::NextIslandKey());
  nextIslandThumbnail->SetSprite(ImageData::Get("Island." + FacilityManager::NextIslandKey()));
  // Leaving island 1 has its own greeting; later islands share the other one. Both are given the
  // starting gold.
  transferDescMainText->SetText(GreetingText(FacilityManager::CurrentIslandIndex() == 1
                                                 ? "ui.popup.islandInfo.ready.desc.main"
                                                 : "ui.popup.islandInfo.ready.desc.main01"));
  transferDescSubText0->SetText(NewFacilitiesText());
  transferDescSubText1->SetText(NewRoomsText());
}

std::string TransferPopup::GreetingText(std::string_view key) {
  const IslandBaseData* next = FacilityManager::NextIslandData();
  // With no next island the amount is 0.
  return Locale::Get(key, Numbers::NumberFormat(next ? next->startingGold : 0));
}

std::string TransferPopup::NewFacilitiesText() {
  return Locale::Get("ui.popup.islandInfo.ready.desc.sub00",
                     static_cast<int>(FacilityManager::NextIslandFacilityBaseDatas().size()));
}

std::string TransferPopup::NewRoomsText() {
  // Islands count from 1 and this table from 0, so going to island 2 reads entry 1. `at` throws if
  // there is no such entry, so call this only when a next island exists.
  return Locale::Get("ui.popup.islandInfo.ready.desc.sub01",
                     GameData::Instance().roomLimitPerSpecialLv.at(FacilityManager::NextIslandIndex() - 1));
}

}  // namespace pt
