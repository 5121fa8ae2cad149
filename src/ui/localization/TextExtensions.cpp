/*
 * Sets a label's font, then its text; without a given font, FontData picks the counterpart in the
 * current language.
 */
#include "ui/localization/TextExtensions.h"

#include "platform/ui/Text.h"
#include "ui/localization/FontData.h"

namespace pt {

void TextExtensions::SetText(Text& label, std::string_view text, const Font* font) {
  UpdateLocalFont(label, font);
  label.SetText(text);
}

void TextExtensions::UpdateLocalFont(Text& label, const Font* font) {
  if (!font) {
    const Font current{label.FontName(), label.isBold()};
    // A label with no family, or already in the right set, keeps its font.
    if (current.family.empty() || !FontData::NeedChange(current.Name())) return;
    font = &FontData::GetFont(current.Name());
  }
  label.SetFont(font->family);
  label.SetBold(font->isBold);
}

}  // namespace pt
