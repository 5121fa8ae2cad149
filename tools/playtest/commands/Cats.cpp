// The commands that look at cats and send them about.

#include <fmt/format.h>

#include "cat_screens/list/CatListItem.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "cats/appearance/CatCostume.h"
#include "foundation/collections/Lists.h"
#include "platform/animation/Animator.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

// Lets a playtest script list the island's cats, bring, invite and send them, and check or wait on
// what they do. The commands that need a cat already present pass their first argument to FindCat,
// which searches the CatManager's list, and then act on that cat directly. A failed check throws a
// runtime_error whose text says what was found instead. The two waiting commands hand a condition
// to Playtest::WaitUntil, while the rest act once and return. The nicknames at the end work the
// other way round, from a scene object to the name that a script uses for it.
void PrintCats(Playtest&, const ScriptLine&) {
  // With no manager the command prints nothing and ends without an error.
  const Ref<CatManager> manager = CatManager::Find();
  if (!manager) return;
  for (const Ref<Cat>& cat : manager->cats) {
    const Vec3 at = cat->transform().position();
    // Doubled braces are fmt's way to print a single one. The key has no quotes in the format
    // because Dump writes it as a JSON string, with its own quotes and escapes.
    fmt::print(R"({{"key":{},"position":[{:.2f},{:.2f},{:.2f}],"action":"{}","animation":"{}"}})"
               "\n",
               Json(cat->data->key).Dump(), at.x, at.y, at.z, EnumName(cat->ai->currentAction),
               cat->animator->animator->stateName());
  }
}

const Command printCats("print cats", "", "one line for each cat on the island", PrintCats);

// Gives back a reference and throws when no cat matches, so callers can go straight on to the
// cat's members without a check.
Cat& FindCat(const std::string& key) {
  const Ref<Cat> cat =
      FindFirst(CatManager::Instance()->cats, [&](const Cat& each) { return each.data->key == key; });
  if (!cat) throw std::runtime_error("there is no cat " + key);
  return *cat;
}

const Command visit("cat visit", "KEY", "brings a visitor of that kind by boat",
                    [](Playtest&, const ScriptLine& line) {
                      // The data is made new from the key alone and FindCat is not asked, since
                      // the visitor need not be on the island yet.
                      CatManager::Instance()->SpawnBoatCat(std::make_shared<CatData>(line.arguments[0]), "",
                                                           true);
                    });

const Command invite("cat invite", "KEY", "lets the visitor move in, whatever it asks for",
                     [](Playtest&, const ScriptLine& line) {
                       // Passes the data that the visitor already carries, not a new CatData, so
                       // the cat has to be on the island first, for instance through "cat visit".
                       CatManager::Instance()->InviteCat(FindCat(line.arguments[0]).data);
                     });

const Command leave("cat leave", "KEY", "sends the visitor home",
                    [](Playtest&, const ScriptLine& line) { FindCat(line.arguments[0]).ExitIsland(); });

const Command wears("cat wears", "KEY PART", "the cat on the island has that costume part on",
                    [](Playtest&, const ScriptLine& line) {
                      if (!FindCat(line.arguments[0]).catCostume->IsEquipped(line.arguments[1]))
                        throw std::runtime_error("it does not wear it");
                    });

// How an effect item has left the cat on the island.
const Command looks("cat looks", "KEY giant|transparent|ghost|plain", "the cat shows that effect, or none",
                    [](Playtest&, const ScriptLine& line) {
                      const Cat& cat = FindCat(line.arguments[0]);
                      // The order decides when more than one flag is set: a cat both giant and
                      // ghost counts as "giant", so asking for "ghost" fails. "plain" needs all
                      // three flags off.
                      const std::string shown = cat.isGiant         ? "giant"
                                                : cat.isTransparent ? "transparent"
                                                : cat.isGhost       ? "ghost"
                                                                    : "plain";
                      if (shown != line.arguments[1]) throw std::runtime_error("it looks " + shown);
                    });

const Command use("cat use", "KEY FACILITY", "sends the cat to that facility",
                  [](Playtest&, const ScriptLine& line) {
                    // Returns without waiting for the cat to arrive; a script that depends on it
                    // follows up with "cat doing" or "cat until".
                    FindCat(line.arguments[0]).StartFacility_test(line.arguments[1]);
                  });

const Command follow("cat follow", "KEY", "puts the camera on the cat",
                     [](Playtest&, const ScriptLine& line) {
                       CameraController::Instance()->SetFocusTarget(
                           FindCat(line.arguments[0]).spineTransform);
                     });

const Command until("cat until", "KEY ANIMATION [SECONDS]",
                    "waits until the cat's animation has that in its name (60 s at most)",
                    [](Playtest& playtest, const ScriptLine& line) {
                      // Looked up once, before the wait, so an unknown key fails at once and not
                      // after the full time.
                      const Ref<Animator> animator = FindCat(line.arguments[0]).animator->animator;
                      const auto plays = [&] {
                        // A part of the name is enough: "sit" is met by a state called "sit_down".
                        // The state is read afresh at each check.
                        return Strings::Contains(animator->stateName(), line.arguments[1]);
                      };
                      if (!playtest.WaitUntil(line.Seconds(2, 60), plays))
                        throw std::runtime_error("it never did");
                    });

const Command doing("cat doing", "KEY ACTION [SECONDS]",
                    "waits until the cat is at that action (60 s at most)",
                    [](Playtest& playtest, const ScriptLine& line) {
                      const Ref<CatAI> ai = FindCat(line.arguments[0]).ai;
                      // Unlike "cat until", this compares the whole name of the action, so a part
                      // of it never matches.
                      const auto doing = [&] { return EnumName(ai->currentAction) == line.arguments[1]; };
                      if (!playtest.WaitUntil(line.Seconds(2, 60), doing))
                        throw std::runtime_error("it was still " + std::string(EnumName(ai->currentAction)));
                    });

// An object that is no cat, or a cat whose data is not set, gets the empty string; data is tested
// before its key is read.
const Nickname catKey([](const SceneObject& object) {
  const Ref<Cat> cat = object.GetComponent<Cat>();
  return cat && cat->data ? cat->data->key : std::string();
});

// A list's cell answers to "cell:" and its cat's key.
const Nickname cellKey([](const SceneObject& object) {
  // The prefix keeps a cell apart from the cat itself, which answers to the bare key: "momo" is
  // the cat, "cell:momo" its cell.
  const Ref<CatListItem> cell = object.GetComponent<CatListItem>();
  return cell && cell->Data ? "cell:" + cell->Data->key : std::string();
});

}  // namespace
}  // namespace pt
