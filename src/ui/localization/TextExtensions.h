#pragma once

#include <string_view>

namespace pt {

class Text;
struct Font;

// Fills labels together with the font of the current language. A label that was never given a font follows
// the language by itself, so Text::SetText is enough for it.
class TextExtensions {
 public:
  static void SetText(Text& label, std::string_view text, const Font* font = nullptr);
  static void UpdateLocalFont(Text& label, const Font* font = nullptr);
};

}  // namespace pt
