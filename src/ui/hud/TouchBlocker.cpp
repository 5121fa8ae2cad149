/*
 * Counts a block down in frames and unscaled seconds, so a time scale of zero does not prolong it,
 * and lets a hit test look beneath the cover meanwhile.
 */
#include "ui/hud/TouchBlocker.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/PointerRouter.h"

namespace pt {
namespace {

constexpr float PoorFrameRate = 30;
constexpr float ShortestSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(TouchBlocker);

void TouchBlocker::OnUpdate() {
  if (!isBlocking()) return;
  leftPreventTouchTime -= Time::UnscaledDelta();
  if (--leftPreventTouchFrame > 0 && leftPreventTouchTime > 0) return;
  // Time can run out with frames left, and isBlocking() reads only the frame count.
  leftPreventTouchFrame = 0;
  cover.SetActive(false);
}

Ref<Widget> TouchBlocker::SeenAt(Vec2 position) {
  const Ref<TouchBlocker> blocker = FindOfType<TouchBlocker>();
  if (!blocker || !blocker->cover || !blocker->cover->activeSelf()) return PointerRouter::WidgetAt(position);
  // Otherwise the lookup could hit the cover itself; the countdown is untouched.
  blocker->cover.SetActive(false);
  const Ref<Widget> seen = PointerRouter::WidgetAt(position);
  blocker->cover.SetActive(true);
  return seen;
}

void TouchBlocker::Block(int frames) {
  leftPreventTouchFrame = std::max(leftPreventTouchFrame, frames);
  // 3 frames would give 0.1 s, so 0.2 applies; 12 give 0.4.
  leftPreventTouchTime = std::max(static_cast<float>(frames) / PoorFrameRate, ShortestSeconds);
  cover.SetActive(true);
}

}  // namespace pt
