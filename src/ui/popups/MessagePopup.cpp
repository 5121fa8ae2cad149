/*
 * Runs the toast from opening to destruction. The openers create it and call Show, which fades the
 * whole group in and, if asked, starts a blinking mark after a pause. It is made untouchable and
 * sets preventClose, so the plain Close is refused; the delayed Close fades it out and ends in
 * ForceClose, which goes on to the popup's usual closing. The flag fadingOut tells the waiting
 * routine whether that end has already begun.
 */
#include "ui/popups/MessagePopup.h"

#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr std::string_view ToastLayout = "ui/MessagePopup";
constexpr float BlinkSeconds = 1;

// Looks at the first touch only, and only in the frame it begins, so a finger that is already
// resting on the screen does not count as a tap.
bool TouchBegan() { return !Input::Touches().empty() && Input::Touches()[0].phase == TouchPhase::Began; }

}  // namespace

REGISTER_COMPONENT(MessagePopup);

Ref<MessagePopup> PopupManager::OpenMessagePopup(std::string_view message, float delay, float topMargin,
                                                 float bottomMargin, bool showNext) {
  return OpenMessagePopup(popupUILayerOverlay, message, delay, topMargin, bottomMargin, showNext);
}

Ref<MessagePopup> PopupManager::OpenMessagePopup(Ref<SceneObject> parent, std::string_view message,
                                                 float delay, float topMargin, float bottomMargin,
                                                 bool showNext) {
  const auto toast = CreatePopup(parent, ToastLayout).As<MessagePopup>();
  toast->Show(message, topMargin, bottomMargin, showNext);
  if (delay > 0) toast->Close(delay);
  return toast;
}

Ref<MessagePopup> PopupManager::OpenMessagePopup(std::string_view message, float delay, Alignment vertical) {
  const auto toast = Create<MessagePopup>(ToastLayout);
  toast->Show(message, vertical);
  if (delay > 0) toast->Close(delay);
  return toast;
}

Routine PopupManager::OpenMessageAndWaitForClick(std::string message, float topMargin, float bottomMargin,
                                                 float preDelay, float closeDelay) {
  // A delay of 0 keeps the toast up until the tap below.
  const Ref<MessagePopup> toast = OpenMessagePopup(message, 0, topMargin, bottomMargin);
  // The message goes with the routine's owner, such as the screen that it explains, should that close first.
  const struct CloseWhenAbandoned {
    Ref<MessagePopup> toast;
    // Runs when the routine ends and also when its frame is destroyed while it waits. A toast that
    // is already fading out is left to finish.
    ~CloseWhenAbandoned() {
      if (toast && !toast->isFadingOut()) toast->Dismiss();
    }
  } abandoned{toast};
  co_await Seconds(preDelay);
  co_await Until(TouchBegan);
  if (toast) toast->Close(closeDelay);
  // The extra second covers the default fade: a closeDelay of 2 waits 3 seconds, 2 before the fade
  // and 1 for it.
  co_await Seconds(closeDelay + 1);
}

void MessagePopup::OnCreate() {
  Popup::OnCreate();
  SetInteractable(false);
  nextImage->SetEnabled(false);
}

void MessagePopup::SetMargins(float topMargin, float bottomMargin) {
  canvasGroup->SetProperty("topMargin", double{topMargin});
  canvasGroup->SetProperty("bottomMargin", double{bottomMargin});
}

void MessagePopup::SetSideRoom(float units, float shift) {
  canvasGroup->SetProperty("sideRoom", double{units});
  canvasGroup->SetProperty("shift", double{shift});
}

// The frame adds 72 + 12 + 12 = 96 units, so words 40 units high give a card of 136. The numbers
// must follow the layout when its padding changes.
float MessagePopup::CardHeight() const {
  // The card's padding, lip and edges round the words, as the layout has them.
  constexpr float Frame = 2 * 36 + 12 + 2 * 6;
  const float words = messageText->widget().size().y;
  return words > 0 ? words + Frame : 0;
}

bool MessagePopup::IsOnCard(Vec2 screenPos) const { return card->ScreenRect().Contains(screenPos); }

// Taking the smaller of the two gaps gives the same answer whichever side the mark is on now. For
// a card at x 100, 400 wide, and a mark at 440, 40 wide, the gaps are 340 and 20, so the mark goes
// to 440 on the right or 120 on the left.
std::optional<MessagePopup::MarkPlaces> MessagePopup::PlacesForMark() const {
  const Rect around = card->ScreenRect();
  const Rect mark = nextImage->widget().ScreenRect();
  if (around.width <= 0 || mark.width <= 0) return std::nullopt;
  // As far in from either side.
  const float inset = std::min(mark.x - around.x, around.x + around.width - mark.x - mark.width);
  Rect right = mark;
  Rect left = mark;
  right.x = around.x + around.width - inset - mark.width;
  left.x = around.x + inset;
  return MarkPlaces{right, left, around};
}

void MessagePopup::PutMarkOnLeft(bool onLeft) { canvasGroup->SetProperty("markOnLeft", onLeft); }

void MessagePopup::Show(std::string_view message, float topMargin, float bottomMargin, bool showNext) {
  SetMargins(topMargin, bottomMargin);
  // Here the mark may appear together with the message; Blink later restarts it from transparent.
  nextImage->SetEnabled(useNextIndicator && showNext);
  FadeIn(message, showNext);
}

void MessagePopup::Show(std::string_view message, Alignment vertical, Alignment horizontal) {
  layout->SetChildAlignment(horizontal, vertical);
  FadeIn(message, true);
}

void MessagePopup::Close() {
  nextImageSeq.Kill();
  Popup::Close();
}

// Does not ask preventClose, so it also ends a toast that refuses the plain Close.
void MessagePopup::Close(float delay) {
  // Set before the delay has passed, so isFadingOut() is already true while the message is still
  // fully visible.
  fadingOut = true;
  // A toast that closes by itself waits for no tap, so it shows no arrow asking for one.
  if (delay > 0) nextImage.SetActive(false);
  canvasGroup->FadeTo(0, FadeInDuration).SetDelay(delay).OnComplete({this, &MessagePopup::ForceClose});
}

// Calls RunPopupHide directly and so passes by the preventClose check in Popup::Close. If a
// delayed fade is still pending, it is stopped first.
void MessagePopup::ForceClose() {
  nextImageSeq.Kill();
  if (std::exchange(fadingOut, false)) canvasGroup->KillTweens();
  RunPopupHide();
}

// Ties the two together: a toast that lets touches through also refuses Close and the back key.
void MessagePopup::SetInteractable(bool interactable) {
  canvasGroup->SetTouchable(interactable);
  preventClose = !interactable;
}

void MessagePopup::FadeIn(std::string_view message, bool blink) {
  messageText->SetText(message);
  canvasGroup->SetAlpha(0);
  canvasGroup->FadeTo(1, FadeInDuration);
  fadingOut = false;
  // With the defaults the blinking starts 1 + 1 = 2 seconds after the message begins to fade in.
  if (useNextIndicator && blink) After(FadeInDuration + nextImagePreDelay, [this] { Blink(); });
}

void MessagePopup::Blink() {
  nextImage->SetColor(WithAlpha(White, 0));
  nextImage->SetEnabled(true);
  // One second up and one second down without end, so the handle is kept for both closing paths to
  // kill.
  nextImageSeq = nextImage->FadeTo(1, BlinkSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace pt
