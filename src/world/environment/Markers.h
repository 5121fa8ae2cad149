#pragma once

#include "platform/scene/SceneObject.h"

namespace pt {

// A named place of the model "Island/markers", such as "entryPoint"; a list's entries are its children.
// Throws DamagedAsset when the scene has no such place: the model is missing or damaged.
Ref<SceneObject> FindMarker(std::string_view name);
// The entry of a list of places, one for each island, that belongs to the island of that index; the last one
// for an index beyond the list.
Ref<SceneObject> FindIslandMarker(std::string_view name, int islandIndex);

}  // namespace pt
