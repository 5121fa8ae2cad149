#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pt {

// Counts come from saves and gifts, so their arithmetic stops at the ends of the range instead of wrapping.

constexpr int ClampToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return ClampToInt(std::int64_t{a} + b); }
constexpr void AddTo(int& count, int amount) { count = SaturatingAdd(count, amount); }

}  // namespace pt
