#pragma once

#include <string>

#include "platform/base/DateTime.h"

// Dates as the player's language writes them, in its own order.
namespace pt::DateTexts {

// The last day that a period ending at `end` holds: an end at midnight closes the day before.
DateTime LastDay(DateTime end);
// A day with its year, such as "12/31/2027", "31.12.2027" or "2027年12月31日".
std::string Day(DateTime date);
// A day of the month without the year, such as "12/31" or "31.12".
std::string MonthDay(DateTime date);
// From the first day to the last one of a period, such as "6/1/2025 – 12/31/2027"; `withYear` false leaves
// the years out, for a period that the player reads within its season.
std::string Period(DateTime start, DateTime end, bool withYear = true);

}  // namespace pt::DateTexts
