/*
 * Puts a series of event periods through IsOnEvent at one fixed local time, then checks an event
 * without a network.
 */
#include "quests/events/PTEventInfo.h"
#include "support/PlayerTest.h"

namespace pt {

namespace {

using PTEventInfoTest = SmallCatalogueTest;

TEST_F(PTEventInfoTest, APeriodIsStrictLocalAndOnlyOnline) {
  // It is 18:00 there.
  Clock::SetZone("Asia/Seoul");
  struct Case {
    const char* start;
    const char* end;
    bool isOn;
  };
  // A blank bound is open and a set one is exclusive, so a period starting or ending at exactly
  // 18:00:00 is off. A date that can't be read turns the event off.
  const Case cases[] = {
      {"", " ", true},
      {"2025-06-11 17:59:59", "2025-06-11 18:00:01", true},
      {"2025-06-11 18:00:00", "", false},
      {"", "2025-06-11 18:00:00", false},
      {"2025-06-12", "2025-06-11", false},
      {"", "never", false},
      {"soon", "", false},
  };
  PTEventInfo info;
  for (const Case& period : cases) {
    info.start = period.start;
    info.end = period.end;
    EXPECT_EQ(PTEventInfo::IsOnEvent(&info), period.isOn) << info.ToString();
  }

  // The last row's start already turns the event off, so it is cleared to leave the network as the
  // only cause.
  info = {};
  Device::SetNetworkReachable(false);
  EXPECT_FALSE(PTEventInfo::IsOnEvent(&info));
}

}  // namespace

}  // namespace pt
