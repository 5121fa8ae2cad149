/*
 * Lines up a box's children and builds the slab drawn behind them. A layout pass filters the
 * children, passes them with the room inside the padding to a column, row or grid routine, and
 * turns the size they would like into the box's content size. Painting is separate: it derives a
 * list of slabs afresh from the box's properties and gives each one a scene graph node. The two
 * meet in `holdsNothing`, which layout sets and painting reads.
 */
#include "platform/ui/items/BoxItem.h"

#include <private/qquickanchors_p.h>
#include <private/qquickitem_p.h>

#include <algorithm>
#include <vector>

#include "platform/ui/items/SlabNode.h"

namespace pt {
namespace {

constexpr qreal LipShade = 0.24;
constexpr QColor ShadowColor(74, 58, 110, 46);

struct Slab {
  QRectF rect;
  qreal radius = 0;
  QColor color;
  QColor topColor = color;
};

// Reads `_anchors` directly, as the `anchors()` accessor would create the object for a child that
// has none.
bool IsAnchored(QQuickItem& item) {
  const QQuickAnchors* anchors = QQuickItemPrivate::get(&item)->_anchors;
  return anchors && (anchors->usedAnchors() || anchors->fill() || anchors->centerIn());
}

// Other words, "stretch" among them, give 0, so a stretched item that stays smaller than its room
// sits at the start.
qreal Share(const QString& alignment) {
  if (alignment == u"center") return 0.5;
  return alignment == u"end" ? 1 : 0;
}

QColor Mix(const QColor& from, const QColor& to, qreal amount) {
  const auto mix = [&](float a, float b) { return a + (b - a) * static_cast<float>(amount); };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()), from.alphaF());
}

// From the back to the front.
std::vector<Slab> SlabsOf(const BoxItem& box) {
  std::vector<Slab> slabs;
  if (!box.drawn() || box.fill() <= 0 || (box.color().alpha() == 0 && box.edge().alpha() == 0)) return slabs;
  // A nearly empty bar stays a round drop instead of thinning to a sliver.
  const qreal narrowest = std::min(box.width(), std::min(box.height(), 2 * box.radius()));
  // With a width of 200, a height of 40, a radius of 20 and a fill of 0.05, the share would be 10
  // wide, but `narrowest` is 40, so a circle is drawn.
  const QRectF whole(0, 0, std::max(narrowest, box.width() * std::min(box.fill(), 1.0)), box.height());
  const qreal rim = box.edgeWidth();
  // The slab behind covers the whole area, so what this inset leaves bare shows as the rim and the
  // lip.
  const QRectF face = whole.adjusted(rim, rim, -rim, -rim - box.lip());
  const qreal faceRadius = std::max(0.0, box.radius() - rim);

  if (box.shadow() > 0) slabs.push_back({whole.translated(0, box.shadow()), box.radius(), ShadowColor});
  if (rim > 0 || box.lip() > 0) {
    slabs.push_back(
        {whole, box.radius(), box.edge().alpha() > 0 ? box.edge() : BoxItem::shade(box.color(), LipShade)});
  }
  slabs.push_back(
      {face, faceRadius, box.color(), box.gloss() ? Mix(box.color(), Qt::white, 0.26) : box.color()});
  if (box.gloss() && face.width() > 1.4 * face.height()) {
    const qreal unit = std::min(face.height(), 110.0);
    const QRectF glint(face.left() + 0.1 * unit + 0.65 * std::min(faceRadius, face.height() / 2),
                       face.top() + 0.11 * unit, 0.42 * unit, 0.11 * unit);
    slabs.push_back({glint, unit, QColor(255, 255, 255, box.color().alpha() / 2)});
  }
  return slabs;
}

}  // namespace

BoxItem::BoxItem(QQuickItem* parent) : NodeItem(parent) { setFlag(ItemHasContents); }

QColor BoxItem::shade(const QColor& color, qreal amount) {
  // Multiplying a colour by itself deepens it without the mud that black would bring.
  const auto deepen = [](float channel, float tone) { return channel * channel * tone; };
  return Mix(color,
             QColor::fromRgbF(deepen(color.redF(), 0.42f), deepen(color.greenF(), 0.34f),
                              deepen(color.blueF(), 0.42f)),
             std::min(1.0, amount * 1.3));
}

QMarginsF BoxItem::Padding() const {
  // A padding of 12 with `paddingTop` and `paddingBottom` at -1, an edge of 2 and a lip of 6 gives
  // 14 above and 20 below.
  const auto orGeneral = [this](qreal side) { return (side < 0 ? padding() : side) + edgeWidth(); };
  return {orGeneral(paddingX()), orGeneral(paddingTop()), orGeneral(paddingX()),
          orGeneral(paddingBottom()) + lip()};
}

void BoxItem::Arrange() {
  std::vector<NodeItem*> items;
  for (QQuickItem* child : childItems()) {
    auto* item = qobject_cast<NodeItem*>(child);
    if (item && item->isVisible() && !item->floating() && !IsAnchored(*item)) items.push_back(item);
  }
  const QRectF room = boundingRect().marginsRemoved(Padding());
  QSizeF wanted(0, 0);
  if (!items.empty()) {
    wanted = columns() > 1 ? ArrangeGrid(items, room)
             : across()    ? ArrangeAcross(items, room)
                           : ArrangeDown(items, room);
  }
  // Tested before the padding and the trail are added, as these would give even an empty box some
  // area. Painting depends on the result, so a change asks for a repaint where the box hides when
  // empty.
  if (const bool empty = wanted.width() <= 0 || wanted.height() <= 0; empty != holdsNothing) {
    holdsNothing = empty;
    if (hidesEmpty()) Repaint();
  }
  wanted = wanted.grownBy(Padding());
  (across() && columns() <= 1 ? wanted.rwidth() : wanted.rheight()) += trail();
  SetContentSize(wanted.width(), wanted.height());
}

QSizeF BoxItem::ArrangeDown(Items items, const QRectF& room) const {
  // Needs at least one item, which `Arrange` makes sure of: the unsigned count would wrap round at
  // zero.
  const qreal gaps = spacing() * static_cast<qreal>(items.size() - 1);
  QSizeF wanted(0, gaps);
  qreal spare = room.height() - gaps;
  qreal growth = 0;
  for (const NodeItem* item : items) {
    wanted = {std::max(wanted.width(), item->NaturalWidth()), wanted.height() + item->NaturalHeight()};
    growth += item->grow();
    if (item->grow() <= 0) spare -= item->NaturalHeight();
  }
  // Growing items use up the spare height, so `justify` matters only without them. In a room 100
  // high with a spacing of 10, a fixed item of 20 and two that grow by 1 and 3, the gaps take 20
  // and the spare 60 splits into 15 and 45.
  qreal y = room.top() + (growth > 0 ? 0 : spare * Share(justify()));
  for (NodeItem* item : items) {
    const bool stretched = item->stretch() || align() == u"stretch";
    item->OfferWidth(stretched ? room.width() : std::min(room.width(), item->implicitWidth()));
    item->OfferHeight(item->grow() > 0 ? spare * item->grow() / growth : item->implicitHeight());
    item->setPosition({room.left() + (room.width() - item->width()) * Share(align()), y});
    y += item->height() + spacing();
  }
  return wanted;
}

QSizeF BoxItem::ArrangeAcross(Items items, const QRectF& room) const {
  const auto yields = [](const NodeItem* item) { return item->stretch() && !item->HasOwnWidth(); };
  const qreal gaps = spacing() * static_cast<qreal>(items.size() - 1);
  QSizeF wanted(gaps, 0);
  qreal spare = room.width() - gaps;
  qreal growth = 0;
  qreal yielding = 0;
  for (const NodeItem* item : items) {
    wanted = {wanted.width() + item->NaturalWidth(), std::max(wanted.height(), item->NaturalHeight())};
    growth += item->grow();
    if (item->grow() > 0) continue;
    spare -= item->NaturalWidth();
    // Only these items share an overrun, in proportion to their widths. In a room of 200 with a
    // spacing of 10, an icon of 60 and two labels of 100 leave a spare of -80; the squeeze is 1 -
    // 80 / 200 = 0.6, and each label gets 60. Where nothing yields, the line overruns.
    if (yields(item)) yielding += item->NaturalWidth();
  }
  // When the line is too long, labels and boxes give way; icons keep their size.
  const qreal squeeze = spare < 0 && yielding > 0 ? std::max(0.0, 1 + spare / yielding) : 1;
  // Only after the squeeze has read the overrun from its negative value; growing items must not be
  // offered a negative width.
  spare = std::max(spare, 0.0);
  // Growing items may stop short at their largest width, so the line is justified once their widths are
  // known.
  qreal used = gaps;
  for (NodeItem* item : items) {
    item->OfferWidth(item->grow() > 0 ? spare * item->grow() / growth
                                      : item->implicitWidth() * (yields(item) ? squeeze : 1));
    item->OfferHeight(align() == u"stretch" ? room.height() : item->implicitHeight());
    used += item->width();
  }
  qreal x = room.left() + std::max(0.0, room.width() - used) * Share(justify());
  for (NodeItem* item : items) {
    item->setPosition({x, room.top() + (room.height() - item->height()) * Share(align())});
    x += item->width() + spacing();
  }
  return wanted;
}

QSizeF BoxItem::ArrangeGrid(Items items, const QRectF& room) const {
  const auto perRow = static_cast<std::size_t>(columns());
  const qreal gaps = spacing() * (columns() - 1);
  const qreal cell = (room.width() - gaps) / columns();
  qreal widest = 0;
  qreal y = room.top();
  for (std::size_t first = 0; first < items.size(); first += perRow) {
    const Items row = items.subspan(first, std::min(perRow, items.size() - first));
    qreal tallest = 0;
    for (const NodeItem* item : row) tallest = std::max(tallest, item->NaturalHeight());
    // Moves a short last row by its missing cells. With 3 columns, cells of 100, a spacing of 10
    // and one centred item, that is 2 * 110 * 0.5 = 110, the middle column.
    qreal x = room.left() + static_cast<qreal>(perRow - row.size()) * (cell + spacing()) * Share(justify());
    for (NodeItem* item : row) {
      widest = std::max(widest, item->NaturalWidth());
      item->OfferWidth(item->stretch() ? cell : std::min(cell, item->implicitWidth()));
      item->OfferHeight(item->stretch() ? tallest : item->implicitHeight());
      item->setPosition({x + (cell - item->width()) / 2, y + (tallest - item->height()) / 2});
      x += cell + spacing();
    }
    y += tallest + spacing();
  }
  // Every column is as wide as the widest item asks, and the spacing added after the last row is
  // taken off again.
  return {widest * columns() + gaps, y - spacing() - room.top()};
}

bool BoxItem::DrawsSlab() const {
  return width() > 0 && height() > 0 && !(hidesEmpty() && holdsNothing) && !SlabsOf(*this).empty();
}

QSGNode* BoxItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  std::unique_ptr<QSGNode> root(old);
  const std::vector<Slab> slabs = SlabsOf(*this);
  if (slabs.empty() || !DrawsSlab()) return nullptr;
  // Nodes are reused only if their number still matches. Otherwise the old root goes, with its
  // children, and the loop fills an empty one: there `index` equals the child count at each step,
  // so each slab gets a new node. Child order is paint order.
  if (!root || root->childCount() != static_cast<int>(slabs.size())) root = std::make_unique<QSGNode>();
  for (int index = 0; const Slab& slab : slabs) {
    const bool isNew = index == root->childCount();
    auto* node = isNew ? new SlabNode : static_cast<SlabNode*>(root->childAtIndex(index));
    node->Show(slab.rect, slab.radius, slab.color, slab.topColor);
    if (isNew) root->appendChildNode(node);
    ++index;
  }
  return root.release();
}

}  // namespace pt
