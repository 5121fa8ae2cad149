/*
 * Tweens a scroll view's content towards a target's centre, along one axis or both.
 */
#include "ui/lists/UIScroll.h"

namespace pt {

Tween UIScroll::SnapTo(ScrollView& scrollRect, const Widget& target, UIScrollMode scrollMode,
                       float duration) {
  constexpr float Share = 0.75f;
  const Vec2 place = target.RectIn(scrollRect.content()).center();
  // Only x changes sign: a centre at x 400 moves the content to 400 * -0.75 = -300.
  const Vec2 offset(scrollMode == UIScrollMode::Vertical ? 0 : -place.x,
                    scrollMode == UIScrollMode::Horizontal ? 0 : place.y);
  scrollRect.StopMovement();
  return scrollRect.content().AnchoredMoveTo(offset * Share, duration);
}

}  // namespace pt
