/*
 * Builds the island's look from the saved decorations. InitBySceneLoad first settles which
 * islands' default decorations go into the save, then walks the installed entries: skies go to
 * ChangeSky, ordinary decorations become objects, and land materials are only noted, so that
 * ChangeLandMat paints once at the end. The sky has two pieces of state, the chosen decoration and
 * the object on show, and these can differ while an event's sky is up. ShowSky and SetDefaultSky
 * swap the dome and then call SetSkyObject for the ambient light, the water and the lens flare.
 */
#include "world/environment/EnvironmentManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Assets.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sea.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "world/decorations/DecoCollider.h"
#include "world/environment/DecoSkyInfo.h"
#include "world/environment/DefaultDecoInfo.h"

namespace pt {
namespace {

constexpr int LandSlots = 4;
using LandMaterials = std::array<MaterialPtr, LandSlots>;
// For each material slot of a piece of land, the entry of LandMaterials that it takes.
using SlotOrder = std::array<int, LandSlots>;

// The position in this list is the island's index, which the save entries' islandIndex uses too.
constexpr const char* islandNames[EnvironmentManager::IslandCount] = {
    "pebblemere01", "pebblemere02(Clone)", "pebblemere03(Clone)", "pebblemere04(Clone)",
    "pebblemere05(Clone)"};
constexpr const char* defaultLandMaterials[LandSlots] = {
    "Deco/prefab/[defaultDeco2]plate_grass", "Deco/prefab/[defaultDeco2]plate_road",
    "Deco/prefab/[defaultDeco2]plate_sand", "Deco/prefab/[defaultDeco2]plate_rock"};
// Indexes into LandMaterials, whose order is grass, road, sand, rock. The fourth row, {1, 2, 3,
// 1}, puts road in slots 0 and 3, sand in slot 1 and rock in slot 2.
constexpr SlotOrder defaultLandMaterialIndex[EnvironmentManager::IslandCount] = {
    {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {1, 2, 3, 1}, {2, 0, 1, 0}};
constexpr SlotOrder nailShopIndex = {1, 2, 0, 0};

void FindRecursive(const SceneObject& parent, std::string_view name, std::vector<Ref<SceneObject>>& found) {
  for (const Ref<SceneObject>& child : parent.children()) {
    // Only this call returns. The callers further up go on with their remaining children, so one
    // search can collect matches from several branches.
    if (child->name() == name) return found.push_back(child);
    FindRecursive(*child, name, found);
  }
}

// Null when the model that carries it is missing or damaged; the land then keeps the look it has, and the
// player hears of the damaged files once.
MaterialPtr LoadLandMaterial(const std::string& path) {
  try {
    // A null result is turned into the exception that a damaged file raises, so both failures end
    // in the one handler below.
    if (MaterialPtr material = Material::Load(path)) return material;
    throw DamagedAsset("There is no material " + path);
  } catch (const DamagedAsset& error) {
    Log::Exception("painting the land", error);
    return nullptr;
  }
}

// Starts from the four defaults and lets installed material decorations replace them in the order
// of the save, so the last one for an index wins. A replacement that fails to load leaves the
// material that was there before it.
LandMaterials InstalledLandMaterials() {
  LandMaterials materials;
  std::ranges::transform(defaultLandMaterials, materials.begin(), LoadLandMaterial);
  for (const DecoData::Entry& entry : PlayData::Data().DecoData().installedDecos) {
    const DecoItem* item = entry->decoItem();
    if (!item || item->type != DecoItemType::material) continue;
    if (MaterialPtr material = LoadLandMaterial(item->MaterialPath()))
      materials.at(item->materialIndex) = material;
  }
  return materials;
}

void Paint(const SceneObject& land, const LandMaterials& materials, const SlotOrder& order) {
  const Ref<MeshRenderer> renderer = land.RequireComponent<MeshRenderer>();
  // A renderer with fewer than four materials is painted as far as it goes; slots beyond the
  // fourth are left alone.
  for (int slot = 0; slot < std::min(LandSlots, renderer->materialCount()); ++slot) {
    if (materials[order[slot]]) renderer->SetSharedMaterial(slot, materials[order[slot]]);
  }
}

}  // namespace

REGISTER_COMPONENT(EnvironmentManager);

void EnvironmentManager::InitBySceneLoad(bool forceToAdd) {
  // Comes before the loop, so that the default decorations are in the save by the time the
  // installed entries are walked.
  ApplyIslandDeco(forceToAdd);
  const Ref<SceneObject> parent = SceneObject::FindInScene("Deco");
  bool hasLandMaterial = false;
  for (const DecoData::Entry& entry : PlayData::Data().DecoData().installedDecos) {
    const DecoItem* item = entry->decoItem();
    // An entry that the catalogue does not know is skipped but stays in the save.
    if (!item) {
      Log::WarningOnce("Couldn't find deco " + entry->name);
    } else if (item->type == DecoItemType::sky) {
      ChangeSky(item);
    } else if (item->type == DecoItemType::material) {
      hasLandMaterial = true;
    } else {
      BuildDecoration(*entry, *item, parent);
    }
  }
  if (hasLandMaterial) ChangeLandMat();
}

void EnvironmentManager::BuildDecoration(InstalledDecoData& entry, const DecoItem& item,
                                         Ref<SceneObject> parent) {
  entry.obj = DecoCollider::CreateDecoration(item, parent);
  if (!entry.obj) return;
  entry.obj->SetPosition({entry.x, entry.y + entry.addY, entry.z});
  // The saved turn stands on the left of the product, so it is about the world's vertical axis and
  // comes on top of the rotation that the object was created with.
  entry.obj->SetRotation(AngleAxis(entry.rotY, WorldUp) * entry.obj->rotation());
}

void EnvironmentManager::ApplyIslandDeco(bool forceToAdd) {
  DecoData& decorations = PlayData::Data().DecoData();
  std::vector<bool>& taken = decorations.HavingDefaultDecos();
  // Forcing clears the flags only. The two passes below set them again for islands that still have
  // a decoration in the inventory or in place.
  if (forceToAdd) taken.assign(taken.size(), false);

  // The save may be a friend's, so its indexes can be anything.
  const auto markTaken = [&taken](int island) {
    if (island >= 0 && island < std::ssize(taken)) taken[island] = true;
  };
  for (const DecoData::Stack& stack : decorations.inventoryDecos) markTaken(stack->islandIndex);
  for (const DecoData::Entry& entry : decorations.installedDecos) markTaken(entry->islandIndex);

  const Islands islands = GetIslands();
  for (int island = 0; island < IslandCount; ++island) {
    // An island that is not in the scene stays untaken, so a later load can still add its
    // decorations.
    if (taken[island] || !islands[island]) continue;
    taken[island] = true;
    decorations.AddDefaultDecos(DefaultDecoInfo(*islands[island], island).installedDecos);
  }
}

void EnvironmentManager::RemoveDefaultDecos() {
  const Islands islands = GetIslands();
  std::map<std::string, int> counts;
  // Stops after the player's current island: with index 2, islands 0 to 2 are counted.
  for (int island = 0; island < IslandCount && island <= PlayData::MyData().CurrentIslandIndex(); ++island) {
    if (!islands[island]) {
      Log::Error("deco in defaultDecoInfos is null!");
      continue;
    }
    const DefaultDecoInfo info(*islands[island], island);
    // Totals are gathered over the islands first, so each name is removed in one call: three
    // markers on one island and two on another ask for 5.
    for (const DecoData::Entry& entry : info.installedDecos) ++counts[entry->name];
  }
  for (const auto& [name, count] : counts) PlayData::Data().DecoData().RemoveDefaultDecos(name, count);
}

void EnvironmentManager::ChangeLandMat() {
  const LandMaterials materials = InstalledLandMaterials();
  const int islandLimit = std::min(IslandCount, GameData::Instance().LastIslandIndex());
  int island = 0;
  for (const Ref<SceneObject>& site : FindObjectByName("defaultSite")) {
    if (island >= islandLimit) {
      Log::Error("islandIndex is not valid, check island prefab's defaultSite!");
      break;
    }
    // The row is chosen by how many sites came before, not by the island that a site lies on. The
    // two agree as long as each earlier island has exactly one "defaultSite".
    Paint(*site, materials, defaultLandMaterialIndex[island++]);
  }
  for (const Ref<SceneObject>& site : FindObjectByName("00_defaultSite")) {
    // The search also finds inactive objects, so they are filtered out here.
    if (site->activeInHierarchy()) Paint(*site, materials, nailShopIndex);
  }
}

void EnvironmentManager::ChangeSky(const DecoItem* decoSky) {
  // Must be worked out before decoSky_ is overwritten. Skies are compared by name, not by pointer.
  const bool takenDown = decoSky && decoSky_ && decoSky->name == decoSky_->name;
  decoSky_ = takenDown ? nullptr : decoSky;
  if (halloweenSky) return;
  if (decoSky_) return ShowSky(decoSky_->TemplatePath());

  DestroyCurrentSky();
  // Taking a sky down also brings back the default light and water. ChangeSky(nullptr) only shows
  // the default dome again, which is why RevertSkyBox calls SetDefaultSky itself.
  takenDown ? SetDefaultSky() : defaultSky.SetActive(true);
}

void EnvironmentManager::ApplySkyBox(std::string_view skyTemplate, const Action<>& onEnd) {
  // decoSky_ is left as it is, so RevertSkyBox still knows which sky to bring back.
  ShowSky(skyTemplate);
  onEnd();
}

void EnvironmentManager::RevertSkyBox(const Action<>& onEnd) {
  // The event's flag keeps the player's sky choices from replacing the event's sky, not the revert itself.
  const bool eventSky = std::exchange(halloweenSky, false);
  // Kept here because ChangeSky(nullptr) clears decoSky_. Without that clearing, choosing the same
  // sky again below would count as taking it down.
  const DecoItem* installed = decoSky_;
  ChangeSky(nullptr);
  SetDefaultSky();
  if (installed) ChangeSky(installed);
  halloweenSky = eventSky;
  onEnd();
}

void EnvironmentManager::ShowSky(std::string_view skyTemplate) {
  DestroyCurrentSky();
  defaultSky.SetActive(false);
  currentSky = Templates::Instantiate(skyTemplate);
  currentSky->SetPosition(defaultSky->position());
  // The template path doubles as the key into the sky table, so a sky that is missing there is
  // shown with the default sky's light and water.
  SetSkyObject(skyTemplate);
}

void EnvironmentManager::DestroyCurrentSky() {
  if (!currentSky) return;
  // Hidden first, or two domes would be drawn in this frame.
  currentSky->SetActive(false);
  // currentSky is emptied as the object is destroyed, so a second call returns at the check above.
  std::exchange(currentSky, nullptr)->Destroy();
}

void EnvironmentManager::SetDefaultSky() {
  defaultSky.SetActive(true);
  SetSkyObject(DecoSkyInfo::DefaultSky);
}

void EnvironmentManager::SetSkyObject(std::string_view skyTemplate) {
  const DecoSkyInfo info = DecoSkyInfo::Of(skyTemplate);
  Lighting& light = Lighting::Current();
  light.ambientSky = info.ambientSkyColor;
  light.ambientEquator = info.ambientEquatorColor;
  light.ambientGround = info.ambientGroundColor;
  waterScript->SetMaterial(Material::Load(info.waterMaterial));
  lensFlare.SetActive(info.lensFlare);
}

EnvironmentManager::Islands EnvironmentManager::GetIslands() {
  Islands islands;
  // A missing island leaves its slot empty instead of moving the later ones up, so a slot's
  // position stays the island's index.
  std::ranges::transform(islandNames, islands.begin(), SceneObject::FindInScene);
  return islands;
}

std::vector<Ref<SceneObject>> EnvironmentManager::FindObjectByName(Ref<SceneObject> parent,
                                                                   std::string_view name) {
  std::vector<Ref<SceneObject>> found;
  // Without a parent the result is an empty list, not an error.
  if (parent) FindRecursive(*parent, name, found);
  return found;
}

std::vector<Ref<SceneObject>> EnvironmentManager::FindObjectByName(std::string_view name) {
  std::vector<Ref<SceneObject>> found;
  for (const Ref<SceneObject>& island : GetIslands()) {
    if (island) FindRecursive(*island, name, found);
  }
  return found;
}

}  // namespace pt
