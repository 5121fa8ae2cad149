/*
 * Turns the children of an island's "defaultDecos" node into save entries, matching each child's
 * name to a decoration in the catalogue.
 */
#include "world/environment/DefaultDecoInfo.h"

#include "foundation/catalogue/GameData.h"
#include "platform/scene/SceneObject.h"

namespace pt {

DefaultDecoInfo::DefaultDecoInfo(SceneObject& island, int islandIndex) {
  const Ref<SceneObject> defaultDecos = island.FindNearest("defaultDecos");
  // An island without that node leaves the list empty.
  if (!defaultDecos) return;
  for (const Ref<SceneObject>& marker : defaultDecos->children()) {
    const DecoItem* item = GameData::FindDecoItemByTemplateName(marker->name());
    // A marker with a name unknown to the catalogue is skipped.
    if (!item) continue;
    const auto entry = installedDecos.emplace_back(std::make_shared<InstalledDecoData>());
    const Vec3 place = marker->position();
    entry->name = item->name;
    entry->x = place.x;
    entry->y = place.y;
    entry->z = place.z;
    entry->islandDecoRot = marker->rotation();
    entry->islandIndex = islandIndex;
  }
}

}  // namespace pt
