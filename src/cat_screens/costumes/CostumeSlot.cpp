/*
 * Shows the worn part of one category and takes it off in two steps. Refresh reads the worn part
 * from the popup's costume and passes it to Equip, which also disarms the slot. A tap goes through
 * OnPointerClick to TakeOff, where `takeOffReady` tells the arming tap from the one that removes.
 * The slot never changes the costume itself: that is the work of takeOffCallback, which the owner
 * must set.
 */
#include "cat_screens/costumes/CostumeSlot.h"

#include "cat_screens/costumes/CatCostumePopup.h"
#include "cats/appearance/CatCostume.h"
#include "foundation/catalogue/CostumeData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"

namespace pt {

REGISTER_COMPONENT(CostumeSlot);

void CostumeSlot::OnCreate() {
  // Both buttons share one handler, so the second tap may land on the slot or on its take-off
  // button.
  button->onClick.Add(this, &CostumeSlot::OnPointerClick);
  takeOffButton->onClick.Add(this, &CostumeSlot::OnPointerClick);
}

void CostumeSlot::Init(Ref<CatCostumePopup> owner, CostumeCategory slotCategory) {
  popup = owner;
  category = slotCategory;
  categoryText->SetKey(Format("costume.category.{0}", category));
  takeOffText->SetKey("costume.takeoff");
  categoryImage->SetSprite(ImageData::Get(Format("CostumeCategory.{0}", category)));
  notEquipped.SetActive(true);
  equipped.SetActive(false);
  selectedOutline.SetActive(false);
  cancelTakeOffButton.SetActive(false);
  takeOffButtonObject.SetActive(false);
}

void CostumeSlot::Equip(CostumePartData* part) {
  data = part;
  if (part) costumeThumbnail->SetSprite(part->Thumbnail());
  equipped.SetActive(part != nullptr);
  notEquipped.SetActive(part == nullptr);
  // A newly shown part must not inherit the armed state of the one before it.
  SetTakeOffButton(false);
}

void CostumeSlot::SetTakeOffButton(bool enabled) {
  takeOffButtonObject.SetActive(enabled);
  takeOffReady = enabled;
  // Arming does not show the cancel button; TakeOff does so once it has given the button its
  // handler.
  if (!enabled) cancelTakeOffButton.SetActive(false);
}

void CostumeSlot::Clear() {
  takeOffButtonObject.SetActive(false);
  equipped.SetActive(false);
  notEquipped.SetActive(true);
}

void CostumeSlot::ClearPicture() {
  costumeThumbnail->SetSprite({});
  equipped.SetActive(false);
  Clear();
}

void CostumeSlot::Refresh() {
  // None and All are not places where a part can be worn, so there is nothing to look up.
  if (category == CostumeCategory::None || category == CostumeCategory::All || !popup) return;
  const Ref<CatCostume> costume = popup->costume;
  if (costume && costume->IsEquipped(category)) {
    data = CostumeData::Instance().Find(costume->GetEquippedCostumeKey(category));
    Equip(data);
  } else {
    ClearPicture();
  }
}

// The slot's own button stays enabled, so OnPointerClick has to check the flag as well.
void CostumeSlot::SetVisitCatMode() {
  visitCatMode = true;
  takeOffButton->SetEnabled(false);
  cancelTakeOffButton->SetEnabled(false);
}

void CostumeSlot::OnPointerClick() {
  if (visitCatMode || !popup) return;
  popup->Refresh(category);
  // The other slots are refreshed only after a real removal, not after the tap that arms.
  if (TakeOff()) popup->RefreshCostumeSlots();
}

bool CostumeSlot::TakeOff() {
  Log::Warning(Format("TakeOff: {0}", category));
  // An empty slot can't be armed, and a part that has come off since arming is not taken off
  // twice.
  if (!popup || !popup->costume || !popup->costume->IsEquipped(category)) return false;
  if (takeOffReady) {
    Log::Warning("takeOffReady true => takeoff");
    // Disarmed before the callback runs, so that the next tap starts again with arming.
    SetTakeOffButton(false);
    cancelTakeOffButton->onClick.Clear();
    cancelTakeOffButton.SetActive(false);
    takeOffCallback();
    data = nullptr;
    ClearPicture();
    return true;
  }
  // Disarms every slot under the same parent, this one included, before arming this one, so that
  // at most one of them is armed.
  for (const Ref<CostumeSlot>& slot : object().parent()->GetComponentsInChildren<CostumeSlot>())
    slot->SetTakeOffButton(false);
  Log::Warning("takeOffReady false => true");
  SetTakeOffButton(true);
  cancelTakeOffButton->onClick.Set(this, [this] {
    Log::Warning(Format("Cancel take off: {0}", category));
    SetTakeOffButton(false);
    MainUI::PreventTouchUntil();
  });
  cancelTakeOffButton.SetActive(true);
  return false;
}

// Skips both the arming step and the check that something is worn, so the caller must know that
// there is a part to take off.
void CostumeSlot::TakeOffImmediate() {
  Log::Warning("CostumeSlot TakeOffImmediate");
  SetTakeOffButton(false);
  takeOffCallback();
  ClearPicture();
}

}  // namespace pt
