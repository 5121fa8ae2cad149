#pragma once

// Where one costume part is: how many lie in the chest, which cats wear it and which own it. Tapping a cat
// goes to it on the island.

#include <memory>
#include <string>
#include <vector>

#include "ui/popups/Popup.h"

namespace pt {

class CatData;
class CatList;
class CatListItem;
class CostumeItemList;
struct CostumePartData;

class CostumeTrackingPopup : public Popup {
 public:
  std::string costumeName;
  CostumePartData* costumePartData = nullptr;
  bool isInInventory = false;
  std::vector<std::shared_ptr<CatData>> equippedCats;
  std::vector<std::shared_ptr<CatData>> ownedOnlyCats;

  void Show(const std::string& key, bool inInventory, std::vector<std::shared_ptr<CatData>> wearing,
            std::vector<std::shared_ptr<CatData>> owning);
  void OnClickCat(Ref<CatListItem> item);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Bound<CostumeItemList> costumeItem{this, "costumeItem"};
  Bound<SceneObject> isInInventoryGO{this, "isInInventoryGO"};
  Bound<Text> inventoryCountText{this, "inventoryCountText"};
  Bound<SceneObject> equippedCatTitle{this, "equippedCatTitle"};
  Bound<SceneObject> ownedCatTitle{this, "ownedCatTitle"};
  Bound<CatList> equippedCatList{this, "equippedCatList"};
  Bound<CatList> ownedOnlyCatList{this, "ownedOnlyCatList"};
  Bound<SceneObject> noEquippedCats{this, "noEquippedCats"};
  Bound<SceneObject> noOwnedCats{this, "noOwnedCats"};
};

}  // namespace pt
