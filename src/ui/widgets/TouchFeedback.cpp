/*
 * Clones a fixed pool of ripples and plays one for each touch that begins. An inactive ripple
 * counts as idle, so the active flag is the pool's only bookkeeping.
 */
#include "ui/widgets/TouchFeedback.h"

#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

constexpr int PoolSize = 10;
constexpr float RippleSeconds = 1;
constexpr float MostTilt = 30;
constexpr float SmallestScale = 0.8f;
constexpr float LargestScale = 1.1f;

}  // namespace

REGISTER_COMPONENT(TouchFeedback);

void TouchFeedback::OnCreate() {
  for (int i = 0; i < PoolSize; ++i)
    effectPool.push_back(effectTemplate->Clone(&object())->GetComponent<Widget>());
}

void TouchFeedback::OnUpdate() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) AddEffect(touch.position);
  }
}

void TouchFeedback::AddEffect(Vec2 screenPosition) {
  const auto idle =
      std::ranges::find_if(effectPool, [](const auto& ripple) { return !ripple->object().activeSelf(); });
  // While all ten ripples are playing, a further touch gets none.
  if (!isOn || idle == effectPool.end()) return;
  const Ref<Widget> ripple = *idle;
  ripple->SetActive(true);
  ripple->transform().SetLocalEulerAngles({0, 0, Random::Visual().Range(-MostTilt, MostTilt)});
  ripple->transform().SetLocalScale(Random::Visual().Range(SmallestScale, LargestScale));
  ripple->SetScreenPosition(screenPosition);
  // A reused ripple still holds the progress of its last run, so it is reset before the tween's
  // first step.
  ripple->SetProperty("progress", 0.0);
  // Unscaled time keeps ripples moving while the game's clock is slowed or paused. Switching the
  // ripple off when the tween is killed returns it to the pool.
  Tween::Over(ripple.get(), RippleSeconds,
              [ripple](float progress) { ripple->SetProperty("progress", double{progress}); })
      .SetEase(Ease::OutQuart)
      .SetUnscaled()
      .OnKill({this, [ripple] { ripple->SetActive(false); }});
}

}  // namespace pt
