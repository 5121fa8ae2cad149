#include "world/environment/Markers.h"

#include "platform/base/Assets.h"
#include "platform/base/Format.h"

namespace pt {

Ref<SceneObject> FindMarker(std::string_view name) {
  const Ref<SceneObject> markers = SceneObject::FindInScene("markers");
  const Ref<SceneObject> marker = markers ? markers->FindNearest(name) : nullptr;
  if (!marker) throw DamagedAsset(Format("the island has no marker \"{0}\"", name));
  return marker;
}

}  // namespace pt
