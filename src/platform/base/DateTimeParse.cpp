/*
 * Reads dates in many notations by first collecting pieces and deciding their meaning at the end.
 * Read calls ReadPiece until the text is used up; numbers go into a list, while times, offsets and
 * words fill fields of their own. Assemble then has ArrangeDate choose year, month and day,
 * applies AM or PM, and shifts a text with a zone to local time. A piece that fits nowhere ends
 * the reading with no date.
 */
#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/base/CalendarNames.h"
#include "platform/base/DateTime.h"
#include "platform/base/Strings.h"

namespace pt {

namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Enough for a year or a joined offset such as "0900". A longer run is refused, so "20210731" is
// not read as a date.
constexpr size_t MaxDigits = 4;

std::optional<int> IndexOfName(std::span<const std::string_view> names, std::string_view word) {
  for (size_t i = 0; i < names.size(); ++i) {
    // Accepts the full name or exactly its first three letters: "Sep" matches, "Sept" does not.
    if (Strings::EqualsIgnoreCase(word, names[i]) || Strings::EqualsIgnoreCase(word, names[i].substr(0, 3))) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

// Collects the numbers and words of a date text from left to right, then works out which is which.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : rest(text) {}

  std::optional<DateTime> Read() {
    while (!rest.empty()) {
      // A piece that succeeds has consumed at least one character, so the loop ends.
      if (!ReadPiece()) return std::nullopt;
    }
    return Assemble();
  }

 private:
  struct Number {
    int value;
    size_t digits;
    // Judged by the digits written, not by the value, so "0050" is the year 50 while "50" is a
    // short number.
    bool IsYear() const { return digits > 2; }
  };

  std::string_view TakeRun(std::string_view characters) {
    const std::string_view run = rest.substr(0, rest.find_first_not_of(characters));
    rest.remove_prefix(run.size());
    return run;
  }

  bool Take(char character) {
    if (!rest.starts_with(character)) return false;
    rest.remove_prefix(1);
    return true;
  }

  std::optional<Number> TakeNumber() {
    const std::string_view run = TakeRun(Digits);
    if (run.empty() || run.size() > MaxDigits) return std::nullopt;
    return Number{Strings::ParseInt(run), run.size()};
  }

  bool ReadPiece() {
    const char next = rest.front();
    // Has to come before the separators, because a hyphen divides date parts until a time has been
    // read and starts an offset after it. A hyphenated date must therefore stand before the time.
    if (hasTime && (next == '+' || next == '-')) return ReadOffset();
    if (!TakeRun(" \t\r\n,./").empty() || Take('-')) return true;
    if (const std::string_view word = TakeRun(Letters); !word.empty()) return ReadWord(word);
    const auto number = TakeNumber();
    if (!number) return false;
    // A colon right behind a number makes it an hour, so it stays out of the date's numbers.
    if (Take(':')) return ReadTime(number->value);
    numbers.push_back(*number);
    // Remembers a dot behind a number, which later marks "05.07.2021" as day first.
    dotted = dotted || rest.starts_with('.');
    return true;
  }

  bool ReadTime(int readHour) {
    const auto readMinute = TakeNumber();
    if (hasTime || !readMinute) return false;
    hasTime = true;
    hour = readHour;
    minute = readMinute->value;
    if (!Take(':')) return true;
    const auto readSecond = TakeNumber();
    if (!readSecond) return false;
    second = readSecond->value;
    // The digits are filled up or cut to seven, which makes them ticks: ".5" becomes 5000000, half
    // a second.
    if (Take('.'))
      fraction = TimeSpan(Strings::ParseInt((std::string(TakeRun(Digits)) + "0000000").substr(0, 7)));
    return true;
  }

  bool ReadOffset() {
    const int sign = rest.front() == '-' ? -1 : 1;
    rest.remove_prefix(1);
    const auto first = TakeNumber();
    if (!first) return false;
    // More than two digits hold hours and minutes together: "+0530" is read as 530, giving 5 and
    // 30.
    const bool joined = first->digits > 2;
    const int hours = joined ? first->value / 100 : first->value;
    const auto minutes = Take(':') ? TakeNumber() : Number{joined ? first->value % 100 : 0, 2};
    if (!minutes || hours > 14 || minutes->value > 59) return false;
    // The sign applies to both parts, so "-03:30" is three and a half hours behind UTC. An offset
    // after "GMT" replaces the zero that the word had set.
    offset = TimeSpan(sign * hours, sign * minutes->value, 0);
    return true;
  }

  bool ReadWord(std::string_view word) {
    const auto is = [word](std::string_view other) { return Strings::EqualsIgnoreCase(word, other); };
    if (is("Z") || is("GMT") || is("UTC")) {
      offset = TimeSpan::Zero();
    } else if (is("AM") || is("PM")) {
      afternoon = is("PM");
    } else if (const auto index = IndexOfName(MonthNames, word); index && !namedMonth) {
      namedMonth = *index + 1;
    } else {
      // Weekday names are accepted but not compared with the date. The test asks whether an index
      // was found, so Sunday, with index 0, counts too. A second month name ends here and is
      // refused.
      return is("T") || IndexOfName(WeekdayNames, word);
    }
    return true;
  }

  // Year, month and day.
  std::optional<std::array<int, 3>> ArrangeDate() const {
    // Short years below 50 belong to the 2000s and the others to the 1900s: 49 is 2049, 50 is
    // 1950.
    const auto year = [](Number n) { return n.IsYear() ? n.value : n.value + (n.value < 50 ? 2000 : 1900); };
    if (numbers.size() == 2) {
      const Number a = numbers[0], b = numbers[1];
      if (namedMonth && a.IsYear()) return {{a.value, *namedMonth, b.value}};
      if (namedMonth) return {{year(b), *namedMonth, a.value}};
      // Year and month alone mean the first of the month. Two short numbers without a month name,
      // such as "7/31", give no date.
      if (a.IsYear()) return {{a.value, b.value, 1}};
    } else if (numbers.size() == 3 && !namedMonth) {
      const Number a = numbers[0], b = numbers[1], c = numbers[2];
      if (a.IsYear()) return {{a.value, b.value, c.value}};
      // With slashes, "31/07/2021" is day first only because 31 cannot be a month; "05/07/2021" is
      // May 7.
      if (dotted || a.value > 12) return {{year(c), b.value, a.value}};
      return {{year(c), a.value, b.value}};
    }
    return std::nullopt;
  }

  std::optional<DateTime> Assemble() const {
    const auto date = ArrangeDate();
    if (!date) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 11 PM becomes 23. An hour above 12 is kept as written,
    // whatever the marker.
    const int fullHour = afternoon && hour <= 12 ? hour % 12 + (*afternoon ? 12 : 0) : hour;
    // The ranges of day, month and time are not checked while reading. The constructor throws for
    // something like April 31, and that becomes no date here.
    try {
      const DateTime moment =
          DateTime((*date)[0], (*date)[1], (*date)[2], fullHour, minute, second) + fraction;
      // Subtracting the offset gives UTC, and ToLocalTime takes the unspecified kind as UTC.
      // Without a zone, the date keeps its written values and the unspecified kind.
      return offset ? (moment - *offset).ToLocalTime() : moment;
    } catch (const std::out_of_range&) {
      return std::nullopt;
    }
  }

  // A view of the caller's text, which has to outlive the reader.
  std::string_view rest;
  std::vector<Number> numbers;
  std::optional<int> namedMonth;
  bool dotted = false;
  bool hasTime = false;
  int hour = 0;
  int minute = 0;
  int second = 0;
  TimeSpan fraction;
  std::optional<bool> afternoon;
  std::optional<TimeSpan> offset;
};

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) { return DateReader(text).Read(); }

DateTime DateTime::Parse(std::string_view text) {
  if (const auto date = TryParse(text)) return *date;
  throw std::invalid_argument("\"" + std::string(text) + "\" is not a date");
}

}  // namespace pt
