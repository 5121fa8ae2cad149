#pragma once

#include <span>

#include "platform/ui/items/NodeItem.h"

namespace pt {

// `Box` in a layout: lines its children up, takes its size from them, and may draw a rounded slab behind
// them. Children that are hidden, anchored or `floating` are left out of the line.
class BoxItem : public NodeItem {
  Q_OBJECT

  ITEM_PROPERTY(bool, across, SetAcross, false, Invalidate())
  // More than one makes a grid.
  ITEM_PROPERTY(int, columns, SetColumns, 1, Invalidate())
  ITEM_PROPERTY(qreal, spacing, SetSpacing, 0, Invalidate())
  // A negative padding follows the more general one.
  ITEM_PROPERTY(qreal, padding, SetPadding, 0, Invalidate())
  ITEM_PROPERTY(qreal, paddingX, SetPaddingX, -1, Invalidate())
  ITEM_PROPERTY(qreal, paddingTop, SetPaddingTop, -1, Invalidate())
  ITEM_PROPERTY(qreal, paddingBottom, SetPaddingBottom, -1, Invalidate())
  // Room kept after the last item along the line (down, for a grid), as for items still to come.
  ITEM_PROPERTY(qreal, trail, SetTrail, 0, Invalidate())
  // Across the line and along it: "start", "center" or "end". `align` may also be "stretch".
  ITEM_PROPERTY(QString, align, SetAlign, QStringLiteral("center"), Invalidate())
  ITEM_PROPERTY(QString, justify, SetJustify, QStringLiteral("start"), Invalidate())

  ITEM_PROPERTY(qreal, radius, SetRadius, 0, Repaint())
  ITEM_PROPERTY(QColor, edge, SetEdge, Qt::transparent, Repaint())
  ITEM_PROPERTY(qreal, edgeWidth, SetEdgeWidth, 0, Repaint())
  // The height of the darker band along the bottom. It has the edge's colour, or else a shade of the face's.
  ITEM_PROPERTY(qreal, lip, SetLip, 0, Invalidate(); Repaint())
  ITEM_PROPERTY(qreal, shadow, SetShadow, 0, Repaint())
  ITEM_PROPERTY(bool, gloss, SetGloss, false, Repaint())
  // With nothing of any area in it, as a row whose list holds nothing, the box takes no room and draws no
  // slab.
  ITEM_PROPERTY(bool, hidesEmpty, SetHidesEmpty, false, Invalidate())

 public:
  explicit BoxItem(QQuickItem* parent = nullptr);

  QMarginsF Padding() const;
  // Whether it draws its slab: it has a colour, an edge or a shadow, and is not a box that hides when empty
  // with nothing in it.
  bool DrawsSlab() const;
  // A deeper, slightly cooler tone of a colour.
  Q_INVOKABLE static QColor shade(const QColor& color, qreal amount);

 protected:
  void Arrange() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  using Items = std::span<NodeItem* const>;
  // Each places the items within `room` and returns the size that they would like to have.
  QSizeF ArrangeDown(Items items, const QRectF& room) const;
  QSizeF ArrangeAcross(Items items, const QRectF& room) const;
  QSizeF ArrangeGrid(Items items, const QRectF& room) const;

  bool holdsNothing = true;
};

}  // namespace pt
