// The commands that pass time and work the device.

#include "playtest/Playtest.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

void SwitchNetwork(Playtest& playtest, const ScriptLine& line) {
  if (line.arguments[0] != "on" && line.arguments[0] != "off")
    throw std::runtime_error("it is either on or off");
  playtest.SetNetwork(line.arguments[0] == "on");
}

const Command wait("wait", "SECONDS", "plays on",
                   [](Playtest& playtest, const ScriptLine& line) { playtest.Wait(line.Seconds(0)); });
const Command background("background", "SECONDS", "goes to the background for that long",
                         [](Playtest& playtest, const ScriptLine& line) {
                           playtest.Background(line.Seconds(0));
                         });
const Command restart(
    "restart", "[SECONDS]", "quits, stays away that long and starts again",
    [](Playtest& playtest, const ScriptLine& line) { playtest.Restart(line.Seconds(0)); },
    Command::Needs::Nothing);
const Command network("network", "on|off", "mends or cuts the line", SwitchNetwork, Command::Needs::Nothing);
const Command allowError(
    "allow-error", "TEXT", "error lines that contain TEXT no longer fail the run",
    [](Playtest& playtest, const ScriptLine& line) { playtest.errors().Allow(line.arguments[0]); },
    Command::Needs::Nothing);

}  // namespace
}  // namespace pt
