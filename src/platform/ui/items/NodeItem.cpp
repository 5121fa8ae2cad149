#include "platform/ui/items/NodeItem.h"

#include <private/qquickitem_p.h>

#include <algorithm>
#include <vector>

#include "platform/ui/Widget.h"

namespace pt {
namespace {

// Sizes settle in about two passes for each level of nesting; this only stops a layout that chases its own
// tail.
constexpr int MostArrangePasses = 64;

std::vector<QPointer<NodeItem>>& ArrangeQueue() {
  static std::vector<QPointer<NodeItem>> queue;
  return queue;
}

}  // namespace

class NodeItem::PlacementTransform : public QQuickTransform {
 public:
  explicit PlacementTransform(NodeItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }

  void applyTo(QMatrix4x4* matrix) const override {
    const QPointF pivot = item.transformOriginPoint();
    matrix->translate(QVector3D(placement.offset + pivot));
    matrix->rotate(static_cast<float>(placement.degrees), 0, 0, 1);
    matrix->scale(static_cast<float>(placement.scale.x()), static_cast<float>(placement.scale.y()));
    matrix->translate(QVector3D(-pivot));
  }
  using QQuickTransform::update;

  Placement placement;

 private:
  NodeItem& item;
};

NodeItem::NodeItem(QQuickItem* parent) : QQuickItem(parent) {
  // A binding may change what the item would like to be, as well as its own Arrange.
  connect(this, &QQuickItem::implicitWidthChanged, this, &NodeItem::InvalidateParent);
  connect(this, &QQuickItem::implicitHeightChanged, this, &NodeItem::InvalidateParent);
}

void NodeItem::ArrangeAll() {
  for (int pass = 0; pass < MostArrangePasses && !ArrangeQueue().empty(); ++pass) {
    std::vector<std::pair<int, QPointer<NodeItem>>> batch;
    for (const auto& item : std::exchange(ArrangeQueue(), {})) {
      if (item) batch.emplace_back(ItemDepth(*item), item);
    }
    std::ranges::stable_sort(batch, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [depth, item] : batch) {
      item->queued = false;
      if (!item->isVisible()) continue;  // It stays stale, and queues itself when it is shown.
      item->stale = false;
      item->Arrange();
    }
  }
}

void NodeItem::Invalidate() {
  stale = true;
  if (queued || !isComponentComplete()) return;
  queued = true;
  ArrangeQueue().emplace_back(this);
}

void NodeItem::ApplyActive() { widget ? widget->SetActive(active()) : setVisible(active()); }

void NodeItem::InvalidateParent() {
  if (auto* around = qobject_cast<NodeItem*>(parentItem())) around->Invalidate();
}

bool NodeItem::HasOwnWidth() const { return widthValid() && !widthOffered; }

bool NodeItem::HasOwnHeight() const { return heightValid() && !heightOffered; }

void NodeItem::SetOwnSize(QSizeF size) {
  widthOffered = heightOffered = false;
  setSize(size);
}

void NodeItem::OfferWidth(qreal offered) {
  if (HasOwnWidth()) return;
  widthOffered = true;
  setWidth(std::clamp(offered, 0.0, maxWidth()));
}

void NodeItem::OfferHeight(qreal offered) {
  if (HasOwnHeight()) return;
  heightOffered = true;
  setHeight(std::max(offered, 0.0));
}

void NodeItem::SetContentSize(qreal contentWidth, qreal contentHeight) {
  const QSizeF wanted(std::min(std::max(contentWidth, minWidth()), maxWidth()),
                      std::max(contentHeight, minHeight()));
  if (wanted == QSizeF(implicitWidth(), implicitHeight())) return;
  setImplicitSize(wanted.width(), wanted.height());
  InvalidateParent();
}

void NodeItem::SetPlacement(const Placement& placement) {
  if (placement == (transform ? transform->placement : Placement{})) return;
  if (!transform) transform = std::make_unique<PlacementTransform>(*this).release();
  transform->placement = placement;
  transform->update();
}

void NodeItem::SetOutOfSight(bool value) {
  if (outOfSight == value) return;
  outOfSight = value;
  QQuickItemPrivate::get(this)->setCulled(value);
  if (!value) RepaintTree(*this);
}

bool NodeItem::IsOutOfSight() const {
  for (const QQuickItem* item = this; item; item = item->parentItem()) {
    if (QQuickItemPrivate::get(item)->culled) return true;
  }
  return !isVisible();
}

void NodeItem::Repaint() {
  if (flags() & ItemHasContents) update();
}

void NodeItem::componentComplete() {
  QQuickItem::componentComplete();
  Invalidate();
}

void NodeItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() == before.size()) return;
  Invalidate();
  Repaint();
  if (HasOwnWidth() || HasOwnHeight()) InvalidateParent();
  if (transform) transform->update();
}

void NodeItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemChildAddedChange || change == ItemChildRemovedChange) Invalidate();
  if (change != ItemVisibleHasChanged) return;
  InvalidateParent();
  if (!data.boolValue) return;
  // Children may have been shown or hidden meanwhile without a word, since all of them were invisible anyway.
  if (stale || !childItems().isEmpty()) Invalidate();
  Repaint();
}

void RepaintTree(QQuickItem& root) {
  if (root.flags() & QQuickItem::ItemHasContents) root.update();
  for (QQuickItem* child : root.childItems()) RepaintTree(*child);
}

int ItemDepth(const QQuickItem& item) {
  int depth = 0;
  for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) ++depth;
  return depth;
}

}  // namespace pt
