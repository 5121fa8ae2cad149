#pragma once

#include "foundation/save/DecoData.h"

namespace pt {

// The decorations that an island comes with, as entries for the save. The island's model only marks their
// places.
struct DefaultDecoInfo {
  std::vector<DecoData::Entry> installedDecos;

  DefaultDecoInfo(SceneObject& island, int islandIndex);
};

}  // namespace pt
