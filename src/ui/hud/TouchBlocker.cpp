#include "ui/hud/TouchBlocker.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"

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
  leftPreventTouchFrame = 0;
  cover.SetActive(false);
}

void TouchBlocker::Block(int frames) {
  leftPreventTouchFrame = std::max(leftPreventTouchFrame, frames);
  leftPreventTouchTime = std::max(static_cast<float>(frames) / PoorFrameRate, ShortestSeconds);
  cover.SetActive(true);
}

}  // namespace pt
