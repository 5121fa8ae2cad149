/*
 * Adds the ship's goal and destination to the levelled panel. Each redraw reads the current and
 * next island afresh, and GoalText is static so that a list row can show the same line without a
 * panel.
 */
#include "world/facilities/screens/ShipFacilityPopup.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

REGISTER_COMPONENT(ShipFacilityPopup);

std::string ShipFacilityPopup::GoalText() {
  const IslandBaseData* island = FacilityManager::CurrentIslandData();
  // Without data for the island the line is empty.
  return island ? Locale::Get("ui.shipFacilitypopup.desc", island->moveNextIslandLv) : "";
}

void ShipFacilityPopup::UpdateDisplay() {
  LevelledFacilityPopup::UpdateDisplay();
  shipFacilitypopupText->SetText(GoalText());
  destinationImage->SetSprite(ImageData::Get("Island." + FacilityManager::NextIslandKey()));
  destinationName->SetKey("islandName." + FacilityManager::NextIslandKey());
}

}  // namespace pt
