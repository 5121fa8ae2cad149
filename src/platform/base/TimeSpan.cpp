/*
 * Builds spans from floating-point lengths, checking the range before converting to integer ticks,
 * and formats them through ExpandTimePattern.
 */
#include "platform/base/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "platform/base/TimePattern.h"

namespace pt {

namespace {

// Half the range of a tick count, so that adding a span to a date can never overflow.
constexpr double MaxTicks = 4.6e18;

// Written as a negated comparison so that NaN, which compares false, is rejected too.
void CheckRange(double ticks) {
  if (!(std::abs(ticks) < MaxTicks)) throw std::out_of_range("The time span is too long or not a number");
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  CheckRange(milliseconds * TicksPerMillisecond);
  // Rounds before scaling: 1.6 ms becomes 2 ms, or 20,000 ticks.
  return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromExactSeconds(double seconds) {
  CheckRange(seconds * TicksPerSecond);
  // The cast drops any part of a tick, towards zero.
  return TimeSpan(static_cast<int64_t>(seconds * TicksPerSecond));
}

std::string TimeSpan::ToString() const {
  // The sign is added here because the pattern overload formats the absolute length: -26 hours
  // gives "-", "1." and "02:00:00".
  std::string text = ticks < 0 ? "-" : "";
  if (Days() != 0) text += ToString("d.");
  text += ToString("hh:mm:ss");
  if (ticks % TicksPerSecond != 0) text += ToString(".fffffff");
  return text;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  if (pattern.empty()) return ToString();
  const TimeSpan length = Duration();
  return ExpandTimePattern(pattern, [length](char letter, size_t width) -> std::optional<std::string> {
    switch (letter) {
      case 'd': return ZeroPadded(length.Days(), width);
      case 'h': return ZeroPadded(length.Hours(), width);
      case 'm': return ZeroPadded(length.Minutes(), width);
      case 's': return ZeroPadded(length.Seconds(), width);
      case 'f': return SecondFraction(length.Ticks(), width);
      // Letters without a value, such as ':' and '.', are copied as they stand.
      default: return std::nullopt;
    }
  });
}

}  // namespace pt
