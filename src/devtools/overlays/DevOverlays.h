#pragma once

// The developer build's additions to the HUD: the clock and state overlay, the frame-rate and memory overlay,
// and the balance panel.

namespace pt::DevOverlays {

void AddToHud();
void IslandReady();
// Shows the two overlays when hidden and hides them when shown.
void ToggleInspectors();

}  // namespace pt::DevOverlays
