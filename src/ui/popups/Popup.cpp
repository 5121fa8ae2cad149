/*
 * Carries a popup from its opening animation to its destruction. Show plays the sound, activates
 * the object, starts the window's tween and lets the subclass fill itself in through OnShow.
 * Close, Dismiss and RunPopupHide all pass through NotifyClosing, whose flag keeps the close
 * callbacks to a single run.
 */
#include "ui/popups/Popup.h"

#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/CaptureAndBlurUI.h"
#include "ui/sound/SoundManager.h"

namespace pt {

REGISTER_COMPONENT(Popup);

void Popup::OnCreate() {
  if (closeButton) closeButton->onClick.Add(this, &Popup::Close);
}

void Popup::OnDestroy() {
  if (const Ref<Widget> widget = GetComponent<Widget>())
    UiSystem::CollectGarbageAfterSweep(widget->scriptEngine());
}

void Popup::Show() {
  SoundManager::PlaySfx(openSfx);
  const Ref<SceneObject> window = object().child(0);
  SetActive(true);
  // With the defaults the window goes to 1.1 in 0.15 seconds and settles at 1 in another 0.15.
  opening = Tween::Sequence(this)
                .Append(window->ScaleTo(enlargeScale, duration).SetEase(Ease::InOutSine))
                .Append(window->ScaleTo(1, duration).SetEase(Ease::InOutSine));
  AddBackground();
  OnShow();
}

void Popup::AddBackground() {
  const Ref<CaptureAndBlurUI> blur = GetComponent<CaptureAndBlurUI>();
  if (blur && blur->enabled()) blur->StartCaptureAndBlur();
}

void Popup::SetCloseButtonText(std::string_view text) {
  if (!text.empty()) closeButtonText->SetText(text);
}

void Popup::Close() {
  // Touches are held back even when preventClose then refuses the close.
  MainUI::PreventTouchUntil();
  if (preventClose) return;
  closeImmediately ? Dismiss() : RunPopupHide();
}

// Ignores the answer of NotifyClosing, so a popup that is already shrinking is destroyed at once
// without a second round of callbacks.
void Popup::Dismiss() {
  NotifyClosing();
  object().Destroy();
}

// Some close callbacks pay out, so they never run twice.
bool Popup::NotifyClosing() {
  // The flag is set before the callbacks run, so one that closes the popup again finds it already
  // closing.
  if (std::exchange(closing, true)) return false;
  Guard("a close callback", onClose);
  return true;
}

void Popup::RunPopupHide() {
  if (!NotifyClosing()) return;
  // The opening tween scales the same window and would work against the shrinking.
  opening.Kill();
  const Ref<SceneObject> window = object().child(0);
  Tween::Sequence(this)
      .Append(window->ScaleTo(enlargeScale, duration / 2).SetEase(Ease::InOutSine))
      .Append(window->ScaleTo(smallWindowSize, duration / 2))
      .OnKill({this, [this] { object().Destroy(); }});
}

}  // namespace pt
