#include "platform/storage/Preferences.h"
#include "support/GameFixture.h"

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

}  // namespace
}  // namespace pt
