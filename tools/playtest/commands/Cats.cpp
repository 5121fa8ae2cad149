// The commands that look at cats and send them about.

#include <fmt/format.h>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/base/Json.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

void PrintCats(Playtest&, const ScriptLine&) {
  const Ref<CatManager> manager = CatManager::Find();
  if (!manager) return;
  for (const Ref<Cat>& cat : manager->cats) {
    const Vec3 at = cat->transform().position();
    fmt::print(R"({{"key":{},"position":[{:.2f},{:.2f},{:.2f}],"action":"{}","animation":"{}"}})"
               "\n",
               Json(cat->data->key).Dump(), at.x, at.y, at.z, EnumName(cat->ai->currentAction),
               cat->animator->animator->stateName());
  }
}

const Command printCats("print cats", "", "one line for each cat on the island", PrintCats);

const Nickname catKey([](const SceneObject& object) {
  const Ref<Cat> cat = object.GetComponent<Cat>();
  return cat && cat->data ? cat->data->key : std::string();
});

}  // namespace
}  // namespace pt
