#pragma once

// Picks a resident for one of a facility's favourite slots, buying the slot first if it is the one for sale.

#include <memory>

#include "foundation/save/FacilityData.h"
#include "platform/ui/Toggle.h"
#include "ui/popups/ConfirmPopup.h"
#include "world/facilities/screens/FavoriteCatChoice.h"

namespace pt {

class FavoriteCatSelectPopup : public ConfirmPopup {
 public:
  Bound<FavoriteCatChoices> catList{this, "catList"};
  // Null until a cat is chosen.
  std::shared_ptr<CatData> selected;
  FavoriteCatListItemData data;
  int index = 0;
  bool isChangeCat = false;

  void UpdateConfirmButton(bool interactable) { confirmButton->SetInteractable(interactable); }
  void UpdateCancelButton(bool interactable);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void OnClickItem(Ref<FavoriteCatChoice> item);
  void RefreshConfirmButton();
  void OnConfirm();
  void BuySlot();
  void FillSlotEverywhere();

  Bound<Toggle> toggleRegisterOtherFacility{this, "toggleRegisterOtherFacility"};
  Bound<Text> toggleText{this, "toggleText"};
  Bound<SceneObject> noCatsText{this, "noCatsText"};
  std::shared_ptr<FacilityData> facility;
};

}  // namespace pt
