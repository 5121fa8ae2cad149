/*
 * Checks calendar limits, parsing, zone conversion and the simulated clock. Zone and clock are
 * shared by the whole process, so the fixture sets Seoul, nine hours ahead of UTC and without
 * summer time, before each test and resets the clock after it.
 */
#include "platform/base/DateTime.h"

#include <gtest/gtest.h>

#include "platform/base/Clock.h"

namespace pt {
namespace {

class Dates : public testing::Test {
  void SetUp() override { Clock::SetZone("Asia/Seoul"); }
  void TearDown() override { Clock::Reset(); }
};

TEST_F(Dates, SpanYearOneToYear9999) {
  EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd hh:mm:ss.fffffff tt"),
            "9999-12-31 11:59:59.9999999 PM");
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(1994, 11, 6).ToString("ddd, dd MMM"), "Sun, 06 Nov");
  // February has no 31st, so the day falls back to the last one, the 29th in a leap year.
  EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
  // Nine hours more would pass the end of the range. Conversion stops at the limit, while the Add
  // methods throw.
  EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
  EXPECT_THROW((void)DateTime::MaxValue().AddSeconds(1), std::out_of_range);
  EXPECT_THROW((void)DateTime().AddDays(1e300), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST_F(Dates, AreReadInManyForms) {
  // The last three forms name their own zone and are converted to Seoul: 09:29:05 at -05:30 is
  // 14:59:05 UTC, which is 23:59:05 there.
  for (const char* text :
       {"2021-07-31 23:59:05", " 2021/7/31 23:59:05 ", "2021-07-31T23:59:05.000", "7/31/2021 11:59:05 PM",
        "31.07.2021 23:59:05", "2021. 7. 31. 23:59:05", "July 31, 2021 23:59:05",
        "Sat, 31 Jul 2021 14:59:05 GMT", "2021-07-31T14:59:05Z", "2021-07-31 09:29:05-05:30"}) {
    EXPECT_EQ(DateTime::TryParse(text), DateTime(2021, 7, 31, 23, 59, 5)) << text;
  }
  EXPECT_EQ(DateTime::Parse("0001-01-01"), DateTime::MinValue());
  for (const char* text : {"", " ", "soon", "12", "2021-13-01", "2021-02-30", "2021-07-31 24:00:00",
                           "2021-07-31 x", "99999999999-01-01", "2021-07-31 10:"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST_F(Dates, ConvertOnceAndFollowClockChanges) {
  // A time of no stated kind is taken as UTC, and the result is marked as local, so a second
  // conversion adds nothing.
  EXPECT_EQ(DateTime(2021, 7, 31, 23, 30).ToLocalTime().ToLocalTime(), DateTime(2021, 8, 1, 8, 30));
  ASSERT_TRUE(Clock::SetZone("Europe/Berlin"));
  // Berlin moves its clocks forward at 01:00 UTC on this day, so 00:30 is one hour ahead and 01:30
  // and 02:30 are two.
  for (const int hour : {0, 1, 2}) {
    const DateTime utc(2024, 3, 31, hour, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ((utc.ToLocalTime() - utc).Hours(), hour == 0 ? 1 : 2);
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
  }
  EXPECT_FALSE(Clock::SetZone("Atlantis/Harbour"));
}

TEST_F(Dates, TheDeviceClockCanBeWrong) {
  Clock::Simulate(DateTime(2024, 5, 1));
  Clock::SetDeviceOffset(TimeSpan::FromHours(2));
  Clock::Advance(TimeSpan::FromMinutes(1));
  EXPECT_EQ(Clock::TrueUtcNow(), DateTime(2024, 5, 1, 0, 1));
  // One minute past midnight UTC, plus the device's error of two hours and Seoul's nine, reads
  // 11:01. The true time leaves the device's error out.
  EXPECT_EQ(Clock::Now(), DateTime(2024, 5, 1, 11, 1));
}

TEST_F(Dates, SpansRoundToMilliseconds) {
  // Rounded to milliseconds this is 25920 seconds, exactly 7 hours 12 minutes.
  EXPECT_EQ(TimeSpan::FromSeconds(25919.9996).ToString(), "07:12:00");
  EXPECT_EQ(TimeSpan::FromSeconds(-90.5).ToString(), "-00:01:30.5000000");
}

}  // namespace
}  // namespace pt
