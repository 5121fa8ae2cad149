/*
 * Fills the cat house panel and handles its two purchases, a room and an expansion. UpdateDisplay
 * runs the base display first, then reads the room counts from FacilityManager and compares them
 * with the limit for the current special level. It ends in UpdateExpansion, which shows, locks or
 * hides the second offer. The button taps go to the inherited Upgrade and to UpgradeExpand.
 */
#include "world/facilities/screens/CatHouseFacilityPopup.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// Levels past the end of the table use its last entry: with limits {10, 20, 30}, level 5 gives 30.
// The table must not be empty.
int RoomLimit(int expansions) {
  const std::vector<int>& limits = GameData::Instance().roomLimitPerSpecialLv;
  return limits.at(std::min<size_t>(expansions, limits.size() - 1));
}

}  // namespace

REGISTER_COMPONENT(CatHouseFacilityPopup);

void CatHouseFacilityPopup::OnCreate() {
  FacilityBasePopup::OnCreate();
  UpgradeButton_catRoom->AddOnClickListener({this, &CatHouseFacilityPopup::Upgrade});
  UpgradeButton_expand->AddOnClickListener({this, &CatHouseFacilityPopup::UpgradeExpand});
}

void CatHouseFacilityPopup::UpdateDisplay() {
  FacilityBasePopup::UpdateDisplay();
  const auto facilities = FacilityManager::Instance();
  const int rooms = facilities->CatHouseRoomCount();
  const int empty = facilities->EmptyCatHouseRoomCount();
  const int limit = RoomLimit(facility->data->specialLevel);
  houseCount->SetText(Format("{0}/ {1}", rooms, limit));
  catCount->SetText(Format("{0}", rooms - empty));
  emptyHouseCount->SetText(Format("{0}", empty));

  UpgradeCatRoomLock.SetActive(rooms >= limit);
  UpgradeButton_catRoom->SetAddtionalEnableCondition(rooms < limit);
  UpgradeButton_catRoom->UpdateCost(facility->data->UpgradeCost());
  UpdateExpansion();
}

void CatHouseFacilityPopup::UpdateExpansion() {
  const int expansions = facility->data->specialLevel;
  // At the last table entry both lookups clamp to the same limit, so the gain is 0 and the offer
  // is hidden even below the maximum level.
  const int gain = RoomLimit(expansions + 1) - RoomLimit(expansions);
  const bool expandable = expansions < GameData::MaxCatHouseSpecialLevel && gain > 0;
  UpgradeList_expand.SetActive(expandable);
  if (!expandable) return;

  // Each island after the first allows one.
  const bool allowed = expansions < PlayData::MyData().CurrentIslandIndex();
  expandLock.SetActive(!allowed);
  expandRoomDelta->SetText(Format("+{0}", gain));
  UpgradeButton_expand->SetAddtionalEnableCondition(allowed);
  UpgradeButton_expand->UpdateCost(facility->data->SpecialUpgradeCost());
}

void CatHouseFacilityPopup::UpgradeExpand() {
  if (facility->data->specialLevel >= GameData::MaxCatHouseSpecialLevel) return;
  // The level rises only if AddGold reports that the gold was taken.
  if (PlayData::AddGold(-facility->data->SpecialUpgradeCost(), "catHouseExpand")) {
    facility->UpgradeSpecialLevel_catHouseExpand();
  }
}

}  // namespace pt
