/*
 * Looks up named places under the scene's "markers" node and throws when one is missing, so
 * callers need no null check.
 */
#include "world/environment/Markers.h"

#include <algorithm>

#include "platform/base/Assets.h"
#include "platform/base/Format.h"

namespace pt {

Ref<SceneObject> FindMarker(std::string_view name) {
  const Ref<SceneObject> markers = SceneObject::FindInScene("markers");
  const Ref<SceneObject> marker = markers ? markers->FindNearest(name) : nullptr;
  if (!marker) throw DamagedAsset(Format("the island has no marker \"{0}\"", name));
  return marker;
}

Ref<SceneObject> FindIslandMarker(std::string_view name, int islandIndex) {
  const Ref<SceneObject> places = FindMarker(name);
  if (places->childCount() == 0)
    throw DamagedAsset(Format("the island's marker \"{0}\" lists no island", name));
  // With three entries, index 5 gives entry 2 and index -1 gives entry 0. The check above keeps
  // the upper bound from falling below zero.
  return places->child(std::clamp(islandIndex, 0, places->childCount() - 1));
}

}  // namespace pt
