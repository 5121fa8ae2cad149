#include "core/network/NetworkManager.h"
#include "platform/base/Clock.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

class Attendance : public GameFixture {
 protected:
  void StartRunning(int taken) {
    // 23:58 in Seoul.
    options["--zone"] = "Asia/Seoul";
    options["--now"] = "2031-03-04 14:58:00";
    Start("island2", [taken](SaveData& save) {
      save.SetAttendance7On(true);
      save.SetLastAttendance7CheckCount(taken);
      save.SetLastAttendance7CheckDate("2000-01-01");
    });
  }

  void Claim() { Play("tap getButton\nuntil nextButton 3\ntap nextButton\nuntil-gone RewardPopup 3"); }

  static int Taken() { return PlayData::MyData().LastAttendance7CheckCount(); }
};

TEST_F(Attendance, PaysTheNextBoxOncePerLocalDayByTheServersClock) {
  StartRunning(0);
  const int gems = PlayData::Gems().Value();
  Play("tap \"Button (attendance)\"\nuntil AttendancePopup 2");
  EXPECT_THAT(TextOf("day1"), testing::HasSubstr("Day 1"));
  Claim();
  EXPECT_EQ(PlayData::Gems().Value(), gems + 50);
  EXPECT_EQ(PlayData::MyData().LastAttendance7CheckDate(), "2031-03-04");

  // A second tap on the same local day pays nothing.
  Play("tap getButton\nwait 1\nuntil-gone RewardPopup 0.1");
  EXPECT_EQ(Taken(), 1);
  Back();

  // A device clock set a day ahead opens no new day.
  Clock::SetDeviceOffset(TimeSpan::FromDays(1));
  Play("tap \"Button (attendance)\"\nuntil AttendancePopup 2\ntap getButton\nwait 1\nback");
  EXPECT_EQ(Taken(), 1);
  Clock::SetDeviceOffset({});

  // Two minutes later it is tomorrow in Seoul, though not in UTC.
  Wait(130);
  Play("tap \"Button (attendance)\"\nuntil AttendancePopup 2");
  const int churu = PlayData::ChuruData()->value;
  Claim();
  EXPECT_EQ(Taken(), 2);
  EXPECT_EQ(PlayData::ChuruData()->value, churu + 100);
}

// Zones far east and west of each other, and the device's clock set back and forward again, open no local day
// a second time: a box is paid on a later day only.
TEST_F(Attendance, PaysEachLocalDayOnceWhateverTheZoneAndTheClock) {
  // By the debug rules, which take the device's clock for the server's.
  options["--dev"] = "";
  options["--zone"] = "Pacific/Tongatapu";
  // 01:00 on the 5th in Tonga.
  options["--now"] = "2031-03-04 12:00:00";
  Start("island2", [](SaveData& save) {
    save.SetAttendance7On(true);
    save.SetLastAttendance7CheckDate("2000-01-01");
  });
  const auto tryToClaim = [this] {
    Play("wait 3\nhome\ntap \"Button (attendance)\"\nuntil AttendancePopup 2\ntap getButton\nwait 1");
    Play("tap-if nextButton\nwait 1\nhome");
  };
  tryToClaim();
  ASSERT_EQ(Taken(), 1);
  for (const auto& [line, away] : {std::pair("zone Pacific/Pago_Pago", 3600),
                                   {"zone Pacific/Tongatapu", 3600},
                                   {"clock -1d", 60},
                                   {"clock -365d", 60},
                                   {"clock 0", 60}}) {
    Play(line);
    Restart(away);
    tryToClaim();
    EXPECT_EQ(Taken(), 1) << line;
  }
  // The next day in Tonga.
  Restart(22 * 3600);
  tryToClaim();
  EXPECT_EQ(Taken(), 2);
}

TEST_F(Attendance, TheSeventhBoxEndsIt) {
  StartRunning(6);
  Play("tap \"Button (attendance)\"\nuntil AttendancePopup 2");
  Claim();
  EXPECT_EQ(Taken(), 7);
  EXPECT_FALSE(PlayData::MyData().Attendance7On());
  Back();
  Play("until-gone \"Button (attendance)\" 2");
}

// The wait before the reward outlives the card: closed at once with the back key, the reward still comes and
// the wait is lifted.
TEST_F(Attendance, ClosingTheCardAtOnceStillShowsTheReward) {
  StartRunning(0);
  Play("tap \"Button (attendance)\"\nuntil AttendancePopup 2\ntap getButton\nback\nwait 0.1");
  EXPECT_FALSE(Sees("AttendancePopup"));
  Play("until RewardPopup 2");
  EXPECT_FALSE(Sees("NetWaitingPopup"));
}

}  // namespace
}  // namespace pt
