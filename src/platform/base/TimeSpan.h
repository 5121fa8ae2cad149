#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace pt {

// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
              seconds * TicksPerSecond) {}

  static constexpr TimeSpan Zero() { return {}; }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  // These round to the nearest millisecond, and throw std::out_of_range for a value that is no number or does
  // not fit.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
  static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
  static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }
  // Keeps every whole tick. For clocks, which add up frame times.
  static TimeSpan FromExactSeconds(double seconds);

  constexpr int64_t Ticks() const { return ticks; }

  // The components, as a countdown shows them: 26 hours are 1 day and 2 hours.
  constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

  constexpr TimeSpan Duration() const { return TimeSpan(ticks < 0 ? -ticks : ticks); }

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;
  // Runs of d, h, m, s and f stand for the components; anything else, and what follows a backslash, is
  // copied.
  std::string ToString(std::string_view pattern) const;

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks = 0;
};

}  // namespace pt
