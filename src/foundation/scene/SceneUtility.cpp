/*
 * Clears out, shows and hides groups of scene objects, and measures and outlines the space that
 * meshes take up. The removal helpers share one step that hides an object before destroying it.
 */
#include "foundation/scene/SceneUtility.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/QuadRenderers.h"

namespace pt {

namespace {

void Remove(SceneObject& object) {
  object.SetActive(false);
  object.Destroy();
}

}  // namespace

void RemoveAllChild(SceneObject& parent) {
  // Works from its own list, last child first, and takes hidden children too.
  const std::vector<Ref<SceneObject>> children = parent.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) Remove(**child);
}

void RemoveAllActiveChild(SceneObject& parent) {
  for (const Ref<SceneObject>& child : parent.children()) {
    // Remove hides a child at once, so a second call in the same frame passes over those already
    // on their way out.
    if (child->activeSelf()) Remove(*child);
  }
}

void Foreach::SetActive(const std::vector<Ref<SceneObject>>& objects, bool show) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(show);
}

void Foreach::SetActiveCheckNull(const std::vector<Ref<SceneObject>>& objects, bool show) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(show);
  }
}

Bounds BoundUtil::GetBounds(SceneObject& object) {
  // An object without meshes gives this empty box at the origin.
  Bounds bounds{Vec3(0), Vec3(0)};
  for (const auto& renderer : object.GetComponentsInChildren<MeshRenderer>())
    bounds = bounds.Including(renderer->bounds());
  return bounds;
}

void BoundUtil::DrawBounds(const Bounds& bounds, float duration) {
  // A corner's three bits choose the far side on x, y and z. This walk covers all twelve edges.
  constexpr int Walk[] = {0, 1, 3, 2, 0, 4, 5, 1, 5, 7, 3, 7, 6, 2, 6, 4};

  const Ref<SceneObject> outline = SceneObject::Create("Bounds");
  const Ref<LineRenderer> line = outline->AddComponent<LineRenderer>();
  line->color = Rgb(0x00FF00);
  for (const int corner : Walk)
    line->points.push_back(bounds.min + bounds.size() * Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
  outline->Destroy(duration);
}

}  // namespace pt
