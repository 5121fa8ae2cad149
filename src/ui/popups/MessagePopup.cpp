#include "ui/popups/MessagePopup.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

constexpr float BlinkSeconds = 1;

}  // namespace

REGISTER_COMPONENT(MessagePopup);

void MessagePopup::OnCreate() {
  Popup::OnCreate();
  SetInteractable(false);
  nextImage->SetEnabled(false);
}

void MessagePopup::Show(std::string_view message, float topMargin, float bottomMargin, bool showNext) {
  canvasGroup->SetProperty("topMargin", double{topMargin});
  canvasGroup->SetProperty("bottomMargin", double{bottomMargin});
  nextImage->SetEnabled(useNextIndicator && showNext);
  FadeIn(message, showNext);
}

void MessagePopup::Show(std::string_view message, Alignment vertical, Alignment horizontal) {
  layout->SetChildAlignment(horizontal, vertical);
  FadeIn(message, true);
}

void MessagePopup::FadeIn(std::string_view message, bool blink) {
  messageText->SetText(message);
  canvasGroup->SetAlpha(0);
  canvasGroup->FadeTo(1, FadeInDuration);
  fadingOut = false;
  if (useNextIndicator && blink) After(FadeInDuration + nextImagePreDelay, [this] { Blink(); });
}

void MessagePopup::Blink() {
  nextImage->SetColor(WithAlpha(White, 0));
  nextImage->SetEnabled(true);
  nextImageSeq = nextImage->FadeTo(1, BlinkSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void MessagePopup::Close() {
  nextImageSeq.Kill();
  Popup::Close();
}

void MessagePopup::Close(float delay) {
  fadingOut = true;
  // A toast that closes by itself waits for no tap, so it shows no arrow asking for one.
  if (delay > 0) nextImage.SetActive(false);
  canvasGroup->FadeTo(0, FadeInDuration).SetDelay(delay).OnComplete({this, &MessagePopup::ForceClose});
}

void MessagePopup::ForceClose() {
  nextImageSeq.Kill();
  if (std::exchange(fadingOut, false)) canvasGroup->KillTweens();
  RunPopupHide();
}

void MessagePopup::SetInteractable(bool interactable) {
  canvasGroup->SetBlocksInput(interactable);
  canvasGroup->SetInteractable(interactable);
  preventClose = !interactable;
}

}  // namespace pt
