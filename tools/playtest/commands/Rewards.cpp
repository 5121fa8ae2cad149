// The commands that hand things to the player and open the reward screen.

#include "cats/CatManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Strings.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Each command is a static object whose lambda gets the script line's arguments. The first changes
// the inventory directly; the others gather a reward and hand it to PopupManager, and a key or
// decoration that is not found throws before a popup opens.
const Command give("give", "ITEM COUNT", "adds that many to the inventory",
                   [](Playtest&, const ScriptLine& line) {
                     PlayData::AddInvenItem(line.arguments[0], Strings::ParseInt(line.arguments[1]));
                   });

const Command box("reward box", "KEY [COUNT]",
                  "shows that row of the reward table; with a count, as lucky boxes",
                  [](Playtest&, const ScriptLine& line) {
                    // The mere presence of a second argument chooses lucky boxes: "KEY" shows one
                    // plain reward, "KEY 1" one lucky box and "KEY 3" three of the same row.
                    const bool isGacha = line.arguments.size() > 1;
                    std::vector<PopupManager::RewardRef> rewards(
                        isGacha ? Strings::ParseInt(line.arguments[1]) : 1);
                    for (auto& reward : rewards) reward = RewardBoxData::Find(line.arguments[0]);
                    // Every slot was filled from the same key, so testing the first covers them
                    // all. With a count of 0 the vector is empty, and at() throws where [] would
                    // read past the end.
                    if (!rewards.at(0)) throw std::runtime_error("there is no such reward");
                    PopupManager::Instance()->ShowRewards(rewards, {}, true, isGacha);
                  });

const Command recipe("reward recipe", "DECORATION", "shows that decoration's recipe",
                     [](Playtest&, const ScriptLine& line) {
                       const DecoItem* deco = GameData::FindDecoItem(line.arguments[0]);
                       if (!deco) throw std::runtime_error("there is no such decoration");
                       PopupManager::Instance()->ShowRewards(*deco, 1, true);
                     });

const Command pose("reward pose", "", "shows a pose", [](Playtest&, const ScriptLine&) {
  PopupManager::Instance()->ShowRewards(PoseData{.anim = CatManager::AllPoses().at(0)});
});

}  // namespace
}  // namespace pt
