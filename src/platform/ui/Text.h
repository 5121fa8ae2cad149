#pragma once

// A label. Its text wraps or shrinks to fit, and is drawn literally unless the label is marked rich.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace pt {

class LabelItem;

class Text : public Graphic {
 public:
  std::string text() const;
  // Cheap when the text is the same. From then on the label no longer follows its layout's string key.
  void SetText(std::string_view text);
  // Shows the string with this key, now and after each change of language.
  void SetKey(std::string_view key);

  // Lets <b>, <i> and <color=#rrggbb> take effect. Never for a text that holds another player's words.
  void SetRich(bool rich);
  float fontSize() const;
  // The size it is drawn at, once it has shrunk to fit.
  float shownFontSize() const;
  bool isBold() const;
  void SetBold(bool bold);
  // The font family for what Quicksand lacks. Empty follows the language.
  std::string FontName() const;
  void SetFont(std::string_view family);

  // Where its words are drawn on the screen, which may be much less than the label's own rectangle; empty
  // without words.
  Rect InkRect() const;

  // The words in sight on the screen, of every label, whether the game knows it by name or not.
  struct Seen {
    std::string words;
    Rect ink;
    // As the label breaks them.
    std::vector<std::string> lines;
  };
  static std::vector<Seen> WordsOnScreen();
  // The same, of the labels inside one item.
  static std::vector<Seen> WordsWithin(const Widget& widget);

  // How many lines a text would take in this label, at full size.
  int CountLines(std::string_view text) const;
  // Each line as it is laid out now.
  std::vector<std::string> Lines() const;

 private:
  LabelItem& label() const;
};

}  // namespace pt
