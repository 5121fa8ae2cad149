// The commands that look at the screen.

#include <fmt/format.h>

#include <fstream>

#include "platform/base/Strings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/Stage.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "playtest/Sight.h"

namespace pt {
namespace {

constexpr float DefaultPatience = 30;

void WaitForSight(Playtest& playtest, const ScriptLine& line, bool visible) {
  const float seconds = line.Seconds(1, DefaultPatience);
  if (playtest.WaitUntil(seconds,
                         [&] { return static_cast<bool>(Sight::Find(line.arguments[0])) == visible; }))
    return;
  throw std::runtime_error(fmt::format("it was {} visible after {} s", visible ? "not" : "still", seconds));
}

std::string OnOneLine(const std::string& text) {
  return Strings::Replace(Strings::Replace(text, "\n", "\\n"), "\t", " ");
}

void Expect(Playtest&, const ScriptLine& line) {
  const Ref<SceneObject> object = Sight::Find(line.arguments[0]);
  if (!object) throw std::runtime_error("nothing of that name is visible");
  const std::string text = Sight::AllText(*object);
  if (text.find(line.arguments[1]) == text.npos)
    throw std::runtime_error("its text is \"" + OnOneLine(text) + "\"");
}

void Shoot(Playtest& playtest, const ScriptLine& line) {
  if (!playtest.Has("--window")) throw std::runtime_error("it needs --window");
  const std::vector<uint8_t> png = ScreenCapture::Everything().EncodePng();
  std::ofstream file(line.arguments[0], std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
  if (!file.flush()) throw std::runtime_error("the file cannot be written");
}

void PrintScreen(Playtest&, const ScriptLine&) {
  for (const Ref<Widget>& widget : Sight::VisibleWidgets()) {
    const Rect rect = widget->ScreenRect();
    const QPoint corner = Stage::Get().ScreenToWindow({rect.x, rect.y + rect.height}).toPoint();
    fmt::print("{}\t{},{},{},{}\t{}\n", widget->object().path(), corner.x(), corner.y(),
               RoundToInt(rect.width), RoundToInt(rect.height), OnOneLine(Sight::OwnText(widget->object())));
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
const Command printScreen("print screen", "", "each visible named item: path, x,y,w,h and text", PrintScreen);
const Command show("show", "TEMPLATE", "makes a layout, to look at it",
                   [](Playtest& playtest, const ScriptLine& line) {
                     Templates::Instantiate(line.arguments[0]);
                     playtest.Step();
                   });

}  // namespace
}  // namespace pt
