#include "platform/ui/items/NodeItem.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/ui/Widget.h"

namespace pt {
namespace {

// Sizes settle in about two passes for each level of nesting; this only stops a layout that chases its own
// tail.
constexpr int MostArrangePasses = 64;

// A kept item goes into its picture once it has stood still for this many frames, and out of it once it has
// changed in this many frames in a row: a picture drawn anew every frame would cost more than drawing as
// usual. A label that changes once a second, or a press, leaves it in.
constexpr int StillFramesToKeep = 10;
constexpr int MovingFramesToDrop = 2;

std::vector<QPointer<NodeItem>>& ArrangeQueue() {
  static std::vector<QPointer<NodeItem>> queue;
  return queue;
}

std::vector<QPointer<NodeItem>>& KeptItems() {
  static std::vector<QPointer<NodeItem>> items;
  return items;
}

bool IsRound(qreal value) { return std::abs(value - std::round(value)) < 1e-3; }

// Where the item lies in the window's own pixels, if it lies on their grid: a picture that does not would be
// drawn blurred. Only then is it shown from its picture, and only while nothing around it fades, since a
// picture fades as one, where its pieces fade each through the others.
std::optional<QRect> KeptPixels(const QQuickItem& item, qreal ratio) {
  if (!item.isVisible()) return {};
  for (const QQuickItem* around = &item; around; around = around->parentItem()) {
    if (around->opacity() < 1) return {};
  }
  const QRectF rect = item.mapRectToScene(item.boundingRect());
  const QRectF pixels(rect.topLeft() * ratio, rect.size() * ratio);
  if (pixels.isEmpty() || !IsRound(pixels.left()) || !IsRound(pixels.top()) || !IsRound(pixels.width()) ||
      !IsRound(pixels.height()))
    return {};
  return pixels.toRect();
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

void NodeItem::Keep() {
  stillFrames = movingFrames = 0;
  if (!kept())
    ShowKept(false);
  else if (std::ranges::none_of(KeptItems(), [this](const QPointer<NodeItem>& item) { return item == this; }))
    KeptItems().emplace_back(this);
}

bool NodeItem::IsShownKept() const {
  const QQuickItemPrivate* item = QQuickItemPrivate::get(this);
  return item->extra.isAllocated() && item->extra->layer && item->extra->layer->enabled();
}

void NodeItem::ShowKept(bool shown) {
  if (shown == IsShownKept()) return;
  QQuickItemLayer* layer = QQuickItemPrivate::get(this)->layer();
  // Each pixel of the picture falls on one of the window's, so it is read as it is.
  layer->setSmooth(false);
  layer->setEnabled(shown);
}

void NodeItem::WatchKept(QQuickWindow& window) {
  std::vector<QPointer<NodeItem>>& items = KeptItems();
  std::erase_if(items, [](const QPointer<NodeItem>& item) { return !item || !item->kept(); });
  if (items.empty()) return;
  std::vector<const QQuickItem*> moved;
  for (QQuickItem* dirty = QQuickWindowPrivate::get(&window)->dirtyItemList; dirty;
       dirty = QQuickItemPrivate::get(dirty)->nextDirtyItem) {
    for (const QQuickItem* at = dirty; at; at = at->parentItem()) {
      if (std::ranges::any_of(items, [at](const QPointer<NodeItem>& item) { return item.data() == at; }))
        moved.push_back(at);
    }
  }
  const qreal ratio = window.effectiveDevicePixelRatio();
  for (const QPointer<NodeItem>& item : items) {
    if (std::ranges::find(moved, item.data()) != moved.end()) {
      item->stillFrames = 0;
      ++item->movingFrames;
    } else {
      ++item->stillFrames;
      item->movingFrames = 0;
    }
    const std::optional<QRect> pixels = KeptPixels(*item, ratio);
    const bool shown = item->IsShownKept();
    if (!pixels || (shown && item->movingFrames >= MovingFramesToDrop)) {
      item->ShowKept(false);
    } else if (shown || item->stillFrames >= StillFramesToKeep) {
      QQuickItemPrivate::get(item)->layer()->setSize(pixels->size());
      item->ShowKept(true);
    }
  }
}

void NodeItem::DropKept() {
  for (const QPointer<NodeItem>& item : KeptItems()) {
    if (!item) continue;
    item->ShowKept(false);
    item->stillFrames = 0;
  }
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
