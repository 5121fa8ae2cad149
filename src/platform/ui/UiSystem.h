#pragma once

// The toolkit's share of a frame: it reads the input and hands it to the widgets, and settles the layouts
// before they are drawn.

#include "platform/base/Action.h"

class QJSEngine;

namespace pt {

class UiSystem {
 public:
  // Hooks the running Runtime, once. The host does this, and so does the first layout.
  static void Start();
  // For widgets that follow something: it runs each frame, when every size is final.
  static Action<>& afterLayout();
  // Runs afterLayout, and hides the world while a screen covers it. A picture taken between frames calls it
  // too, since a screen may have gone since.
  static void FollowLayout();
  // Has the script engine collect its garbage once the items discarded so far are gone, as a closed screen
  // leaves plenty, and hands the freed pages back to the system: the work is then done between taps, not in
  // the next screen's opening.
  static void CollectGarbageAfterSweep(QJSEngine* engine);
};

}  // namespace pt
