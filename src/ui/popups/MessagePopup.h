#pragma once

// The toast: a message that fades in and out and lets touches through. It refuses Close(), so it stays until
// its delay ends or its owner closes it.

#include "platform/ui/Image.h"
#include "ui/popups/Popup.h"

namespace pt {

class MessagePopup : public Popup {
 public:
  float FadeInDuration = 1;
  bool useNextIndicator = true;
  float nextImagePreDelay = 1;

  DERIVED_RECORD_FIELDS(Popup, FadeInDuration, useNextIndicator, nextImagePreDelay)

  // The message sits in the middle of what the margins leave of the screen.
  void Show(std::string_view message, float topMargin = 0, float bottomMargin = 0, bool showNext = true);
  void Show(std::string_view message, Alignment vertical, Alignment horizontal = Alignment::Center);

  // Moves the message to the middle of what new margins leave.
  void SetMargins(float topMargin, float bottomMargin);
  // Keeps the card that far in from each side of the screen, in layout units, and moves it that far to the
  // right of the middle.
  void SetSideRoom(float units, float shift = 0);
  // The height of the card that holds the words, in layout units; 0 before it is laid out.
  float CardHeight() const;
  // Whether a point of the screen, in pixels, lies on that card.
  bool IsOnCard(Vec2 screenPos) const;
  // Where the mark that asks for a tap stands, in pixels, at the card's lower right corner and at its lower
  // left, and the card; none before the card is laid out.
  struct MarkPlaces {
    Rect right;
    Rect left;
    Rect card;
  };
  std::optional<MarkPlaces> PlacesForMark() const;
  void PutMarkOnLeft(bool onLeft);

  void Close() override;
  bool TakesBackKey() const override { return !preventClose; }
  // Starts to fade out after the delay.
  void Close(float delay);
  void ForceClose();
  bool isFadingOut() const { return fadingOut; }
  void SetInteractable(bool interactable);

 protected:
  void OnCreate() override;

 private:
  void FadeIn(std::string_view message, bool blink);
  void Blink();

  Bound<Widget> canvasGroup{this, ""};
  Bound<Widget> layout{this, "window"};
  Bound<Widget> card{this, "card"};
  Bound<Text> messageText{this, "messageText"};
  Bound<Image> nextImage{this, "nextImage"};
  Tween nextImageSeq;
  bool fadingOut = false;
};

}  // namespace pt
