/*
 * Keeps a list of control-point objects, taken from the children of the curve's own object, and
 * turns their world positions into a line on that object. The list is a snapshot: children that
 * other code adds or removes show up only after RefreshPoints runs again.
 */
#include "foundation/scene/Curve.h"

#include "foundation/utility/PTUtility.h"
#include "platform/base/Format.h"
#include "platform/render/QuadRenderers.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(Curve);

void Curve::OnCreate() {
  RefreshPoints();
  if (positions.empty()) AddChild();
}

std::vector<Vec3> Curve::Points() const {
  std::vector<Vec3> points;
  for (const Ref<SceneObject>& point : positions) points.push_back(point->position());
  return points;
}

void Curve::Append(Ref<SceneObject> point) {
  point->SetName(Format("p{0}", positions.size()));
  positions.push_back(point);
}

void Curve::AddChild() { Append(SceneObject::Create("", &object())); }

// With no points, `size() - 1` wraps to a huge index and at() throws.
void Curve::DuplicateLast() { Append(positions.at(positions.size() - 1)->Clone(&object())); }

void Curve::ToCenter() {
  // The world positions are read before the move, because the children travel with their parent;
  // the last loop puts them back.
  const std::vector<Vec3> points = Points();
  if (points.empty()) return;
  Vec3 sum(0);
  for (const Vec3& point : points) sum += point;
  transform().SetPosition(sum / static_cast<float>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) positions[i]->SetPosition(points[i]);
}

void Curve::ToggleGizmos() {
  isEditMode = !isEditMode;
  const Ref<LineRenderer> line = object().GetOrAddComponent<LineRenderer>();
  line->color = color;
  line->points.clear();

  const std::vector<Vec3> points = Points();
  // The line is already cleared here, so leaving early hides the path.
  if (!isEditMode || !showPath || points.size() < 2) return;
  // Rounding up makes equal stretches that end exactly at 1: a step of 0.3 gives 4 stretches of
  // 0.25, so 5 points. A step of 0 counts as 0.05, which gives 20.
  const int stretches = static_cast<int>(std::ceil(1 / std::max(step, MinStep)));
  for (int i = 0; i <= stretches; ++i)
    line->points.push_back(PTUtility::Lerp(points, static_cast<float>(i) / static_cast<float>(stretches)));
}

}  // namespace pt
