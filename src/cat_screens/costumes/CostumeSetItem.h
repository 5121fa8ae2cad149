#pragma once

// One costume set in a CostumeSetList: its name, how many of its parts the cat owns, and a cell for each
// part. A screen hears of a tapped part through the list's onClickPartItem.

#include <memory>

#include "cat_screens/costumes/CostumeItem.h"
#include "foundation/catalogue/CostumeSetData.h"

namespace pt {

class CatCostume;
class CostumeItemList;

class CostumeSetItem : public ListItemRenderer<CostumeSetItemData*> {
 public:
  Action<Ref<CostumeItem>> onClickPartItem;
  std::shared_ptr<CatData> data;
  // Marks the parts that the cat wears; may be empty.
  Ref<CatCostume> costume;
  DisplayMode popupMode = DisplayMode::None;

  void SetCatData(std::shared_ptr<CatData> cat, Ref<CatCostume> catCostume);
  void SetMode(DisplayMode mode) { popupMode = mode; }
  void UpdateUI() override;
  std::vector<Ref<CostumeItem>> SetParts() const;
  int GetCatOwnedSetItemCount() const;
  // The set's parts as the catalogue has them, in order; a part that the catalogue lacks ends the list.
  static std::vector<CostumePartData*> PartsOf(const CostumeSetItemData& set);

 protected:
  void OnInit() override;

 private:
  Bound<Text> setNameText{this, "setNameText"};
  Bound<SceneObject> setPartCount{this, "setPartCount"};
  Bound<Text> setPartCountText{this, "setPartCountText"};
  Bound<CostumeItemList> setPartList{this, "setPartList"};
};

}  // namespace pt
