/*
 * Opens the popup for a decoration, fills in its name, description, picture and effects, and gives
 * the camera back on closing. Show hooks ExitFocus to onClose, which brings the main UI back and
 * ends the camera's focus.
 */
#include "world/decorations/SSDecoPopup.h"

#include "foundation/catalogue/DecoItem.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/CatPopupTitle.h"
#include "world/decorations/DecoManager.h"

namespace pt {

REGISTER_COMPONENT(SSDecoPopup);

Ref<SSDecoPopup> PopupManager::OpenDecoSSPopup(const DecoItem& decoItem) {
  using Offset = CameraController::ScreenOffsetY;
  const auto popup = Create<SSDecoPopup>("world/SSDecoPopup");
  popup->Bind<CatPopupTitle>("window")->SetScreenOffset(Offset::screenshot, Offset::airplane);
  popup->Show(decoItem);
  Track(CurrentSSDecoPopup, popup);
  return popup;
}

void SSDecoPopup::Show(const DecoItem& decoItem) {
  onClose.Add(this, &SSDecoPopup::ExitFocus);
  Popup::Show();
  titleText->SetKey("deco." + decoItem.name);
  decoItemDescText->SetKey("deco." + decoItem.name + ".desc");
  decoItemIcon->SetSprite(decoItem.Thumbnail());
  effectInfoListParent->ShowList(DecoManager::GetSSDecoEffects(decoItem));
}

// The handler has to go before Close; otherwise closing would end the focus that the next screen
// is about to use.
void SSDecoPopup::CloseWithKeepFocus() {
  onClose.Remove(this, &SSDecoPopup::ExitFocus);
  Close();
}

void SSDecoPopup::ExitFocus() {
  MainUI::Instance()->ShowUI(true, 1);
  CameraController::Instance()->ExitFocus();
}

}  // namespace pt
