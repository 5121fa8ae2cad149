#pragma once

// One category slot of the wardrobe: the part that the cat wears there. A first tap arms it and a second
// takes the part off; the cancel button disarms it.

#include "foundation/catalogue/CostumePartData.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class Button;
class CatCostumePopup;

class CostumeSlot : public Component {
 public:
  Action<> takeOffCallback;
  CostumeCategory category = CostumeCategory::None;
  // The part shown; null when the slot is empty.
  CostumePartData* data = nullptr;

  void Init(Ref<CatCostumePopup> owner, CostumeCategory slotCategory);
  void Equip(CostumePartData* part);
  // The first tap arms the slot and returns false; the second takes the part off and returns true.
  bool TakeOff();
  // Takes the part off at once, as the wardrobe's list does.
  void TakeOffImmediate();
  void Refresh();
  void Clear();
  void ShowOutLine(bool visible) { selectedOutline.SetActive(visible); }
  void SetTakeOffButton(bool enabled);
  // Read only, for a cat that is not the player's to dress.
  void SetVisitCatMode();
  void OnPointerClick();
  bool IsEquipped() const { return equipped.object().activeSelf(); }

 protected:
  void OnCreate() override;

 private:
  void ClearPicture();

  Bound<Button> button{this, ""};
  Bound<SceneObject> notEquipped{this, "notEquipped"};
  Bound<SceneObject> equipped{this, "equipped"};
  Bound<Image> categoryImage{this, "categoryImage"};
  Bound<Text> categoryText{this, "categoryText"};
  Bound<Image> costumeThumbnail{this, "costumeThumbnail"};
  Bound<SceneObject> takeOffButtonObject{this, "takeOffButtonObject"};
  Bound<Button> takeOffButton{this, "takeOffButton"};
  Bound<Text> takeOffText{this, "takeOffText"};
  Bound<SceneObject> selectedOutline{this, "selectedOutline"};
  Bound<Button> cancelTakeOffButton{this, "cancelTakeOffButton"};
  Ref<CatCostumePopup> popup;
  bool takeOffReady = false;
  bool visitCatMode = false;
};

}  // namespace pt
