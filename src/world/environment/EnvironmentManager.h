#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/singletons/Singleton.h"
#include "platform/base/Action.h"

namespace pt {

class Sea;
struct DecoItem;
struct InstalledDecoData;

// Turns the saved decorations into the island that the player sees: an object for each placed one, the sky
// and the land's materials.
class EnvironmentManager : public Singleton<EnvironmentManager> {
 public:
  static constexpr int IslandCount = 5;
  // Empty where an island is not in the scene.
  using Islands = std::array<Ref<SceneObject>, IslandCount>;

  // Takes new islands' default decorations into the save (every island's, if forced) and builds all that is
  // placed.
  void InitBySceneLoad(bool forceToAdd);
  // Takes every island's default decorations out of the inventory.
  void RemoveDefaultDecos();
  // Makes a placed decoration's object under `parent`, as the island is built with it.
  static void BuildDecoration(InstalledDecoData& entry, const DecoItem& item, Ref<SceneObject> parent);

  // Choosing the installed sky again takes it down.
  void ChangeSky(const DecoItem* decoSky);
  void ChangeLandMat();

  // An event's sky, such as "Sky/starry", which stands in for the installed one until it is reverted.
  void ApplySkyBox(std::string_view skyTemplate, const Action<>& onEnd = {});
  void RevertSkyBox(const Action<>& onEnd = {});
  // While set, a sky decoration is remembered but not shown.
  void SetHalloweenSky(bool enabled) { halloweenSky = enabled; }
  bool IsHalloweenSky() const { return halloweenSky; }

  static Islands GetIslands();
  // Depth first, active or not. A match ends the search of its parent's children.
  static std::vector<Ref<SceneObject>> FindObjectByName(Ref<SceneObject> parent, std::string_view name);
  // The same over all the islands.
  static std::vector<Ref<SceneObject>> FindObjectByName(std::string_view name);

 private:
  void ApplyIslandDeco(bool forceToAdd);
  void ShowSky(std::string_view skyTemplate);
  void DestroyCurrentSky();
  void SetDefaultSky();
  void SetSkyObject(std::string_view skyTemplate);

  Bound<Sea> waterScript{this, "sea"};
  Bound<SceneObject> defaultSky{this, "defaultSky"};
  Bound<SceneObject> lensFlare{this, "lensFlare"};
  // The installed sky decoration, and the sky that is shown in place of the default one.
  const DecoItem* decoSky_ = nullptr;
  Ref<SceneObject> currentSky;
  bool halloweenSky = false;
};

}  // namespace pt
