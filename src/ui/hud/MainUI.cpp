#include "ui/hud/MainUI.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/TouchBlocker.h"

namespace pt {

REGISTER_COMPONENT(MainUI);

void MainUI::PreventTouchUntil(int frames) {
  if (const Ref<TouchBlocker> blocker = FindOfType<TouchBlocker>()) blocker->Block(frames);
}

void MainUI::ShowUI(bool, float, bool, bool) {}
void MainUI::ShowTopUI(bool, float) {}
void MainUI::ShowMiniUpgradeButton(bool, bool) {}
void MainUI::PauseMiniUpgradeButton(bool) {}

}  // namespace pt
