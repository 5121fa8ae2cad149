#include "platform/ui/Text.h"

#include "platform/ui/Stage.h"
#include "platform/ui/items/LabelItem.h"

namespace pt {

LabelItem& Text::label() const { return dynamic_cast<LabelItem&>(item()); }

std::string Text::text() const { return label().text().toStdString(); }

void Text::SetText(std::string_view text) {
  label().SetKey({});
  label().SetText(QString::fromUtf8(text));
}

void Text::SetKey(std::string_view key) { label().SetKey(QString::fromUtf8(key)); }
void Text::SetRich(bool rich) { label().SetRich(rich); }
float Text::fontSize() const { return static_cast<float>(label().size()); }
float Text::shownFontSize() const { return static_cast<float>(label().shownSize()); }
void Text::SetFontSize(float units) { label().SetTextSize(units); }
bool Text::isBold() const { return label().bold(); }
void Text::SetBold(bool bold) { label().SetBold(bold); }
std::string Text::FontName() const { return label().family().toStdString(); }
void Text::SetFont(std::string_view family) { label().SetFamily(QString::fromUtf8(family)); }

Rect Text::InkRect() const {
  Widget::RebuildLayouts();
  if (label().text().isEmpty()) return {};
  const QRectF rect = item().mapRectToScene(label().InkedArea());
  const Vec2 corner = Stage::Get().WindowToScreen(rect.bottomLeft());
  return {corner.x, corner.y, static_cast<float>(rect.width()), static_cast<float>(rect.height())};
}

int Text::CountLines(std::string_view text) const {
  Widget::RebuildLayouts();
  return label().CountLines(QString::fromUtf8(text));
}

}  // namespace pt
