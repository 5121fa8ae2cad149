/*
 * Moves decorations between the placed list and the inventory, where copies of one name share a
 * stack. Placing takes a copy off its stack and taking down puts one back, through the private
 * TakeDown, so the total owned stays the same. Stacks that reach zero are removed, so finding a
 * stack means that a copy is at hand. The bulk operations pick their entries with Select and write
 * the save once at the end.
 */
#include "foundation/save/DecoData.h"

#include <algorithm>

#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/random/RandomExtensions.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"

namespace pt {

namespace {

// Only x and z come from the scene object; the height is stored as given, split into floor and
// offset. Without an object, x and z become 0.
void SetPlace(InstalledDecoData& entry, Ref<SceneObject> object, float baseY, float addY, float rotY) {
  const Vec3 position = object ? object->position() : Vec3(0);
  entry.x = position.x;
  entry.y = baseY;
  entry.z = position.z;
  entry.addY = addY;
  entry.rotY = rotY;
}

// The entries whose decoration is in the catalogue and meets the condition.
template <class Condition>
std::vector<DecoData::Entry> Select(std::vector<DecoData::Entry> entries, Condition condition) {
  // The list is a copy, so callers can take entries out of installedDecos while they walk the
  // result. Entries unknown to the catalogue are dropped here, and therefore stay placed when a
  // whole type or material is taken down.
  std::erase_if(entries,
                [&](const auto& entry) { return !entry->decoItem() || !condition(*entry->decoItem()); });
  return entries;
}

}  // namespace

DecoItem* InstalledDecoData::decoItem() const {
  // Only a hit is remembered; an unknown name is looked up again at each call. Once found, the
  // item stays even if `name` changes.
  if (!cachedItem) cachedItem = GameData::FindDecoItem(name);
  return cachedItem;
}

std::vector<bool>& DecoData::HavingDefaultDecos() {
  // A loaded save may hold fewer flags than there are islands. The added ones are false, and a
  // longer list is left as it is.
  if (std::ssize(havingDefaultDecos) < IslandCount) havingDefaultDecos.resize(IslandCount);
  return havingDefaultDecos;
}

DecoData::Stack DecoData::FindStack(std::string_view name) const {
  return FindFirst(inventoryDecos, [name](const InventoryDecoData& stack) { return stack.name == name; });
}

int DecoData::GetTotalCount(const DecoItem& decoItem) const {
  std::int64_t count =
      std::ranges::count_if(installedDecos, [&](const Entry& entry) { return entry->name == decoItem.name; });
  for (const Stack& stack : inventoryDecos) {
    if (stack->name == decoItem.name) count += stack->count;
  }
  return ClampToInt(count);
}

int DecoData::GetCurrentDecoCost() const {
  int cost = 0;
  for (const Entry& entry : installedDecos) {
    // Stored copies cost nothing, nor do placed ones that the catalogue lacks.
    if (const DecoItem* item = entry->decoItem()) cost += item->cost;
  }
  return cost;
}

DecoData::Stack DecoData::AddToStack(const std::string& name, int amount) {
  Stack stack = FindStack(name);
  if (!stack)
    stack = inventoryDecos.emplace_back(std::make_shared<InventoryDecoData>(InventoryDecoData{name}));
  AddTo(stack->count, amount);
  return stack;
}

DecoData::Stack DecoData::AddDecoToInven(const DecoItem& decoItem, int amount, bool forceToSave) {
  // The maximum is held against what is owned before the call. A refusal changes nothing and
  // writes nothing, even with forceToSave.
  if (GetTotalCount(decoItem) >= decoItem.maxCount) return nullptr;
  const Stack stack = AddToStack(decoItem.name, amount);
  if (forceToSave) PlayData::SaveToDisk();
  return stack;
}

bool DecoData::AddInstalledItem(const DecoItem& decoItem, Ref<SceneObject> installedObj, float baseY,
                                float addY, float rotY) {
  const Stack stack = FindStack(decoItem.name);
  if (!stack) return false;

  // The new entry keeps islandIndex at -1, so a built-in decoration that was stored and placed
  // again no longer counts as built-in, and taking it down sets no island flag.
  InstalledDecoData& entry = *installedDecos.emplace_back(std::make_shared<InstalledDecoData>());
  entry.name = decoItem.name;
  entry.obj = installedObj;
  SetPlace(entry, installedObj, baseY, addY, rotY);

  AddTo(stack->count, -1);
  if (stack->count <= 0) std::erase(inventoryDecos, stack);
  PlayData::SaveToDisk();
  return true;
}

void DecoData::ModifyInstalledItem(InstalledDecoData& entry, Ref<SceneObject> installedObj, float baseY,
                                   float addY, float rotY) {
  SetPlace(entry, installedObj, baseY, addY, rotY);
  PlayData::SaveToDisk();
}

// The copy always comes back: the maximum limits only new copies, and built-in ones may exceed it.
void DecoData::TakeDown(const Entry& entry) {
  // The flag is set in the player's own data, reached through PlayData. at() throws for an island
  // beyond the list.
  if (entry->islandIndex >= 0) PlayData::Data().DecoData().HavingDefaultDecos().at(entry->islandIndex) = true;
  // An entry found in the list was owned already, so its copy returns without a check. One that
  // was not in the list is a new copy for the inventory, and none is added at the maximum. The
  // caller must pass a pointer of its own, not the element in installedDecos, since erasing shifts
  // the elements and the entry is still read afterwards.
  if (std::erase(installedDecos, entry) > 0) {
    AddToStack(entry->name, 1);
  } else if (const DecoItem* item = entry->decoItem()) {
    AddDecoToInven(*item, 1, false);
  }
}

void DecoData::MoveDecoMapToInven(Entry entry) {
  TakeDown(entry);
  PlayData::SaveToDisk();
}

void DecoData::MoveDecoMapToInvenByType(DecoItemType type) {
  for (const Entry& entry :
       Select(installedDecos, [type](const DecoItem& item) { return item.type == type; }))
    TakeDown(entry);
  // Written once after the loop, since TakeDown itself does not save.
  PlayData::SaveToDisk();
}

void DecoData::MoveDecoMapToInvenByMaterial(int materialIndex) {
  const auto usesSlot = [materialIndex](const DecoItem& item) { return item.materialIndex == materialIndex; };
  for (const Entry& entry : Select(installedDecos, usesSlot)) TakeDown(entry);
  PlayData::SaveToDisk();
}

void DecoData::AddDefaultDecos(const std::vector<Entry>& entries) {
  // The entries are shared with the caller, not copied: a later change to one shows in both
  // places.
  installedDecos.insert(installedDecos.end(), entries.begin(), entries.end());
  PlayData::SaveToDisk();
}

void DecoData::RemoveDefaultDecos(std::string_view name, int count) {
  const DecoItem* item = GameData::FindDecoItem(name);
  const Stack stack = FindStack(name);
  if (count <= 0 || !stack || !item || item->setName != DefaultDecoSetName) return;
  // Taking 5 from a stack of 3 simply removes the stack; the shortfall is not reported.
  AddTo(stack->count, -count);
  if (stack->count <= 0) std::erase(inventoryDecos, stack);
}

int DecoData::GetOwnedRecipeNumber(const SaveData& save, std::string_view setName) {
  return static_cast<int>(std::ranges::count_if(save.DecoRecipes(), [setName](const std::string& recipe) {
    return Strings::Contains(recipe, setName);
  }));
}

int DecoData::GetTotalRecipeNumber(const std::string& setName) {
  const auto* decos = GameData::Instance().DecoSetItems().Find(setName);
  return decos ? static_cast<int>(decos->size()) : 0;
}

Ref<ActionDecoItem> DecoData::GetActionDeco() {
  const auto isAction = [](const DecoItem& item) { return item.type == DecoItemType::action; };
  // An empty selection gives a null entry. There is one draw only: if the chosen decoration has no
  // scene object, the answer is null even when another has one.
  const Entry entry =
      PTUtilityExtension::RandomOrDefault(Select(PlayData::Data().DecoData().installedDecos, isAction));
  return entry && entry->obj ? GameHooks::actionDecoOf(entry->obj) : nullptr;
}

}  // namespace pt
