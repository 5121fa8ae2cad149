#pragma once

// A popup with a title and a message. On its own it is the alert.

#include "ui/popups/Popup.h"

namespace pt {

class DialogPopup : public Popup {
 public:
  Bound<Text> titleText{this, "titleText", Need::Optional};
  Bound<Text> messageText{this, "messageText", Need::Optional};

  using Popup::Show;
  // An empty text keeps the layout's.
  Ref<DialogPopup> Show(std::string_view title, std::string_view message);
  void SetTitle(std::string_view title) { titleText->SetText(title); }
  void SetMessage(std::string_view text) { messageText->SetText(text); }

 protected:
  void OnCreate() override;

 private:
  // The alert's one answer, which only closes it.
  Bound<Button> dismissButton{this, "dismissButton", Need::Optional};
};

}  // namespace pt
