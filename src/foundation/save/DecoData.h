#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/DecoItem.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace pt {

class ActionDecoItem;
class SaveData;
class SceneObject;

// One placed decoration. Skies and land materials have no place and no object.
struct InstalledDecoData {
  std::string name;
  float x = 0;
  float y = 0;  // The floor under it; it stands addY above that.
  float z = 0;
  float addY = 0;
  float rotY = 0;        // Degrees, on top of the template's own rotation.
  int islandIndex = -1;  // The island that a built-in decoration came with.
  int defaultDecoIndex = -1;
  Quat islandDecoRot{1, 0, 0, 0};

  RECORD_FIELDS(name, x, y, z, addY, rotY, islandIndex, defaultDecoIndex, islandDecoRot);

  Ref<SceneObject> obj;

  // Null when the catalogue does not offer it.
  DecoItem* decoItem() const;

 private:
  mutable DecoItem* cachedItem = nullptr;
};

// The copies of one decoration that are not placed.
struct InventoryDecoData {
  std::string name;
  int count = 0;
  int islandIndex = -1;
  int defaultDecoIndex = -1;

  RECORD_FIELDS(name, count, islandIndex, defaultDecoIndex);
};

// The player's decorations, placed and stored. Unless it says otherwise, an operation that changes them
// writes the save.
class DecoData {
 public:
  using Entry = std::shared_ptr<InstalledDecoData>;
  using Stack = std::shared_ptr<InventoryDecoData>;

  static constexpr char DefaultDecoSetName[] = "defaultDeco";
  static constexpr int IslandCount = 5;

  // For each island, whether its built-in decorations have been taken into the save.
  std::vector<bool> havingDefaultDecos = std::vector<bool>(IslandCount);
  std::vector<Entry> installedDecos;
  std::vector<Stack> inventoryDecos;

  RECORD_FIELDS(havingDefaultDecos, installedDecos, inventoryDecos);

  // The flags, padded to every island.
  std::vector<bool>& HavingDefaultDecos();
  Stack FindStack(std::string_view name) const;
  // Placed and stored together.
  int GetTotalCount(const DecoItem& decoItem) const;
  int GetCurrentDecoCost() const;

  // Null when the player already has the maximum. Below it, the whole amount is added.
  Stack AddDecoToInven(const DecoItem& decoItem, int amount, bool forceToSave);
  // Places a copy from the inventory; false when there is none.
  bool AddInstalledItem(const DecoItem& decoItem, Ref<SceneObject> installedObj, float baseY, float addY,
                        float rotY);
  void ModifyInstalledItem(InstalledDecoData& entry, Ref<SceneObject> installedObj, float baseY, float addY,
                           float rotY);
  // Taking down leaves the scene object to the caller.
  void MoveDecoMapToInven(Entry entry);
  void MoveDecoMapToInvenByType(DecoItemType type);
  void MoveDecoMapToInvenByMaterial(int materialIndex);
  void AddDefaultDecos(const std::vector<Entry>& entries);
  // Takes built-in copies out of the inventory, without writing the save.
  void RemoveDefaultDecos(std::string_view name, int count);

  // A set's progress. A recipe counts for every set whose name it contains.
  static int GetOwnedRecipeNumber(const SaveData& save, std::string_view setName);
  static int GetTotalRecipeNumber(const std::string& setName);
  // A random decoration of the shown island that a cat can use, or none.
  static Ref<ActionDecoItem> GetActionDeco();

 private:
  Stack AddToStack(const std::string& name, int amount);
  void TakeDown(const Entry& entry);
};

}  // namespace pt
