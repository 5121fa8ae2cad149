// The commands that look at the screen.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "playtest/Sight.h"

namespace pt {
namespace {

// Finds things on the screen by name, checks or prints their text, and saves pictures of it. Sight
// does the finding, so a hidden object counts as absent. Only "until" and "until-gone" wait for a
// condition, both through WaitForSight, with this many seconds when the script gives none. "shot"
// and "film" share WritePng and refuse to run without --window. The printing commands write one
// line for each item with tabs between columns, which is why texts pass through OnOneLine first.
constexpr float DefaultPatience = 30;

void WaitForSight(Playtest& playtest, const ScriptLine& line, bool visible) {
  const float seconds = line.Seconds(1, DefaultPatience);
  // One comparison serves both commands: with visible true it holds once something is found, with
  // false once nothing is. "until-gone" therefore succeeds at once for a name that is not in
  // sight.
  if (playtest.WaitUntil(seconds,
                         [&] { return static_cast<bool>(Sight::Find(line.arguments[0])) == visible; }))
    return;
  throw std::runtime_error(fmt::format("it was {} visible after {} s", visible ? "not" : "still", seconds));
}

// A line break becomes a backslash and an n, and a tab becomes a space, so that a text can neither
// split a printed line nor add a column.
std::string OnOneLine(const std::string& text) {
  return Strings::Replace(Strings::Replace(text, "\n", "\\n"), "\t", " ");
}

void Expect(Playtest&, const ScriptLine& line) {
  // Looks a single time; a script puts "until" before it when the object may still be on its way.
  const Ref<SceneObject> object = Sight::Find(line.arguments[0]);
  if (!object) throw std::runtime_error("nothing of that name is visible");
  const std::string text = Sight::AllText(*object);
  if (text.find(line.arguments[1]) == text.npos)
    throw std::runtime_error("its text is \"" + OnOneLine(text) + "\"");
}

void WritePng(const std::filesystem::path& path) {
  const std::vector<uint8_t> png = ScreenCapture::Everything().EncodePng();
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
  // The one check covers the whole job: a file that did not open stays in a failed state through
  // write, and a buffered write may fail only when flushed.
  if (!file.flush()) throw std::runtime_error("the file cannot be written");
}

// Frames for a clip, as 0000.png, 0001.png, ...: the game runs on meanwhile, and with DX DY a finger drags
// that far across the middle of the screen, so that the camera pans as the clip is taken.
void Film(Playtest& playtest, const ScriptLine& line) {
  if (!playtest.Has("--window")) throw std::runtime_error("it needs --window");
  const std::filesystem::path folder = line.arguments.at(0);
  std::filesystem::create_directories(folder);
  const float seconds = line.Seconds(1);
  const float rate = line.arguments.size() > 2 ? line.Number(2) : 24;
  // At least one frame is taken: 2 s at 24 gives 48, while 0.01 s rounds to 0 and is raised to 1.
  const int frameCount = std::max(1, RoundToInt(seconds * rate));
  // The game advances in whole steps between pictures, so the rate is met only as nearly as
  // rounding allows. If a step were 1/60 s, rate 30 would give 2 steps, and rate 120 would round
  // to 1 at least.
  const int stepsPerFrame = std::max(1, RoundToInt(1 / (rate * Runtime::FrameSeconds)));
  // Both DX and DY must be there, and RATE before them; DX alone is ignored.
  const bool pans = line.arguments.size() > 4;
  const Vec2 middle = Stage::Get().WindowToScreen(
      {Stage::Get().window().width() / 2.0, Stage::Get().window().height() / 2.0});
  const Vec2 pan = pans ? Vec2(line.Number(3), line.Number(4)) : Vec2(0);
  // Numbering goes on after an earlier clip in the same folder: with 0000 to 0047 present, this
  // one starts at 0048.
  int first = 0;
  while (std::filesystem::exists(folder / fmt::format("{:04}.png", first))) ++first;
  if (pans) SendMouse(QEvent::MouseButtonPress, middle);
  for (int index = 0; index < frameCount; ++index) {
    // Taken before the steps, so the first picture shows the scene as it stood when filming began.
    WritePng(folder / fmt::format("{:04}.png", first + index));
    for (int step = 0; step < stepsPerFrame; ++step) {
      if (pans) {
        // The share of the drag done after this step, counted over all steps. With 48 frames of 2
        // steps it runs from 1/96 to exactly 1, so the release below happens where the last move
        // ended.
        const float done = (static_cast<float>(index * stepsPerFrame + step) + 1) /
                           static_cast<float>(frameCount * stepsPerFrame);
        SendMouse(QEvent::MouseMove, middle + pan * done);
      }
      playtest.Step();
    }
  }
  // Ends the press made before the loop; without it the finger would stay down for later commands.
  // The two steps after it let the game take in the release.
  if (pans) SendMouse(QEvent::MouseButtonRelease, middle + pan);
  playtest.Step(2);
}

void Shoot(Playtest& playtest, const ScriptLine& line) {
  if (!playtest.Has("--window")) throw std::runtime_error("it needs --window");
  WritePng(line.arguments[0]);
}

void PrintScreen(Playtest&, const ScriptLine&) {
  for (const Ref<Widget>& widget : Sight::VisibleWidgets()) {
    const Rect rect = widget->ScreenRect();
    // The corner is taken at y + height and then turned into window coordinates.
    const QPoint corner = Stage::Get().ScreenToWindow({rect.x, rect.y + rect.height}).toPoint();
    fmt::print("{}\t{},{},{},{}\t{}\n", widget->object().path(), corner.x(), corner.y(),
               RoundToInt(rect.width), RoundToInt(rect.height), OnOneLine(Sight::OwnText(widget->object())));
  }
}

// Every label in sight, named or not, with " / " where its lines break: to read how a language breaks.
void PrintWords(Playtest&, const ScriptLine&) {
  for (const Text::Seen& seen : Text::WordsOnScreen()) {
    std::string lines;
    // The separator goes in front of a line only when something is there already, so "Good" and
    // "morning" give "Good / morning" with none at the ends.
    for (const std::string& line : seen.lines) lines += (lines.empty() ? "" : " / ") + line;
    fmt::print("{},{}\t{}\n", RoundToInt(seen.ink.x), RoundToInt(seen.ink.y), OnOneLine(lines));
  }
}

const Command until("until", "NAME [SECONDS]", "waits until it is visible (30 s at most)",
                    [](Playtest& playtest, const ScriptLine& line) { WaitForSight(playtest, line, true); });
const Command untilGone("until-gone", "NAME [SECONDS]", "waits until it is not",
                        [](Playtest& playtest, const ScriptLine& line) {
                          WaitForSight(playtest, line, false);
                        });
const Command expect("expect", "NAME TEXT", "its text contains TEXT", Expect);
const Command shot("shot", "FILE", "writes a PNG; needs --window", Shoot);
const Command film(
    "film", "FOLDER SECONDS [RATE [DX DY]]",
    "writes a frame RATE times a second (24) as numbered PNGs, dragging DX DY meanwhile; needs --window",
    Film);
const Command hide("hide", "NAME", "takes it off the screen, as for a clip without buttons",
                   [](Playtest& playtest, const ScriptLine& line) {
                     const Ref<SceneObject> object = Sight::Find(line.arguments[0]);
                     if (!object) throw std::runtime_error("nothing of that name is visible");
                     // Only a visible object is found, so hiding the same one twice fails the
                     // second time. The step lets the game run once without it before the next
                     // command looks.
                     object->SetActive(false);
                     playtest.Step();
                   });
const Command printScreen("print screen", "", "each visible named item: path, x,y,w,h and text", PrintScreen);
const Command printWords("print words", "", "each label in sight: x,y and its lines, split by \" / \"",
                         PrintWords);
const Command show("show", "TEMPLATE", "makes a layout, to look at it",
                   [](Playtest& playtest, const ScriptLine& line) {
                     // The name goes to Templates as the script wrote it, and one step runs with
                     // the new layout before the next command.
                     Templates::Instantiate(line.arguments[0]);
                     playtest.Step();
                   });

}  // namespace
}  // namespace pt
