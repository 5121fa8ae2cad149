#pragma once

// The strip of a facility's two add-on items. A tap on either explains them.

#include <memory>
#include <string>

#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

class Facility;

// Its datum is the item's key; how many the player holds is the add-on's level.
class SpecialAddOnItem : public ListItemRenderer<std::string> {
 public:
  void UpdateUI() override;

 private:
  Bound<Image> thumbnail{this, "thumbnail"};
  Bound<Text> levelText{this, "addOnLevelText"};
  Bound<Text> goldBonusText{this, "goldBonusText"};
  Bound<SceneObject> GoldBonus{this, "GoldBonus"};
};

class FacilitySpecialAddOnUI : public ListUI<SpecialAddOnItem> {
 public:
  using ListUI::Init;
  void Init(const Facility& facility);
};

}  // namespace pt
