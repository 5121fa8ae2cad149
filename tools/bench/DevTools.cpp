// The developer build's screens and overlays: the panel and the item dialog among the screens, and what the
// overlays add to a drawn frame of the island.

#include <fmt/format.h>

#include "devtools/admin/AdminPopup.h"
#include "devtools/overlays/DevOverlays.h"
#include "platform/scene/SceneObject.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

#include "bench/Bench.h"

namespace pt::bench {

std::vector<std::pair<const char*, std::function<void()>>> DeveloperScreens() {
  // The panel is built at its first opening and only shown after that; each round here builds it anew.
  const auto freshPanel = [] {
    const Ref<MainUI> hud = MainUI::Instance();
    if (hud->adminpopup) hud->adminpopup->object().Destroy();
    hud->adminpopup = nullptr;
    AdminPopup::Open(0);
  };
  return {{"admin panel", freshPanel},
          {"admin panel again", [] { AdminPopup::Open(0); }},
          {"add item", [] { PopupManager::Instance()->OpenAddItemPopup(false); }}};
}

// Drawn frames with the overlays up (the clock, the inspectors sampling, the balance panel) and without them,
// in turns; the difference of the medians.
double OverlayMilliseconds(Game& game) {
  DevOverlays::AddToHud();
  DevOverlays::ToggleInspectors();
  const Ref<SceneObject> overlay =
      MainUI::Instance()->object().FindDescendant("DevOverlay(Clone)", Search::All);
  if (!overlay) throw std::runtime_error("the overlays did not come up");
  // The processor time of the game's thread, which a busy machine's waits do not add to, beside the wall's.
  std::vector<double> with, without, withProcessor, withoutProcessor;
  const auto frames = [&](std::vector<double>& wall, std::vector<double>& processor) {
    for (int i = 0; i < FloorTurn; ++i) {
      const double before = ThreadMilliseconds();
      wall.push_back(game.Step(true));
      processor.push_back(ThreadMilliseconds() - before);
    }
  };
  game.Frames(FloorTurn, true);
  while (std::ssize(with) < TimedDrawnFrames * 2) {
    overlay->SetActive(true);
    game.Step(true);
    frames(with, withProcessor);
    overlay->SetActive(false);
    game.Step(true);
    frames(without, withoutProcessor);
  }
  overlay->Destroy();
  game.Frames(FloorTurn, true);
  Note(
      fmt::format("a drawn frame with the developer overlays {:.2f} ms ({:.2f} ms on the processor), without "
                  "{:.2f} ms ({:.2f} ms)",
                  Median(with), Median(withProcessor), Median(without), Median(withoutProcessor)));
  return Median(withProcessor) - Median(withoutProcessor);
}

// Only the overlays' figure, for working on them.
int BenchOverlays() {
  Game game;
  game.Start(ReadFile(Island));
  game.PanningFrames(TimedDrawnFrames);
  Print("overlays_ms", OverlayMilliseconds(game));
  return 0;
}

}  // namespace pt::bench
