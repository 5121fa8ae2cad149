#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/TimeSpan.h"

namespace pt {

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in the years 1 to 9999, counted in ticks of 100 ns since 0001-01-01.
// The kind only guides ToLocalTime and ToUniversalTime: comparing and subtracting look at the ticks alone.
// Anything that would leave the range throws std::out_of_range. The present moment comes from Clock.
class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
  static constexpr std::string_view StampPattern = "yyyy-MM-dd HH:mm:ss";
  static constexpr std::string_view DayPattern = "yyyy-MM-dd";

  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static int DaysInMonth(int year, int month);

  // Reads year-first dates ("2021-07-31", "2021/7/31", "2021. 7. 31.", "2021-07"), month-first ones
  // ("7/31/2021", "July 31, 2021") and day-first ones ("31.07.2021", "31 Jul 2021"), with an optional time
  // ("23:59", "T23:59:59.5", "11:59:59 PM"). A text with a zone ("Z", "GMT", "+09:00") becomes local time.
  static std::optional<DateTime> TryParse(std::string_view text);
  // Throws std::invalid_argument where TryParse gives nothing.
  static DateTime Parse(std::string_view text);

  constexpr int64_t Ticks() const { return ticks; }
  constexpr DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int DayOfYear() const;
  pt::DayOfWeek DayOfWeek() const;
  // Midnight at the start of this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

  [[nodiscard]] DateTime AddTicks(int64_t count) const;
  [[nodiscard]] DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  [[nodiscard]] DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  [[nodiscard]] DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  [[nodiscard]] DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // A day that the new month lacks becomes its last one.
  [[nodiscard]] DateTime AddMonths(int count) const;

  // A date of unspecified kind is taken to be of the other kind. The result stops at the ends of the range.
  [[nodiscard]] DateTime ToLocalTime() const;
  [[nodiscard]] DateTime ToUniversalTime() const;
  // Takes the ticks as UTC, whatever the kind.
  int64_t ToUnixMilliseconds() const;

  // Pattern letters: y, M (MMM and MMMM are English names), d (likewise), H, h, m, s, f and t (AM or PM).
  std::string ToString(std::string_view pattern = StampPattern) const;

  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace pt
