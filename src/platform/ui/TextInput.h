#pragma once

// A field that the player types in, with a caret, pasting and input methods. Its hint is the Text named
// "placeholder".

#include <string>
#include <string_view>

#include "platform/ui/Selectable.h"

class QQuickTextInput;

namespace pt {

class TextInput : public Selectable {
 public:
  using TextEvent = Action<const std::string&>;

  // For every change, SetText's included.
  TextEvent onChanged;
  // Once for each press of Enter. Editing then ends.
  TextEvent onSubmit;
  // When the field gives up the keyboard, for whatever reason.
  TextEvent onEndEdit;

  std::string text() const;
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  // In 16-bit units; 0 is no limit.
  void SetCharacterLimit(int limit);
  int caretPosition() const;
  void SetCaretPosition(int position);

  // Takes the keyboard, and raises the on-screen one where there is one.
  void Select();
  void Deselect();
  bool isFocused() const;
  static void DeselectAny();
  // Pastes into the field that holds the keyboard, in place of what is selected there, as far as the field's
  // limit lets it. False when no field holds the keyboard.
  static bool PasteIntoFocused(std::string_view text);

 protected:
  void OnAttach() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  QQuickTextInput& editor() const;
  void ReportChange();

  std::string reported;
  bool submitted = false;
};

}  // namespace pt
