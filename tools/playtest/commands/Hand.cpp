// The commands that touch, type and turn the wheel.

#include "platform/services/Device.h"
#include "platform/ui/Stage.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "playtest/Sight.h"

namespace pt {
namespace {

// A button blocks all touches for ten frames, and a closing window is gone in as many. A player is never
// quicker than that.
constexpr int SettleFrames = 12;
// How long PointOf goes on looking before its command fails. The commands ending in -if don't use
// it: they look once and decide on that.
constexpr float PatienceSeconds = 0.5f;

// Finds where to touch the named object, and tries again until the aim has a point or the patience
// runs out. So a button that appears or is uncovered within half a second still counts. After that
// it throws the obstacle met by the last try.
Vec2 PointOf(Playtest& playtest, const std::string& name) {
  Sight::Aim aim;
  playtest.WaitUntil(PatienceSeconds, [&] {
    // Looked up anew on each try, so an object that was missing at first, or has been replaced
    // under the same name, is found.
    const Ref<SceneObject> target = Sight::Find(name);
    aim = target ? Sight::AimAt(*target) : Sight::Aim{.obstacle = "nothing of that name is visible"};
    return aim.point.has_value();
  });
  if (!aim.point) throw std::runtime_error(aim.obstacle);
  return *aim.point;
}

// Reads two arguments, X at index and Y right after it, as window coordinates. In drag the points
// therefore start at 0 and 2, which leaves 4 for the seconds.
Vec2 PointAt(const ScriptLine& line, size_t index) {
  return Stage::Get().WindowToScreen({line.Number(index), line.Number(index + 1)});
}

const Command tap("tap", "NAME", "fails when it is off the screen or covered",
                  [](Playtest& playtest, const ScriptLine& line) {
                    playtest.Tap(PointOf(playtest, line.arguments[0]));
                    // Lets the block on touches run out, so that the script's next command isn't
                    // swallowed by it: ten frames, and two to spare.
                    playtest.Step(SettleFrames);
                  });

// For a player who looks before touching: what is not there, or covered, is let be.
const Command tapIf("tap-if", "NAME", "taps it if a player could, and otherwise does nothing",
                    [](Playtest& playtest, const ScriptLine& line) {
                      const Ref<SceneObject> target = Sight::Find(line.arguments[0]);
                      // A missing object gives an empty aim without a point, so missing and
                      // covered both leave by the return below, with no frames spent on settling.
                      const Sight::Aim aim = target ? Sight::AimAt(*target) : Sight::Aim{};
                      if (!aim.point) return;
                      playtest.Tap(*aim.point);
                      playtest.Step(SettleFrames);
                    });

const Command hold("hold", "NAME SECONDS", "presses it for that long",
                   [](Playtest& playtest, const ScriptLine& line) {
                     playtest.Press(PointOf(playtest, line.arguments[0]), line.Seconds(1));
                     playtest.Step(SettleFrames);
                   });

// Needs no object and steps no frames afterwards, so a script that opens or closes something this
// way has to allow for the settling itself.
const Command tapAt("tap-at", "X Y", "taps whatever is there",
                    [](Playtest& playtest, const ScriptLine& line) { playtest.Tap(PointAt(line, 0)); });

const Command drag("drag", "X1 Y1 X2 Y2 SECONDS", "presses, moves and lets go",
                   [](Playtest& playtest, const ScriptLine& line) {
                     playtest.Drag(PointAt(line, 0), PointAt(line, 2), line.Seconds(4));
                   });

const Command pull("pull", "NAME DX DY SECONDS", "drags it by that many pixels, right and up",
                   [](Playtest& playtest, const ScriptLine& line) {
                     const Vec2 from = PointOf(playtest, line.arguments[0]);
                     // The offset is added to the screen point as it is, without the window
                     // conversion that drag uses: from (100, 200), an offset of 30 -50 ends at
                     // (130, 150).
                     playtest.Drag(from, from + Vec2(line.Number(1), line.Number(2)), line.Seconds(3));
                   });

// For a player who strokes only what they see: once it is gone, the stroke is let be.
const Command pullIf("pull-if", "NAME DX DY SECONDS",
                     "drags it if a player could, and otherwise does nothing",
                     [](Playtest& playtest, const ScriptLine& line) {
                       const Ref<SceneObject> target = Sight::Find(line.arguments[0]);
                       const Sight::Aim aim = target ? Sight::AimAt(*target) : Sight::Aim{};
                       if (!aim.point) return;
                       // The offset and the seconds are read only once there is a point to drag
                       // from.
                       playtest.Drag(*aim.point, *aim.point + Vec2(line.Number(1), line.Number(2)),
                                     line.Seconds(3));
                     });

const Command wheel("wheel", "STEPS", "turns the wheel where the pointer last was; positive is away from you",
                    [](Playtest& playtest, const ScriptLine& line) { playtest.Wheel(line.Number(0)); });

const Command type("type", "TEXT", "presses those keys",
                   [](Playtest& playtest, const ScriptLine& line) { playtest.Type(line.arguments[0]); });

// A player pastes what another app put on the phone's clipboard, such as a friend code sent in a message.
const Command clipboard("clipboard", "put|expect TEXT",
                        "puts that text on the device's clipboard, as another app would, or fails unless the "
                        "clipboard holds it",
                        [](Playtest&, const ScriptLine& line) {
                          // Read with a bounds check before the first word is looked at, so a line
                          // without TEXT throws for put and expect alike.
                          const std::string& text = line.arguments.at(1);
                          if (line.arguments[0] == "put") return Device::SetClipboard(text);
                          if (line.arguments[0] != "expect") throw std::invalid_argument("put or expect");
                          // The whole text must match, not just a part of it.
                          if (Device::Clipboard() != text)
                            throw std::runtime_error("the clipboard holds \"" + Device::Clipboard() + "\"");
                        });

const Command paste("paste", "", "presses the keys that paste the clipboard into the field being typed in",
                    [](Playtest& playtest, const ScriptLine&) { playtest.Paste(); });

const Command enter("enter", "", "presses Enter",
                    [](Playtest& playtest, const ScriptLine&) { playtest.Enter(); });

const Command back("back", "", "presses the back key", [](Playtest& playtest, const ScriptLine&) {
  playtest.Back();
  // A window closed by the key needs these frames to go, or the next command could still meet it.
  playtest.Step(SettleFrames);
});

}  // namespace
}  // namespace pt
