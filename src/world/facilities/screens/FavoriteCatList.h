#pragma once

// The strip of a facility's favourite cats: the slots that were bought, and then the one that is for sale.

#include "foundation/save/FacilityData.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

class FavoriteCatListItem : public ListItemRenderer<FavoriteCatListItemData> {
 public:
  int index = 0;

  bool IsOccupied() const { return !Data.catKey.empty(); }
  bool IsSlotAvailable() const { return Data.isSlotAvailable; }
  void SetInteractable(bool interactable) { button->SetInteractable(interactable); }
  void UpdateUI() override;
  void OnClickButton() override;

 private:
  Bound<Button> button{this, ""};
  Bound<Image> catThumbnail{this, "catThumbnail"};
  Bound<SceneObject> addCatObject{this, "addCatObject"};
};

class FavoriteCatList : public ListUI<FavoriteCatListItem> {
 public:
  void SetFacility(std::string key) { facilityKey = std::move(key); }
  void ShowList(const std::vector<FavoriteCatListItemData>& slots) override;

 private:
  std::string facilityKey;
};

}  // namespace pt
