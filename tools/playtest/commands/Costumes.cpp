// Names for costume cells in scripts.

#include "cat_screens/book/CostumeBookItem.h"
#include "cat_screens/costumes/CostumeItem.h"
#include "cat_screens/grades/GradeInfoPopup.h"
#include "foundation/catalogue/GameData.h"
#include "inventory/items/InvenItemListItem.h"
#include "platform/ui/Image.h"
#include "playtest/Registry.h"
#include "playtest/Sight.h"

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

// A row of the friendship rewards answers to "grade:" and its grade.
const Nickname gradeRow([](const SceneObject& object) {
  const Ref<GradeInfoItem> row = object.GetComponent<GradeInfoItem>();
  return row ? "grade:" + std::to_string(row->Data) : std::string();
});

// A cat's portrait inside NAME (a cell, a screen): "dressed" when it was filmed as the cat is dressed now,
// "drawn" when it is the kind's own drawing.
void ExpectPortrait(Playtest&, const ScriptLine& line) {
  const Ref<SceneObject> found = Sight::Find(line.arguments[0]);
  if (!found) throw std::runtime_error("nothing of that name is visible");
  const std::string& wanted = line.arguments[1];
  if (wanted != "dressed" && wanted != "drawn") throw std::runtime_error("say dressed or drawn");
  // A screen names its portrait "catIcon"; a cell, which has no other picture of a cat, "icon".
  for (const char* name : {"catIcon", "icon"}) {
    for (const Ref<Image>& image : found->GetComponentsInChildren<Image>()) {
      if (image->object().name() != name) continue;
      const bool dressed = image->sprite().SourcePicture() != nullptr;
      if (dressed == (wanted == "dressed")) return;
      throw std::runtime_error("its portrait is " + std::string(dressed ? "dressed" : "drawn"));
    }
  }
  throw std::runtime_error("it shows no portrait");
}

const Command expectPortrait("expect-portrait", "NAME dressed|drawn",
                             "the cat's portrait in it shows what the cat wears, or is the kind's drawing",
                             ExpectPortrait);

}  // namespace
}  // namespace pt
