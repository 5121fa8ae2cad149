// A device that works against the game: its clock years off, a damaged backend file. The player keeps
// everything, and the game plays on.

#include "foundation/player/PlayData.h"
#include "platform/base/Clock.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "playtest/Playtest.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

class HostileDevice : public GameFixture {};

constexpr double YearDays = 365.25;

TEST_F(HostileDevice, AClockYearsOffNeitherLosesNorMakesProgress) {
  struct Case {
    double yearsOff;
    bool online;
  };
  for (const Case& given : {Case{5, true}, Case{-5, true}, Case{5, false}, Case{-5, false}}) {
    SCOPED_TRACE(testing::Message() << given.yearsOff << " years off, online " << given.online);
    Start("island2");
    const double golds = PlayData::Golds().Value();
    const int gems = PlayData::Gems().Value();
    Play(given.online ? "network on" : "network off");
    Clock::SetDeviceOffset(TimeSpan::FromDays(given.yearsOff * YearDays));
    // Offline, the island opens but waits for the true time before its buttons work.
    driver().Restart(60);
    Wait(30);
    driver().Restart(60);
    Wait(10);
    // Minutes away earn a little, as on a true clock; years earn no more than a long absence would.
    EXPECT_GE(PlayData::Golds().Value(), golds);
    EXPECT_LT(PlayData::Golds().Value(), golds * 2);
    EXPECT_GE(PlayData::Gems().Value(), gems);
    EXPECT_LE(PlayData::Gems().Value(), gems + 1000);
    Clock::SetDeviceOffset({});
    Play("network on");
    Restart(5);
    Play("home");
  }
}

TEST_F(HostileDevice, ADamagedBackendFileLeavesTheSaveWhole) {
  Start("island2");
  Restart(5);
  const std::filesystem::path file = EmbeddedBackend::Folder() / "backend.db";
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string whole = *Files::ReadText(file);
  ASSERT_TRUE(Files::WriteText(file, whole.substr(0, whole.size() / 3)));
  const double golds = PlayData::Golds().Value();

  LogWatch::ExpectError("The backend is not available");
  LogWatch::ExpectError("database disk image is malformed");
  Restart(60);
  EXPECT_GE(PlayData::Golds().Value(), golds);
  Play("monkey 20\nhome\ntap \"Button (quest)\"\nuntil QuestPopup 3\nback");
  Restart(5);
  EXPECT_TRUE(PlayData::HasMyData());
}

}  // namespace
}  // namespace pt
