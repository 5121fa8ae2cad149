// The commands that hand out decorations, look at them and send cats to them.

#include <fmt/format.h>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "world/camera/CameraController.h"
#include "world/decorations/ActionDecoItem.h"
#include "world/decorations/DecoManager.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// Hands out decorations, turns the camera to placed ones or to facilities, and gets cats to sit on
// them. FindPlaced leads from a name through the player's saved list to the scene object, and
// CatNamed from a key to the cat's AI; both throw when there is nothing to return. "deco use"
// joins the two and waits for the result, and "deco follow" needs a cat to be using the decoration
// already, so it comes after. Both look commands share this distance.
constexpr float LookDistance = 28;

Ref<SceneObject> FindPlaced(const std::string& name) {
  // Searches the player's data and not the scene. If several entries share the name, the first in
  // the list is taken.
  const DecoData::Entry entry = FindFirst(PlayData::Data().DecoData().installedDecos,
                                          [&](const InstalledDecoData& each) { return each.name == name; });
  // An entry alone is not enough: one without a scene object counts as not on the island, so
  // callers never get null.
  if (!entry || !entry->obj) throw std::runtime_error(name + " is not on the island");
  return entry->obj;
}

const Command give("deco give", "NAME COUNT", "puts copies into the inventory",
                   [](Playtest&, const ScriptLine& line) {
                     // The cast drops any fraction, so 2.9 hands out 2.
                     DecoManager::MakeDeco(line.arguments[0], static_cast<int>(line.Number(1)));
                   });

const Command look("deco look", "NAME", "moves the top view to the placed decoration",
                   [](Playtest& playtest, const ScriptLine& line) {
                     CameraController::Instance()->MoveTo(FindPlaced(line.arguments[0]), LookDistance);
                     // Waits twice the length of the camera's move, so that the next line of the
                     // script, a tap perhaps, meets a view at rest.
                     playtest.Wait(CameraController::moveDuration * 2);
                   });

// As a player pans the island to the atelier, say, before tapping it.
const Command facilityLook("facility look", "KEY", "moves the top view to the facility",
                           [](Playtest& playtest, const ScriptLine& line) {
                             const Ref<Facility> facility =
                                 FacilityManager::Instance()->FindFacility(line.arguments[0]);
                             if (!facility) throw std::runtime_error("there is no such facility");
                             CameraController::Instance()->MoveTo(&facility->object(), LookDistance);
                             playtest.Wait(CameraController::moveDuration * 2);
                           });

// Returns the AI and not the cat, as "deco use" gives its order to the AI.
Ref<CatAI> CatNamed(const std::string& key) {
  const Ref<Cat> cat =
      FindFirst(CatManager::Instance()->cats, [&](const Cat& each) { return each.data->key == key; });
  if (!cat) throw std::runtime_error("there is no cat " + key);
  return cat->ai;
}

const Command use("deco use", "NAME [CAT]",
                  "sends that cat or the nearest idle one there, and waits until it has sat down",
                  [](Playtest& playtest, const ScriptLine& line) {
                    const Ref<SceneObject> placed = FindPlaced(line.arguments[0]);
                    const Ref<ActionDecoItem> deco = placed->GetComponentInChildren<ActionDecoItem>();
                    // When a cat has already claimed the decoration nobody else is sent, even if
                    // the script names another cat; the command then only waits for the present
                    // one to sit.
                    if (!deco->usingCatAI) {
                      // Without a CAT argument the first of the nearest idle cats goes. With no
                      // idle cat, at(0) throws and the command fails here.
                      CatAI& ai = line.arguments.size() > 1
                                      ? *CatNamed(line.arguments[1])
                                      : *CatManager::Instance()->GetNearestIdleCats(*placed).at(0)->ai;
                      ai.TakeOver(ai.UseActionDeco(deco));
                    }
                    // A claim on the decoration is not yet a seated cat, so the action is checked
                    // too. The claim is read anew each time, as it can be null while the wait goes
                    // on.
                    const auto seated = [&] {
                      return deco->usingCatAI &&
                             deco->usingCatAI->currentAction == CatAI::CatAction::usingActionDeco;
                    };
                    if (!playtest.WaitUntil(CatAI::TimeOut * 2, seated))
                      throw std::runtime_error("no cat sat down");
                  });

const Command follow("deco follow", "NAME", "puts the camera on the cat that is using the placed decoration",
                     [](Playtest&, const ScriptLine& line) {
                       const Ref<ActionDecoItem> deco =
                           FindPlaced(line.arguments[0])->GetComponentInChildren<ActionDecoItem>();
                       // Looks once and does not wait, so run "deco use" first.
                       if (!deco->usingCatAI) throw std::runtime_error("no cat is using it");
                       CameraController::Instance()->SetFocusTarget(deco->usingCatAI->cat->spineTransform);
                     });

}  // namespace
}  // namespace pt
