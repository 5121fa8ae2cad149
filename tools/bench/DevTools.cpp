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
  std::vector<double> with;
  std::vector<double> without;
  game.Frames(FloorTurn, true);
  while (std::ssize(with) < TimedDrawnFrames) {
    overlay->SetActive(true);
    game.Step(true);
    std::ranges::copy(game.Frames(FloorTurn, true), std::back_inserter(with));
    overlay->SetActive(false);
    game.Step(true);
    std::ranges::copy(game.Frames(FloorTurn, true), std::back_inserter(without));
  }
  overlay->Destroy();
  game.Frames(FloorTurn, true);
  Note(fmt::format("a drawn frame with the developer overlays {:.2f} ms, without {:.2f} ms", Median(with),
                   Median(without)));
  return Median(with) - Median(without);
}

}  // namespace pt::bench
