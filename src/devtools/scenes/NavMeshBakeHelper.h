#pragma once

// Readies an island model before its navigation mesh is built. Objects named with "[m]" are map meshes, on
// the layer "Map"; objects named with "[o]", and everything under an object named "obstacle", also cut the
// ground out of the mesh, as a "Not Walkable" area. Ground areas of the model's own are not touched: only the
// not-walkable areas count as its own, and only those are cleared.

#include <string>

#include "platform/navigation/NavArea.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace pt {

class NavMeshBakeHelper : public Component {
 public:
  std::string prefixMap = "[m]";
  std::string prefixObstacle = "[o]";
  std::string layerNameDefault = "Default";
  std::string layerNameMap = "Map";
  // The model's own ground, which the mesh is built from: the area on the helper's object, or else the first
  // ground area beneath it.
  Ref<NavArea> surface;

  Layer LayerDefault() const { return Layer::Named(layerNameDefault); }
  Layer LayerMap() const { return Layer::Named(layerNameMap); }
  static constexpr const char* NotWalkableArea = "Not Walkable";

  void InitSurface();
  void ChangeLayerPrefixed();
  // Leaves an object that already has an area of its own as it is.
  void AddNotWalkableArea(SceneObject& target);
  void ChangeLayerObstacle();
  void Clear();
  void ShowRenderMeshes(bool visible);
};

}  // namespace pt
