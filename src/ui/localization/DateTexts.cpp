/*
 * Builds localized date texts, in which a period ending at midnight shows the day before as its
 * last.
 */
#include "ui/localization/DateTexts.h"

#include "ui/localization/Locale.h"

namespace pt::DateTexts {

DateTime LastDay(DateTime end) {
  // 10 May 00:00 gives 9 May, but 10 May 00:01 gives 10 May. Tick zero has no earlier tick to step
  // to.
  if (end.Ticks() > 0 && end.TimeOfDay().Ticks() == 0) return end.AddTicks(-1).Date();
  return end.Date();
}

std::string Day(DateTime date) {
  return Locale::Get("year_month_day", date.Year(), date.Month(), date.Day());
}

std::string MonthDay(DateTime date) { return Locale::Get("month_day", date.Month(), date.Day()); }

std::string Period(DateTime start, DateTime end, bool withYear) {
  const DateTime last = LastDay(end);
  return Locale::Get("date_period", withYear ? Day(start) : MonthDay(start),
                     withYear ? Day(last) : MonthDay(last));
}

}  // namespace pt::DateTexts
