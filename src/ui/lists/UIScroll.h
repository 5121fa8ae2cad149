#pragma once

// Scrolls a view towards something inside it.

#include "platform/ui/ScrollView.h"

namespace pt {

enum class UIScrollMode { All, Horizontal, Vertical };

class UIScroll {
 public:
  // Goes three quarters of the way, which leaves some of what comes before the target in view.
  static Tween SnapTo(ScrollView& scrollRect, const Widget& target, UIScrollMode scrollMode, float duration);
};

}  // namespace pt
