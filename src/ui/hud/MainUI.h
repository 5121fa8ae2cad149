#pragma once

// The HUD of the main scene.

#include "foundation/singletons/Singleton.h"

namespace pt {

class MainUI : public Singleton<MainUI> {
 public:
  // Blocks every touch for a moment. Button handlers call it, so that one tap cannot count twice.
  static void PreventTouchUntil(int frames = 10);

  // TODO(ui): the HUD itself.
  void ShowUI(bool visible, float time, bool includeTopUI = false, bool force = false);
  void ShowCanvasOverlayCanvasGroup(bool show) {}
  void StopUpgrade() {}
  void ShowTopUI(bool visible, float time);
  void ShowCanvasOverlay(bool show) {}
  void ShowCameraEventSkipButton(bool show) {}
  void SetCameraEventSkipButtonEvent(const Action<>& action) {}
  void ShowMiniUpgradeButton(bool visible, bool useTween);
  void PauseMiniUpgradeButton(bool pause);
};

}  // namespace pt
