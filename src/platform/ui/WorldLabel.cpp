#include "platform/ui/WorldLabel.h"

#include <private/qquickitem_p.h>

#include <algorithm>
#include <optional>

#include "platform/base/ProcessState.h"
#include "platform/camera/Camera.h"
#include "platform/camera/PostEffects.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UiSystem.h"

namespace pt {
namespace {

constexpr float SmallestScale = 0.5f;
// Sorting by depth rebuilds the drawing order, so a label keeps its place until it has moved this far.
constexpr float DepthStep = 2;
constexpr QPointF OutOfTheWay(-10000, -10000);
// The room a label leaves round an area kept clear, and round another label, in layout units.
constexpr qreal AreaMargin = 12;
constexpr qreal LabelMargin = 6;
// How many things in a row a label may step round before it gives up and stays where it is.
constexpr int Steps = 3;
// Standing aside the other way from the frame before costs this much per unit, so a label does not flip
// from side to side while the camera moves.
constexpr qreal Steadiness = 0.5;
// Moving down costs this many times as much as moving up or sideways, as it brings a label over what it
// stands for, and over what is in front of that.
constexpr qreal Downwards = 2;

ProcessState<std::vector<Ref<WorldLabel>>> projected;
ProcessState<std::vector<Ref<Widget>>> areasKeptClear;
ProcessState<std::vector<WorldLabel::Disc>> discsKeptClear;

bool ShowsAnything(const NodeItem& item) {
  const QList<QQuickItem*>& children = QQuickItemPrivate::get(&item)->childItems;
  return item.isVisible() && (children.isEmpty() || std::ranges::any_of(children, &QQuickItem::isVisible));
}

QRectF RectIn(const QQuickItem& item, const QQuickItem& layer) {
  return item.mapRectToItem(&layer, QRectF(0, 0, item.width(), item.height()));
}

QRectF Grown(const QRectF& rect, qreal margin) { return rect.adjusted(-margin, -margin, margin, margin); }

// How far the rectangle reaches out of the bounds, summed over its four sides.
qreal Overflow(const QRectF& rect, const QRectF& bounds) {
  return std::max(0.0, bounds.left() - rect.left()) + std::max(0.0, rect.right() - bounds.right()) +
         std::max(0.0, bounds.top() - rect.top()) + std::max(0.0, rect.bottom() - bounds.bottom());
}

qreal Length(QPointF offset) { return std::hypot(offset.x(), offset.y()); }

// Labels' y runs down the screen.
qreal Cost(QPointF offset) {
  return std::hypot(offset.x(), offset.y() > 0 ? Downwards * offset.y() : offset.y());
}

// The shortest offset that takes `rest` off every obstacle without taking it further off the screen, found by
// stepping past one obstacle at a time on each of its four sides. None moves it when there is no such place.
QPointF Aside(const QRectF& rest, QPointF before, const std::vector<QRectF>& obstacles,
              const QRectF& bounds) {
  const qreal outside = Overflow(rest, bounds) + 0.5;
  const auto cost = [&](QPointF offset) { return Cost(offset) + Steadiness * Length(offset - before); };
  std::optional<QPointF> best;
  std::vector<QPointF> tries{QPointF(), before};
  for (int step = 0; step <= Steps && !tries.empty(); ++step) {
    std::vector<QPointF> next;
    for (const QPointF offset : tries) {
      const QRectF rect = rest.translated(offset);
      if (Overflow(rect, bounds) > outside || (best && cost(offset) >= cost(*best))) continue;
      const auto in =
          std::ranges::find_if(obstacles, [&](const QRectF& each) { return each.intersects(rect); });
      if (in == obstacles.end()) {
        best = offset;
      } else if (step < Steps) {
        next.push_back(offset + QPointF(in->left() - rect.right(), 0));
        next.push_back(offset + QPointF(in->right() - rect.left(), 0));
        next.push_back(offset + QPointF(0, in->top() - rect.bottom()));
        next.push_back(offset + QPointF(0, in->bottom() - rect.top()));
      }
    }
    tries = std::move(next);
  }
  return best.value_or(QPointF());
}

// A label that the edge of the screen would cut comes in whole; one that would be wholly off the screen
// stays with its thing there.
QPointF Inward(const QRectF& rest, const QRectF& bounds) {
  if (!bounds.intersects(rest) || rest.width() > bounds.width() || rest.height() > bounds.height()) return {};
  return {std::max(0.0, bounds.left() - rest.left()) - std::max(0.0, rest.right() - bounds.right()),
          std::max(0.0, bounds.top() - rest.top()) - std::max(0.0, rest.bottom() - bounds.bottom())};
}

}  // namespace

void WorldLabel::KeepClearOf(Widget& area) { areasKeptClear->emplace_back(&area); }

void WorldLabel::KeepClearOfDiscs(std::vector<Disc> discs) { *discsKeptClear = std::move(discs); }

namespace {

// The square round a disc of the world as the main camera sees it, in the layer's units; none behind it.
std::optional<QRectF> SeenDisc(const SceneObject& around, float radius) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 middle = camera->WorldToScreenPoint(around.position());
  const Vec3 edge = camera->WorldToScreenPoint(around.position() + camera->transform().up() * radius);
  if (middle.z <= 0) return std::nullopt;
  Stage& stage = Stage::Get();
  const auto toLayer = [&](Vec3 point) {
    return (stage.ScreenToWindow(point) - stage.screenArea().topLeft()) / stage.pixelsPerUnit();
  };
  const QPointF centre = toLayer(middle);
  const qreal reach = Length(toLayer(edge) - centre);
  return QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach);
}

}  // namespace

void WorldLabel::StandAside() {
  // The labels are a part of the world's picture, so what is laid over it, as a fade to black, covers them
  // too.
  const Ref<Camera> camera = Camera::Main();
  const Ref<PostEffects> effects = camera ? camera->GetComponent<PostEffects>() : nullptr;
  const float covered = effects && effects->overlayOn ? std::clamp(effects->overlayColor.a, 0.0f, 1.0f) : 0;
  Stage::Get().worldLayer().setOpacity(1 - covered);

  std::vector<Ref<WorldLabel>> labels = std::exchange(*projected, {});
  std::erase_if(labels, [](const Ref<WorldLabel>& label) { return !label || !label->standsAside; });
  if (labels.empty()) return;

  const QQuickItem& layer = Stage::Get().worldLayer();
  const QRectF bounds(0, 0, layer.width(), layer.height());
  std::vector<QRectF> obstacles;
  std::vector<QRectF> areas;
  std::erase_if(*areasKeptClear, [](const Ref<Widget>& area) { return !area; });
  for (const Ref<Widget>& area : *areasKeptClear) {
    if (!area->IsVisible()) continue;
    areas.push_back(RectIn(area->item(), layer));
    obstacles.push_back(Grown(areas.back(), AreaMargin));
  }
  for (const auto& [around, radius] : *discsKeptClear) {
    if (!around) continue;
    if (const std::optional<QRectF> disc = SeenDisc(*around, radius)) obstacles.push_back(*disc);
  }
  // The nearest keeps its place, and those behind it step aside.
  std::ranges::stable_sort(labels, {}, [](const Ref<WorldLabel>& label) { return label->depth; });
  for (const Ref<WorldLabel>& label : labels) {
    NodeItem& item = label->item();
    // A label whose own point lies under the HUD stands for something that the player can neither see nor
    // tap there: pushed round the HUD's edge it would only crowd its buttons, so it waits out of sight.
    const QPointF point = item.position() + item.transformOriginPoint();
    if (std::ranges::any_of(areas, [&](const QRectF& area) { return area.contains(point); })) {
      label->aside = Vec2(0);
      item.setPosition(OutOfTheWay);
      continue;
    }
    const QRectF rest = RectIn(item, layer);
    const QPointF inward = Inward(rest, bounds);
    const QPointF aside = inward + Aside(rest.translated(inward),
                                         QPointF(label->aside.x, label->aside.y) - inward, obstacles, bounds);
    label->aside = Vec2(aside.x(), aside.y());
    item.setPosition(item.position() + aside);
    obstacles.push_back(Grown(rest.translated(aside), LabelMargin));
  }
}

void WorldLabel::OnAttach() {
  nearDistance = item().property("nearDistance").toFloat();
  standsAside = item().property("standsAside").toBool();
  widget().Detach(Stage::Get().worldLayer(), true);
  item().setPosition(OutOfTheWay);
  UiSystem::afterLayout().Add(this, &WorldLabel::Project);
}

void WorldLabel::Project() {
  if (!ShowsAnything(item())) return;
  const Ref<Camera> camera = Camera::Main();
  const Vec3 point = camera ? camera->WorldToScreenPoint(transform().position()) : Vec3();
  if (point.z <= 0) return item().setPosition(OutOfTheWay);

  Stage& stage = Stage::Get();
  const QPointF place = (stage.ScreenToWindow(point) - stage.screenArea().topLeft()) / stage.pixelsPerUnit();
  item().setPosition(place - item().transformOriginPoint());
  item().setZ(-std::round(point.z / DepthStep));
  if (nearDistance > 0) item().setScale(std::clamp(nearDistance / point.z, SmallestScale, 1.0f));
  depth = point.z;
  projected->emplace_back(this);
}

}  // namespace pt
