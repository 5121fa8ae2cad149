// Scrolling a list as a finger would, until what the script wants next is in reach.

#include "platform/ui/Stage.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "playtest/Sight.h"

namespace pt {
namespace {

constexpr int MaxSwipes = 24;
// A swipe moves a third of the screen, slowly enough not to fling the list past the target.
constexpr double SwipeShare = 1.0 / 3;
constexpr float SwipeSeconds = 1.5f;
constexpr float SettleSeconds = 0.5f;

bool InReach(const std::string& name) {
  const Ref<SceneObject> target = Sight::Find(name);
  return target && Sight::AimAt(*target).point.has_value();
}

void SwipeTo(Playtest& playtest, const ScriptLine& line) {
  const std::string& name = line.arguments[0];
  const bool up = line.arguments.size() > 1 && line.arguments[1] == "up";
  const QRect area = Stage::Get().screenArea();
  const QPointF middle = area.center();
  const double reach = area.height() * SwipeShare / 2;
  for (int swipe = 0; swipe < MaxSwipes; ++swipe) {
    if (InReach(name)) return;
    const QPointF from = middle + QPointF(0, up ? -reach : reach);
    const QPointF to = middle + QPointF(0, up ? reach : -reach);
    playtest.Drag(Stage::Get().WindowToScreen(from), Stage::Get().WindowToScreen(to), SwipeSeconds);
    playtest.Wait(SettleSeconds);
  }
  if (!InReach(name)) throw std::runtime_error("it did not come into reach");
}

const Command swipeTo("swipe-to", "NAME [up]",
                      "swipes the screen's middle, down the list or up it, until that is in reach", SwipeTo);

}  // namespace
}  // namespace pt
