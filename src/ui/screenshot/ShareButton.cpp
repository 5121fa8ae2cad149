/*
 * Hands a tap on its own button to MainUI, which opens the photo mode, after holding back further
 * touches.
 */
#include "ui/screenshot/ShareButton.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"

namespace pt {

REGISTER_COMPONENT(ShareButton);

void ShareButton::OnCreate() { button->onClick.Add(this, &ShareButton::ReadyScreenshot); }

void ShareButton::ReadyScreenshot() {
  MainUI::PreventTouchUntil();
  MainUI::Instance()->ReadyScreenshot(false, {}, {});
}

}  // namespace pt
