#pragma once

// Where the player picks one of the island's cats and writes it a message to take along, and the cat sets off
// to other players' islands. Cats that are away or resting after a travel are listed with the time they
// still need.

#include <memory>
#include <string>

#include "cat_screens/list/CatList.h"
#include "platform/ui/TextInput.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class CatData;
class PlayClickFx;

// The island's cats, each with how long it still rests after its last travel.
class TravelCatList : public CatList {
 protected:
  void OnAddRow(Ref<CatListItem> cell) override;
};

class TravelCatSelectPopup : public ConfirmPopup {
 public:
  std::shared_ptr<CatData> selectedCat;

  // The confirm button works once a cat is chosen and the message is not empty.
  void RefreshOnfirmButton();
  void InputFieldValueChanged(const std::string& text);
  void OnClickSearchCat(Ref<CatListItem> item);
  // Sends the chosen cat, once the server's time has been read.
  void OnClickConfirmButton() override;
  void OnConfirm();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Bound<TravelCatList> travelCatList{this, "travelCatList"};
  Bound<CatListItem> selectedCatItem{this, "selectedCatItem"};
  Bound<SceneObject> noSelectedCat{this, "noSelectedCat"};
  Bound<TextInput> messageInputField{this, "messageInputField"};
  Bound<Button> messageArea{this, "messageArea"};
  Ref<PlayClickFx> confirmButtonFx;
};

}  // namespace pt
