/*
 * Fades the title bar out for the photo mode and back in afterwards, moving the camera's focus
 * offset along with it. A click hands MainUI one callback for each change, and both go through
 * ShowBar.
 */
#include "ui/screenshot/CatPopupTitle.h"

#include "cat_screens/info/CatInfoPopup.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/ScreenshotUI.h"

namespace pt {
namespace {

constexpr float FadeSeconds = 1;

bool IsPetting() {
  const Ref<CatInfoPopup> screen = PopupManager::Instance()->CurrentCatInfoPopup;
  return screen && screen->IsInteractionMode();
}

}  // namespace

REGISTER_COMPONENT(CatPopupTitle);

void CatPopupTitle::SetScreenOffset(ScreenOffsetY ready, ScreenOffsetY unReady) {
  onReadyScreenOffset = ready;
  onUnReadyScreenOffset = unReady;
}

void CatPopupTitle::OnClickScreenshot() {
  MainUI::PreventTouchUntil();
  if (!ScreenshotUI::CheckAvailable()) return;
  // IsPetting is asked when the second callback runs, not at the click, so the offset suits the
  // screen as it is then.
  MainUI::Instance()->ReadyScreenshot(
      true, {this, [this] { ShowBar(false, onReadyScreenOffset); }},
      {this, [this] { ShowBar(true, IsPetting() ? ScreenOffsetY::interaction : onUnReadyScreenOffset); }});
}

void CatPopupTitle::ShowBar(bool visible, ScreenOffsetY offset) {
  // A fade still running would fight the new one over the alpha.
  canvasGroup->KillTweens();
  canvasGroup->FadeTo(visible ? 1 : 0, FadeSeconds);
  canvasGroup->SetInteractable(visible);
  CameraController::Instance()->SetFocusOffset(offset);
}

}  // namespace pt
