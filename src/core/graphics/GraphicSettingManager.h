#pragma once

// Applies one of the four graphics levels: the size that the world is drawn at, the renderer's preset, the
// vignette and the scenery that slow devices do without.

#include <vector>

#include "foundation/save/GraphicSetting.h"
#include "foundation/singletons/PersistentSingleton.h"

namespace pt {

class GraphicSettingManager : public PersistentSingleton<GraphicSettingManager> {
 public:
  // Finer screens than this are drawn as if they were not, except at the highest level.
  static constexpr float targetDPI = 320;

  // Finds the optional scenery of the scene, and applies the save's level.
  void Init();
  // Leaves the save alone.
  void ChangeGraphicSetting(GraphicSetting level);
  void ShowObjects(GraphicSetting level);

  static float RenderScaleFor(GraphicSetting level, float screenDPI);

 private:
  std::vector<Ref<SceneObject>> lowQualityObjects;
  std::vector<Ref<SceneObject>> highQualityObjects;
};

}  // namespace pt
