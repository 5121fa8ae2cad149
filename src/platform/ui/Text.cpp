/*
 * Passes a label's settings through to its LabelItem and reports which words can be seen and
 * where. The queries that depend on layout rebuild the layouts first, then measure. The searches
 * walk down the item tree, carrying the opacity and the visible area from parent to child, and
 * give their rectangles in screen coordinates.
 */
#include "platform/ui/Text.h"

#include <functional>
#include <utility>

#include "platform/ui/Stage.h"
#include "platform/ui/items/LabelItem.h"

namespace pt {

// The reference cast throws std::bad_cast if the item is not a LabelItem.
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
bool Text::isBold() const { return label().bold(); }
void Text::SetBold(bool bold) { label().SetBold(bold); }
std::string Text::FontName() const { return label().family().toStdString(); }
void Text::SetFont(std::string_view family) { label().SetFamily(QString::fromUtf8(family)); }

Rect Text::InkRect() const {
  Widget::RebuildLayouts();
  const QRectF area = label().InkedArea();
  if (area.isEmpty()) return {};
  const QRectF rect = item().mapRectToScene(area);
  // Screen y grows upwards while the window's grows downwards, so the bottom left corner becomes
  // the rectangle's origin. With a screen area 1920 high at the window's top, a bottom edge at 300
  // gives y = 1620.
  const Vec2 corner = Stage::Get().WindowToScreen(rect.bottomLeft());
  return {corner.x, corner.y, static_cast<float>(rect.width()), static_cast<float>(rect.height())};
}

namespace {

// Walks the items below the root, as far as they are in sight.
void LookForWords(QQuickItem& root, std::vector<Text::Seen>& seen) {
  constexpr qreal FaintestVisible = 0.02;
  Stage& stage = Stage::Get();
  // A std::function because the lambda calls itself by name. Opacity and inView are passed by
  // value, so what one branch narrows doesn't affect its siblings.
  const std::function<void(QQuickItem&, qreal, QRectF)> look = [&](QQuickItem& item, qreal opacity,
                                                                   QRectF inView) {
    // Opacities multiply down the tree: 0.1 inside 0.1 is 0.01, below the threshold, so that item
    // is skipped with all its children.
    opacity *= item.opacity();
    if (!item.isVisible() || opacity < FaintestVisible) return;
    // Comes before the label check, so a clipping item limits its own words as well as its
    // children's.
    if (item.clip()) inView &= item.mapRectToScene(item.boundingRect());
    if (const auto* label = qobject_cast<LabelItem*>(&item); label && !label->text().isEmpty()) {
      const QRectF area = label->InkedArea();
      // Only the part of the ink in view is reported, though the words and lines are given whole
      // even if partly cut off.
      const QRectF rect = area.isEmpty() ? QRectF() : item.mapRectToScene(area) & inView;
      if (!rect.isEmpty()) {
        const Vec2 corner = stage.WindowToScreen(rect.bottomLeft());
        std::vector<std::string> lines;
        for (const QString& line : label->Lines()) lines.push_back(line.toStdString());
        seen.push_back(
            {label->PlainText().toStdString(),
             {corner.x, corner.y, static_cast<float>(rect.width()), static_cast<float>(rect.height())},
             std::move(lines)});
      }
    }
    for (QQuickItem* child : item.childItems()) look(*child, opacity, inView);
  };
  // The walk starts at the root, so the fading of the items around it has to be multiplied in
  // beforehand.
  qreal opacity = 1;
  for (const QQuickItem* around = root.parentItem(); around; around = around->parentItem())
    opacity *= around->opacity();
  look(root, opacity, QRectF(stage.screenArea()));
}

}  // namespace

std::vector<Text::Seen> Text::WordsOnScreen() {
  Widget::RebuildLayouts();
  Stage& stage = Stage::Get();
  std::vector<Seen> seen;
  LookForWords(stage.canvas(), seen);
  // The world layer starts out as a child of the canvas, where the first walk already reaches it.
  // A second walk then would list its words twice, so it happens only when the layer hangs
  // elsewhere.
  if (!stage.canvas().isAncestorOf(&stage.worldLayer())) LookForWords(stage.worldLayer(), seen);
  return seen;
}

std::vector<Text::Seen> Text::WordsWithin(const Widget& widget) {
  Widget::RebuildLayouts();
  std::vector<Seen> seen;
  LookForWords(widget.item(), seen);
  return seen;
}

int Text::CountLines(std::string_view text) const {
  // The count depends on the label's layout, so pending changes are settled first.
  Widget::RebuildLayouts();
  return label().CountLines(QString::fromUtf8(text));
}

std::vector<std::string> Text::Lines() const {
  Widget::RebuildLayouts();
  std::vector<std::string> lines;
  for (const QString& line : label().Lines()) lines.push_back(line.toStdString());
  return lines;
}

}  // namespace pt
