#pragma once

// The atelier at work, after a recipe, a craft or a super-special decoration: the screens step aside while
// the camera watches the atelier, then `onEnd` runs. It runs on after the dialog that began it has gone, so
// the popup manager owns it.

#include <string_view>

#include "platform/base/Action.h"

namespace pt::AtelierWork {

void Show(std::string_view animation, float seconds, const Action<>& onEnd);
// When the player has seen what was made: the HUD's overlay again, and the atelier's screens as they now are.
void RefreshScreens();

}  // namespace pt::AtelierWork
