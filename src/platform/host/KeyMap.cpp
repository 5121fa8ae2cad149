/*
 * Translates a Qt key event into the game's Key. Letters, function keys and digits are worked out
 * by offset, and the rest are looked up in a table built on the first call. Qt gives both Shift
 * keys one code, so either one comes out as LeftShift.
 */
#include "platform/host/KeyMap.h"

#include <QKeyEvent>
#include <map>

namespace pt {

Key KeyOf(const QKeyEvent& event) {
  // clang-format off
  static const std::map<int, Key> named{
      {Qt::Key_Space, Key::Space}, {Qt::Key_Return, Key::Enter}, {Qt::Key_Enter, Key::NumpadEnter},
      {Qt::Key_Tab, Key::Tab}, {Qt::Key_QuoteLeft, Key::Backquote}, {Qt::Key_Apostrophe, Key::Quote},
      {Qt::Key_Semicolon, Key::Semicolon}, {Qt::Key_Comma, Key::Comma}, {Qt::Key_Period, Key::Period},
      {Qt::Key_Slash, Key::Slash}, {Qt::Key_Backslash, Key::Backslash}, {Qt::Key_Minus, Key::Minus},
      {Qt::Key_BracketLeft, Key::LeftBracket}, {Qt::Key_BracketRight, Key::RightBracket},
      {Qt::Key_Equal, Key::Equals}, {Qt::Key_Shift, Key::LeftShift}, {Qt::Key_Alt, Key::LeftAlt},
      {Qt::Key_Control, Key::LeftCtrl}, {Qt::Key_Escape, Key::Escape}, {Qt::Key_Back, Key::Escape},
      {Qt::Key_Left, Key::LeftArrow}, {Qt::Key_Right, Key::RightArrow}, {Qt::Key_Up, Key::UpArrow},
      {Qt::Key_Down, Key::DownArrow}, {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_PageUp, Key::PageUp},
      {Qt::Key_PageDown, Key::PageDown}, {Qt::Key_Home, Key::Home}, {Qt::Key_End, Key::End},
      {Qt::Key_Insert, Key::Insert}, {Qt::Key_Delete, Key::Delete}};
  // clang-format on

  const int code = event.key();
  // Counts on Key listing each run in Qt's order without gaps: Key_F3 is 2 past Key_F1, so it
  // gives the value 2 past Key::F1.
  const auto counted = [code](Key first, int firstCode) {
    return static_cast<Key>(static_cast<int>(first) + code - firstCode);
  };
  if (code >= Qt::Key_A && code <= Qt::Key_Z) return counted(Key::A, Qt::Key_A);
  if (code >= Qt::Key_F1 && code <= Qt::Key_F12) return counted(Key::F1, Qt::Key_F1);
  if (code >= Qt::Key_0 && code <= Qt::Key_9) {
    // The keypad's digits share their codes with the top row's, and only the modifier tells them
    // apart.
    return counted(event.modifiers().testFlag(Qt::KeypadModifier) ? Key::Numpad0 : Key::Digit0, Qt::Key_0);
  }
  const auto found = named.find(code);
  return found == named.end() ? Key::None : found->second;
}

}  // namespace pt
