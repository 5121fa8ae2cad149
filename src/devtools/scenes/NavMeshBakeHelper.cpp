/*
 * Walks the descendants of the helper's object and changes them in place: layers set, not-walkable
 * areas added or removed, renderers switched. The steps share nothing but the model and the
 * surface that InitSurface takes. Both cutting steps go through AddNotWalkableArea, whose area
 * name is what Clear later looks for.
 */
#include "devtools/scenes/NavMeshBakeHelper.h"

#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(NavMeshBakeHelper);

// An island model keeps its ground area on the ground's own mesh, beneath the model's root.
void NavMeshBakeHelper::InitSurface() {
  surface = GetComponent<NavArea>();
  for (const Ref<SceneObject>& each : object().Descendants()) {
    if (surface) return;
    // Skipping not-walkable areas keeps a cut made by an earlier step from being taken for the
    // ground.
    if (const Ref<NavArea> area = each->GetComponent<NavArea>(); area && area->area != NotWalkableArea)
      surface = area;
  }
}

void NavMeshBakeHelper::ChangeLayerPrefixed() {
  for (const Ref<SceneObject>& each : object().Descendants()) {
    const std::string& name = each->name();
    // The marker may stand anywhere in the name. The obstacle marker is tested first, so a name
    // holding both, such as "[m][o]rock", is cut out as well as moved to the map layer.
    if (name.find(prefixObstacle) != std::string::npos) {
      AddNotWalkableArea(*each);
      each->SetLayer(LayerMap());
    } else if (name.find(prefixMap) != std::string::npos) {
      each->SetLayer(LayerMap());
    }
  }
}

void NavMeshBakeHelper::AddNotWalkableArea(SceneObject& target) {
  // Running a cutting step again therefore adds no second area.
  if (target.GetComponent<NavArea>()) return;
  target.AddComponent<NavArea>()->area = NotWalkableArea;
}

void NavMeshBakeHelper::ChangeLayerObstacle() {
  std::vector<Ref<SceneObject>> obstacles;
  for (const Ref<SceneObject>& each : object().Descendants())
    if (each->name() == "obstacle") obstacles.push_back(each);
  for (const Ref<SceneObject>& obstacle : obstacles) {
    for (const Ref<SceneObject>& each : obstacle->Descendants()) {
      Log::Warning("o: " + each->name());
      each->SetLayer(LayerMap());
      AddNotWalkableArea(*each);
    }
  }
}

void NavMeshBakeHelper::Clear() {
  for (const Ref<SceneObject>& each : object().Descendants())
    if (const Ref<NavArea> area = each->GetComponent<NavArea>(); area && area->area == NotWalkableArea)
      area->DestroyComponent();
}

void NavMeshBakeHelper::ShowRenderMeshes(bool visible) {
  for (const Ref<SceneObject>& each : object().Descendants()) {
    if (each->name().find(prefixMap) == std::string::npos) continue;
    each->SetLayer(LayerMap());
    if (const Ref<MeshRenderer> renderer = each->GetComponent<MeshRenderer>()) renderer->SetEnabled(visible);
  }
}

}  // namespace pt
