/*
 * Converts between a count of ticks since 0001-01-01 and calendar fields, leaning on std::chrono
 * for the calendar, whose days count from 1970. Values are checked on the way in, so the getters
 * can rely on ticks between 0 and MaxTicks. Arithmetic goes through AddTicks, which throws at the
 * ends of the range, while zone conversions ask Clock for the offset and stop there instead.
 * ToString hands the pattern to ExpandTimePattern and supplies the text for each letter.
 */
#include "platform/base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/base/CalendarNames.h"
#include "platform/base/Clock.h"
#include "platform/base/TimePattern.h"

namespace pt {

namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01 to 1970-01-01, the distance between the two day counts used here.
constexpr int64_t UnixEpochDay = 719'162;
constexpr int64_t UnixEpochMilliseconds = UnixEpochDay * 86'400'000;
constexpr int MaxYear = 9999;

[[noreturn]] void ThrowOutOfRange() { throw std::out_of_range("The values do not form a valid date"); }

chrono::year_month_day CalendarDay(int64_t ticks) {
  // Ticks are not negative, so the division drops the time of day. Tick 0 gives day -719162, which
  // is 0001-01-01.
  return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
  // DaysInMonth also rejects a bad year or month, so nothing invalid reaches the calendar
  // arithmetic below.
  if (day < 1 || day > DateTime::DaysInMonth(year, month)) ThrowOutOfRange();
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) ThrowOutOfRange();
  const chrono::sys_days date = chrono::year(year) / month / day;
  return (date.time_since_epoch().count() + UnixEpochDay) * TimeSpan::TicksPerDay +
         TimeSpan(hour, minute, second).Ticks();
}

DateTime Clamped(int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

std::string NumberOrName(int number, std::string_view name, size_t width) {
  // With "September", width 3 gives "Sep" and a greater width the whole name.
  if (width <= 2) return ZeroPadded(number, width);
  return std::string(width == 3 ? name.substr(0, 3) : name);
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
  if (ticks < 0 || ticks > MaxTicks) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks(TicksOf(year, month, day, hour, minute, second)), kind(kind) {}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  // This wide limit only keeps the multiplication below from overflowing. Moments inside it but
  // outside the years 1 to 9999 are refused by the constructor.
  const int64_t limit = MaxTicks / TimeSpan::TicksPerMillisecond;
  if (milliseconds < -limit || milliseconds > limit) ThrowOutOfRange();
  return DateTime((milliseconds + UnixEpochMilliseconds) * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixMilliseconds() const {
  // The division comes before the subtraction, while the number is still not negative, so it
  // rounds towards the past: a tenth of a millisecond before 1970 gives -1, not 0.
  return ticks / TimeSpan::TicksPerMillisecond - UnixEpochMilliseconds;
}

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > MaxYear || month < 1 || month > 12) ThrowOutOfRange();
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

pt::DayOfWeek DateTime::DayOfWeek() const {
  // The first day of year 1 was a Monday.
  return static_cast<pt::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t count) const {
  // Compares with the room left on either side instead of adding first, as the sum itself could
  // overflow.
  if (count > MaxTicks - ticks || count < -ticks) ThrowOutOfRange();
  return DateTime(ticks + count, kind);
}

DateTime DateTime::AddMonths(int count) const {
  // Counts months from year 0 with January as 0. For 31 January 2021 plus one, 24252 + 1 = 24253
  // splits into year 2021 and month 2, and the day drops to 28.
  const int months = Year() * 12 + Month() - 1 + count;
  const int year = months / 12;
  const int month = months % 12 + 1;
  // The time of day is added afterwards because the constructor takes whole seconds and would lose
  // the fraction.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  return Clamped(ticks + Clock::UtcOffsetAt(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  // The offset belongs to the UTC moment we are looking for; the second round settles it near a clock change.
  const DateTime guess = Clamped(ticks - Clock::UtcOffsetAt(*this).Ticks(), DateTimeKind::Utc);
  // In New York, 03:30 on 14 March 2021 is first looked up as 03:30 UTC, before the change, where
  // the offset is -5 hours. That guesses 08:30 UTC, where the offset is -4, so the result is 07:30
  // UTC.
  return Clamped(ticks - Clock::UtcOffsetAt(guess).Ticks(), DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view pattern) const {
  if (pattern.empty()) pattern = StampPattern;
  return ExpandTimePattern(pattern, [this](char letter, size_t width) -> std::optional<std::string> {
    switch (letter) {
      case 'y': return ZeroPadded(width <= 2 ? Year() % 100 : Year(), width);
      case 'M': return NumberOrName(Month(), MonthNames[static_cast<size_t>(Month() - 1)], width);
      case 'd': return NumberOrName(Day(), WeekdayNames[static_cast<size_t>(DayOfWeek())], width);
      case 'H': return ZeroPadded(Hour(), width);
      // Maps 0 to 12, 12 to 12 and 13 to 1, as a twelve-hour clock has no zero.
      case 'h': return ZeroPadded((Hour() + 11) % 12 + 1, width);
      case 'm': return ZeroPadded(Minute(), width);
      case 's': return ZeroPadded(Second(), width);
      case 'f': return SecondFraction(ticks, width);
      case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, width);
      default: return std::nullopt;
    }
  });
}

}  // namespace pt
