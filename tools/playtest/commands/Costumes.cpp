// Names for costume cells in scripts.

#include "cat_screens/book/CostumeBookItem.h"
#include "cat_screens/costumes/CostumeItem.h"
#include "foundation/catalogue/GameData.h"
#include "inventory/items/InvenItemListItem.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

// A costume cell, in any list or in the book, answers to "costume:" and its part's key.
const Nickname costumeKey([](const SceneObject& object) {
  if (const Ref<CostumeItem> cell = object.GetComponent<CostumeItem>())
    return cell->Data ? "costume:" + cell->Data->name : std::string();
  const Ref<CostumeBookItem> page = object.GetComponent<CostumeBookItem>();
  return page && page->Data ? "costume:" + page->Data->name : std::string();
});

// An effect candy in a cat's panel answers to "effect:" and its item's key.
const Nickname effectKey([](const SceneObject& object) {
  const Ref<InvenItemListItem> cell = object.GetComponent<InvenItemListItem>();
  if (!cell || !cell->Data) return std::string();
  const InvenItemInfo* info = GameData::FindItem(cell->Data->key);
  return info && info->category == InvenItemCategory::CatEffect ? "effect:" + cell->Data->key : std::string();
});

}  // namespace
}  // namespace pt
