// Names for costume cells in scripts.

#include "cat_screens/costumes/CostumeItem.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

// A costume cell answers to "costume:" and its part's key.
const Nickname costumeKey([](const SceneObject& object) {
  const Ref<CostumeItem> cell = object.GetComponent<CostumeItem>();
  return cell && cell->Data ? "costume:" + cell->Data->name : std::string();
});

}  // namespace
}  // namespace pt
