/*
 * Turns a linear fraction of time into an eased one. Only the In curves are written out; Eased
 * gets each Out curve by turning the In curve half a turn, and each InOut curve by joining a
 * half-size In to a half-size Out.
 */
#include "platform/scene/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace pt {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// At t = 0.5 span grows from 2 to 4, the arc from 3/11 to 7/11 with its top at 5/11, and the
// result is 0.25 - 0.0156 = 0.234.
float InBounce(float t) {
  // Four arcs, each a quarter as high as the next.
  float span = 2;
  while (t < (span - 1) / 11 && span > 1) span /= 2;
  while (t >= (2 * span - 1) / 11 && span < 8) span *= 2;
  const float fromTop = (1.5f * span - 1) / 11 - t;
  return span * span / 64 - 7.5625f * fromTop * fromTop;
}

// The "In" curve of each family, in the order of Ease.
constexpr std::array<float (*)(float), 10> InCurves{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * Pi / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    InBounce,
};

}  // namespace

float Eased(Ease ease, float fraction) {
  // The ends are fixed here because not every curve meets them: InExpo would give 2^-10 at 0.
  if (fraction <= 0) return 0;
  if (fraction >= 1) return 1;
  if (ease == Ease::Linear) return fraction;

  // OutCubic has the value 8, so index is 7: 7 / 3 picks the third family and 7 % 3 = 1 means Out.
  const int index = static_cast<int>(ease) - 1;
  const auto in = InCurves.at(index / 3);
  if (index % 3 == 0) return in(fraction);
  if (index % 3 == 1) return 1 - in(1 - fraction);
  return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
}

}  // namespace pt
