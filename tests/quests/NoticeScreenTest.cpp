#include "platform/storage/Preferences.h"
#include "support/GameFixture.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

class Notices : public GameFixture {
 protected:
  void ComeBack(float hoursAway) {
    Background(hoursAway * 3600);
    Play("until OfflineRewardPopup 5\nback\nwait 2");
  }
};

// Both notices are published with this build: a welcome text, and a picture from the backend's file store.
TEST_F(Notices, EachShowsAfterTheWelcomeBackAgainAfterTwoHoursAndNotOnADayMarkedNotAgain) {
  options["--now"] = "2031-03-04 08:00:00";
  Start("island1");
  Wait(0.5);
  ComeBack(1);
  ASSERT_TRUE(Sees("bannerImage"));
  Tap("imageCloseButton");
  Play("wait 1");
  EXPECT_THAT(TextOf("messageText"), testing::HasSubstr("Welcome to Plovertide"));
  Play("tap CloseButton\nuntil-gone NoticePopup 2");
  EXPECT_EQ(Preferences::GetString("notice_image_version"), "1");

  ComeBack(1);
  EXPECT_FALSE(Sees("NoticePopup"));

  // Two hours after they closed, both come again, the picture now from the device's own copy.
  ComeBack(1);
  EXPECT_TRUE(Sees("bannerImage"));
  Play("tap doNotShowTodayImageButton\nwait 1\ntap doNotShowTodayButton\nuntil-gone NoticePopup 2");
  ComeBack(3);
  EXPECT_FALSE(Sees("NoticePopup"));
  ComeBack(12);
  EXPECT_TRUE(Sees("NoticePopup"));
}

// However a read or a download ends, the opening sequence must not wait on the notices for good. The other
// notice still opens and stays up, so the flags can only come from the ending under test.
TEST_F(Notices, EveryEndingOfAReadOrADownloadLetsTheOpeningGoOn) {
  const struct {
    const char* ending;
    const char* script;
    const char* error;
  } cases[] = {
      {"a read that fails", "backend fail ReadTree", ""},
      {"a text that lacks a language", "tree put tests/fixtures/notices/half_text.json",
       "notice_text lacks Korean"},
      {"a new picture without an address", "tree put tests/fixtures/notices/blank_picture.json", ""},
      {"a picture that does not download", "backend fail GetFile", ""},
  };
  for (const auto& [ending, script, error] : cases) {
    SCOPED_TRACE(ending);
    options["--now"] = "2031-03-04 08:00:00";
    Start("island1");
    Wait(0.5);
    if (*error) LogWatch::ExpectError(error);
    Play(script);
    PlayData::flags().CheckedNotice = false;
    PlayData::flags().ReadyToShowSuggestion = false;
    ComeBack(1);
    EXPECT_TRUE(PlayData::flags().CheckedNotice);
    EXPECT_TRUE(PlayData::flags().ReadyToShowSuggestion);
    Play("backend mend\ntree put assets/backend/trees/main/notices.json");
  }
}

// Asked for from the settings, a picture that cannot be fetched says there is no news, not "fetching" for
// ever.
TEST_F(Notices, AForcedPictureThatCannotBeFetchedSaysThereIsNoNews) {
  options["--now"] = "2031-03-04 08:00:00";
  Start("island1");
  Play(
      "backend fail GetFile\ntap \"Button (settings)\"\nuntil SettingsPopup 2\n"
      "wait 1\ndrag 270 800 270 200 1.5\nwait 1\ntap noticeButton\nwait 3");
  EXPECT_FALSE(Sees("loadingImage"));
  EXPECT_FALSE(Sees("bannerImage"));
  EXPECT_THAT(TextOf("NoticePopup"), testing::HasSubstr("No news today"));
}

}  // namespace
}  // namespace pt
