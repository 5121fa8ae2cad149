#include "platform/ui/WorldLabel.h"

#include <private/qquickitem_p.h>

#include "platform/camera/Camera.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UiSystem.h"

namespace pt {
namespace {

constexpr float SmallestScale = 0.5f;
// Sorting by depth rebuilds the drawing order, so a label keeps its place until it has moved this far.
constexpr float DepthStep = 2;
constexpr QPointF OutOfTheWay(-10000, -10000);

bool ShowsAnything(const NodeItem& item) {
  const QList<QQuickItem*>& children = QQuickItemPrivate::get(&item)->childItems;
  return item.isVisible() && (children.isEmpty() || std::ranges::any_of(children, &QQuickItem::isVisible));
}

}  // namespace

void WorldLabel::OnAttach() {
  nearDistance = item().property("nearDistance").toFloat();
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
}

}  // namespace pt
