#include "platform/ui/items/LabelItem.h"

#include <QHash>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "platform/ui/Translator.h"
#include "platform/ui/items/RichText.h"
#include "platform/ui/items/TextureNode.h"

namespace pt {
namespace {

constexpr QColor Ink(0x5B, 0x46, 0x36);
constexpr qreal Unbounded = 1e6;
constexpr qreal LineHeight = 1.25;
constexpr qreal Baseline = 0.975;
constexpr qreal ShrinkStep = 0.93;
constexpr qreal SmallestShare = 0.3;
// Breaking inside a word looks worse than smaller letters, down to this share of the size.
constexpr qreal SmallestShareForWholeWords = 0.7;
constexpr qreal OutlineShare = 0.1;
constexpr int OutlineStamps = 14;

// Breaks the text into lines and returns the rectangle around them.
QRectF BreakLines(QTextLayout& layout, qreal width, qreal share, QTextOption::WrapMode wrap) {
  QTextOption option;
  option.setWrapMode(wrap);
  option.setUseDesignMetrics(true);
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);

  const qreal size = layout.font().pixelSize();
  qreal widest = 0;
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // Every script sits on the same baseline, however tall its fallback font claims to be.
    line.setPosition({(width - line.naturalTextWidth()) * share, y + size * Baseline - line.ascent()});
    widest = std::max(widest, line.naturalTextWidth());
    y += size * LineHeight;
  }
  layout.endLayout();
  return {(width - widest) * share, 0, widest, y};
}

// Items live on the one UI thread. Never destroyed, as labels may outlive the statics at the exit.
QHash<QString, QList<LabelItem*>>& SizeGroups() {
  static auto* const groups = new QHash<QString, QList<LabelItem*>>;
  return *groups;
}

}  // namespace

LabelItem::LabelItem(QQuickItem* parent) : NodeItem(parent) {
  setFlag(ItemHasContents);
  SetColor(Ink);
  SetWidgets(QStringLiteral("Text"));
  layout.setCacheEnabled(true);
}

LabelItem::~LabelItem() { LeaveGroup(); }

void LabelItem::LeaveGroup() {
  if (joinedGroup.isEmpty()) return;
  QList<LabelItem*>& members = SizeGroups()[joinedGroup];
  members.removeAll(this);
  if (members.isEmpty()) SizeGroups().remove(joinedGroup);
  joinedGroup.clear();
}

void LabelItem::JoinGroup() {
  LeaveGroup();
  joinedGroup = sizeGroup();
  if (!joinedGroup.isEmpty()) SizeGroups()[joinedGroup].append(this);
  Reshape();
}

void LabelItem::MatchGroup() {
  if (joinedGroup.isEmpty()) return;
  const QList<LabelItem*>& members = SizeGroups().value(joinedGroup);
  qreal shared = 0;
  for (const LabelItem* member : members) {
    if (member->isVisible() && member->ownSize > 0 && (shared == 0 || member->ownSize < shared))
      shared = member->ownSize;
  }
  for (LabelItem* member : members) {
    if (member->ownSize <= 0 || member->fittedTo.width() <= 0) continue;
    const qreal wanted = member->isVisible() ? std::min(member->ownSize, shared) : member->ownSize;
    if (member->fittedSize == wanted) continue;
    member->LayOutAt(wanted, member->fittedTo);
    ++member->fits;
    member->Invalidate();
    member->Repaint();
  }
}

void LabelItem::Translate() {
  if (!key().isEmpty()) SetText(QString::fromStdString(Translator::Get(key().toStdString())));
  Reshape();
}

QString LabelItem::PlainText() const { return rich() ? RichText::Parse(text()).plain : text(); }

int LabelItem::CountLines(const QString& candidate) const {
  QTextLayout trial;
  Fill(trial, candidate, size());
  BreakLines(trial, widthValid() ? width() : maxWidth(), 0, QTextOption::WrapAtWordBoundaryOrAnywhere);
  return trial.lineCount();
}

void LabelItem::Reshape() {
  naturalWidth = -1;
  Invalidate();
}

void LabelItem::Fill(QTextLayout& target, const QString& marked, qreal fontSize) const {
  QFont font;
  font.setFamilies({QStringLiteral("Quicksand"), QStringLiteral("Noto Sans"),
                    family().isEmpty() ? QString::fromStdString(Translator::FontFamily()) : family()});
  font.setPixelSize(std::max(1, qRound(fontSize)));
  font.setWeight(bold() ? QFont::Bold : QFont::Medium);
  font.setHintingPreference(QFont::PreferNoHinting);
  RichText parsed = rich() ? RichText::Parse(marked) : RichText{marked, {}};
  target.setFont(font);
  target.setText(parsed.plain.replace(u'\n', QChar::LineSeparator));
  target.setFormats(parsed.formats);
}

void LabelItem::Arrange() {
  if (naturalWidth < 0) {
    Fill(layout, text(), size());
    naturalWidth = std::ceil(BreakLines(layout, Unbounded, 0, QTextOption::WordWrap).width()) + 1;
    fittedSize = size();
    fittedTo = {};
  }
  const QSizeF room(widthValid() ? width() : std::clamp(naturalWidth, minWidth(), maxWidth()),
                    HasOwnHeight() ? height() : Unbounded);
  if (room != fittedTo && room.width() > 0) Fit(room);
  SetContentSize(naturalWidth, lines() == 1 ? size() * LineHeight : inked.height());
}

void LabelItem::Fit(const QSizeF& room) {
  const bool mayShrink = lines() > 0 || HasOwnHeight();
  const qreal smallest = size() * SmallestShare;
  const qreal first = lines() == 1 ? std::floor(size() * room.width() / naturalWidth + 0.01) : size();
  for (qreal trial = std::clamp(first, smallest, size());; trial *= ShrinkStep) {
    LayOutAt(trial, room);
    const bool holds = inked.width() <= room.width() + 1 && inked.height() <= room.height() + 1 &&
                       (lines() == 0 || layout.lineCount() <= lines());
    if (holds || !mayShrink || trial <= smallest) break;
  }
  fittedTo = room;
  ownSize = fittedSize;
  ++fits;
  Repaint();
  MatchGroup();
}

void LabelItem::LayOutAt(qreal trial, const QSizeF& room) {
  const qreal share = align() == u"center" ? 0.5 : align() == u"end" ? 1 : 0;
  const bool mayShrink = lines() > 0 || HasOwnHeight();
  if (std::exchange(fittedSize, trial) != trial) Fill(layout, text(), trial);
  const bool wholeWords = mayShrink && trial > size() * SmallestShareForWholeWords;
  inked = BreakLines(layout, room.width(), share,
                     wholeWords ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QImage LabelItem::Paint(const QRectF& area) const {
  const QSize pixels = (area.size() * TextureNode::Density()).toSize().expandedTo({1, 1});
  QImage letters(pixels, QImage::Format_ARGB32_Premultiplied);
  letters.fill(Qt::transparent);
  {
    QPainter painter(&letters);
    painter.scale(TextureNode::Density(), TextureNode::Density());
    painter.setPen(QColor(color().rgb()));
    layout.draw(&painter, -area.topLeft());
  }
  if (outline().alpha() == 0) return letters;

  // The outline is the letters stamped in a ring, a little low so that they seem to stand on it.
  QImage outlined(pixels, QImage::Format_ARGB32_Premultiplied);
  outlined.fill(Qt::transparent);
  QPainter painter(&outlined);
  const qreal reach = fittedSize * OutlineShare * TextureNode::Density();
  for (int stamp = 0; stamp < OutlineStamps; ++stamp) {
    const qreal angle = 2 * std::numbers::pi * stamp / OutlineStamps;
    painter.drawImage((QPointF(std::cos(angle), 1.15 * std::sin(angle) + 0.25) * reach).toPoint(), letters);
  }
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(outlined.rect(), outline());
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawImage(0, 0, letters);
  return outlined;
}

QSGNode* LabelItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  std::unique_ptr<TextureNode> node(static_cast<TextureNode*>(old));
  if (IsOutOfSight()) return node.release();
  if (text().isEmpty() || !drawn() || inked.isEmpty()) return nullptr;

  // Room for the outline, and for the marks that Thai and Devanagari stack above and below a line.
  const qreal margin = fittedSize / 4;
  const QRectF area = inked.adjusted(-margin, -margin, margin, margin);
  const QString contents =
      QString::asprintf("%d %x %x %g", fits, color().rgb(), outline().rgba(), TextureNode::Density());
  if (!node) node = std::make_unique<TextureNode>();
  if (std::exchange(node->contents, contents) != contents) node->SetImage(*window(), Paint(area));
  node->SetShape(area.translated(0, (height() - inked.height()) / 2));
  node->setOpacity(color().alphaF());
  return node.release();
}

}  // namespace pt
