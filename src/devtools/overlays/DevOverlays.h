#pragma once

// The developer build's additions to the HUD: the clock and state overlay, the frame-rate and memory overlay,
// and the balance panel.

namespace pt::DevOverlays {

void AddToHud();
void IslandReady();
// The inspectors have been shown or hidden: the frame-rate and memory lines start sampling, or hide.
void ToggleInspectors();

}  // namespace pt::DevOverlays
