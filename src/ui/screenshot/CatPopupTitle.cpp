#include "ui/screenshot/CatPopupTitle.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/screenshot/ScreenshotUI.h"

namespace pt {
namespace {

constexpr float FadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(CatPopupTitle);

void CatPopupTitle::SetScreenOffset(ScreenOffsetY ready, ScreenOffsetY unReady) {
  onReadyScreenOffset = ready;
  onUnReadyScreenOffset = unReady;
}

void CatPopupTitle::OnClickScreenshot() {
  MainUI::PreventTouchUntil();
  if (!ScreenshotUI::CheckAvailable()) return;
  // TODO(cat_screens): go back to the interaction offset while the cat screen is moved down.
  MainUI::Instance()->ReadyScreenshot(true, {this, [this] { ShowBar(false, onReadyScreenOffset); }},
                                      {this, [this] { ShowBar(true, onUnReadyScreenOffset); }});
}

void CatPopupTitle::ShowBar(bool visible, ScreenOffsetY offset) {
  canvasGroup->KillTweens();
  canvasGroup->FadeTo(visible ? 1 : 0, FadeSeconds);
  canvasGroup->SetInteractable(visible);
  CameraController::Instance()->SetFocusOffset(offset);
}

}  // namespace pt
