// What the developer build adds to the game: it fills the developer switches' tools, which a release build
// leaves empty, so that nothing there can open a developer panel.

#include "core/admin/Admin.h"
#include "devtools/admin/AdminPopup.h"
#include "devtools/overlays/DevOverlays.h"
#include "ui/hud/MainUI.h"

namespace pt {
namespace {

const bool installed = [] {
  Admin::Tools& tools = Admin::tools();
  tools.openPanel = [](int page) { AdminPopup::Open(page); };
  tools.hudReady = &DevOverlays::AddToHud;
  tools.islandReady = &DevOverlays::IslandReady;
  tools.toggleInspectors = &DevOverlays::ToggleInspectors;
  // The panel is hidden, never destroyed, once opened; before that there is nothing to step with.
  tools.stepMainQuest = [](int step) {
    const Ref<MainUI> hud = MainUI::Instance();
    const Ref<AdminPopup> panel =
        hud && hud->adminpopup ? hud->adminpopup->GetComponent<AdminPopup>() : nullptr;
    if (!panel) return;
    step < 0 ? panel->StartPrevQuest() : panel->StartNextQuest();
  };
  return true;
}();

}  // namespace
}  // namespace pt
