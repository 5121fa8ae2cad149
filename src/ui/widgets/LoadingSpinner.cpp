#include "ui/widgets/LoadingSpinner.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(LoadingSpinner);

void LoadingSpinner::OnUpdate() {
  const auto stepsPerTurn = static_cast<float>(FrameCount);
  const float stepSeconds = SpinDuration / stepsPerTurn;
  _dt += Time::UnscaledDelta();
  // Only whole steps turn the object, and the rest is carried over. By default a step is about
  // 0.067 seconds, so 0.15 gives two steps, or 60 degrees.
  const float steps = std::floor(_dt / stepSeconds);
  if (steps == 0) return;
  _dt -= steps * stepSeconds;
  transform().Rotate({0, 0, -steps * 360 / stepsPerTurn});
}

}  // namespace pt
