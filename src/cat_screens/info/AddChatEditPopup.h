#pragma once

// Writing a line on the cat whose panel is open: the panel sends it, to the cat's diary, a travelling cat's
// owner or a friend's island, whichever the panel shows.

#include "ui/popups/FieldEditPopup.h"

namespace pt {

class AddChatEditPopup : public FieldEditPopup {
 public:
  static constexpr int MaxLength = 40;

  void OnClickConfirmButton() override;
  // The words of a line that could not be sent, to be sent again.
  void KeepText(const std::string& text) { nameInputField->SetText(text); }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
};

}  // namespace pt
