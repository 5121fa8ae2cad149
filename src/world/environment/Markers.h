#pragma once

#include "platform/scene/SceneObject.h"

namespace pt {

// A named place of the model "Island/markers", such as "entryPoint"; a list's entries are its children.
// Throws DamagedAsset when the scene has no such place: the model is missing or damaged.
Ref<SceneObject> FindMarker(std::string_view name);

}  // namespace pt
