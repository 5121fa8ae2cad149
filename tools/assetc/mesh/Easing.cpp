/*
 * Maps an easing's name to a plain function that starts at 0 and ends at 1, though some leave that
 * range on the way.
 */
#include "mesh/Easing.h"

#include <cmath>
#include <map>

#include "mesh/Math.h"

namespace pt {
namespace {

// Dips to about -0.1 near u = 0.42 before it rises. "back" is this curve run in reverse, so it
// overshoots to about 1.1.
float Anticipate(float u) {
  constexpr float Overshoot = 1.70158f;
  return u * u * ((Overshoot + 1) * u - Overshoot);
}

// Neighbouring arcs meet at 1, and the floors make each dip a quarter as deep as the one before:
// 0.25, 0.0625, 0.015625.
float Bounce(float u) {
  const auto arc = [u](float centre, float floor) { return 7.5625f * (u - centre) * (u - centre) + floor; };
  if (u < 1 / 2.75f) return arc(0, 0);
  if (u < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (u < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

Easing FindEasing(std::string_view name) {
  static const std::map<std::string_view, Easing> Easings = {
      {"linear", [](float u) { return u; }},
      {"smooth", [](float u) { return u * u * (3 - 2 * u); }},
      {"in", [](float u) { return u * u; }},
      {"out", [](float u) { return u * (2 - u); }},
      {"back", [](float u) { return 1 - Anticipate(1 - u); }},
      {"anticipate", Anticipate},
      {"bounce", Bounce},
      {"elastic", [](float u) { return 1 - std::exp2(-7 * u) * (1 - u) * std::cos(u * Tau * 2.5f); }},
      {"step", [](float u) { return u < 1 ? 0.0f : 1.0f; }},
  };
  const auto found = Easings.find(name);
  return found == Easings.end() ? nullptr : found->second;
}

}  // namespace pt
