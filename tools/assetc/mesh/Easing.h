// Easing curves for clips, by the names that recipes use.
#pragma once

#include <string_view>

namespace pt {

using Easing = float (*)(float);

/// linear, smooth, in, out, back, anticipate, bounce, elastic or step; null for any other name.
Easing FindEasing(std::string_view name);

}  // namespace pt
