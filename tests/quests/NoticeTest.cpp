/*
 * Checks the rules for when a notice may show, whether its text or picture counts as new, and
 * which language's version is read. No popup is opened: the tests write the preferences that
 * closing or dismissing a notice would leave, then ask NoticeManager's static checks. The clock is
 * simulated and its zone is UTC, so the day that a mark covers doesn't depend on the machine.
 */
#include "foundation/preferences/PrefsKeys.h"
#include "platform/base/Clock.h"
#include "platform/storage/Preferences.h"
#include "quests/notices/NoticeManager.h"
#include "support/PlayerTest.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

class NoticeTest : public PlayerTest {
 protected:
  NoticeTest() { Clock::SetZone("UTC"); }

  static void SetLocalNow(int day, int hour, int minute) {
    Clock::Simulate(DateTime(2031, 3, day, hour, minute, 0, DateTimeKind::Utc));
  }
};

TEST_F(NoticeTest, ANoticeComesBackTwoHoursAfterItClosedButNotOnADayMarkedDoNotShow) {
  SetLocalNow(4, 12, 0);
  EXPECT_TRUE(NoticeManager::CheckNoticeTextShowTime()) << "the first check ever";
  EXPECT_TRUE(NoticeManager::CheckNoticeTextShowTime()) << "until it is closed once";

  Preferences::SetString(PrefsKeys::LAST_NOTICE_CHECK_DATE_TEXT, Clock::Now().ToString());
  // The two hours must be exceeded: closed at 12:00, the notice is still held back at 14:00 and
  // comes at 14:01.
  SetLocalNow(4, 14, 0);
  EXPECT_FALSE(NoticeManager::CheckNoticeTextShowTime());
  SetLocalNow(4, 14, 1);
  EXPECT_TRUE(NoticeManager::CheckNoticeTextShowTime());

  // Not today, pressed at 23:50, which also closes it.
  SetLocalNow(4, 23, 50);
  // The two keys hold different formats: the mark is a tick count, the closing time a date string.
  Preferences::SetString(PrefsKeys::DO_NOT_SHOW_DATE_TEXT, std::to_string(Clock::Now().Ticks()));
  Preferences::SetString(PrefsKeys::LAST_NOTICE_CHECK_DATE_TEXT, Clock::Now().ToString());
  SetLocalNow(4, 23, 59);
  EXPECT_FALSE(NoticeManager::CheckNoticeTextShowTime());
  // The mark ended with its day, but only 1 h 59 min have passed since the closing at 23:50. At
  // 01:51 it is 2 h 1 min, and neither rule holds the notice back.
  SetLocalNow(5, 1, 49);
  EXPECT_FALSE(NoticeManager::CheckNoticeTextShowTime());
  SetLocalNow(5, 1, 51);
  EXPECT_TRUE(NoticeManager::CheckNoticeTextShowTime());

  // A mark that can't be read blocks nothing. The check also writes to the preferences here,
  // replacing the text with the ticks of a day long past, so the next read finds a number.
  Preferences::SetString(PrefsKeys::DO_NOT_SHOW_DATE_TEXT, "yesterday");
  EXPECT_TRUE(NoticeManager::CheckNoticeTextShowTime());
  EXPECT_EQ(Preferences::GetString(PrefsKeys::DO_NOT_SHOW_DATE_TEXT),
            std::to_string(DateTime(1999, 1, 1).Ticks()));
}

TEST_F(NoticeTest, AChangedTextIsNewButTheFirstTextEverIsNot) {
  Locale::SetLocale(SystemLanguage::English);
  NoticeTextData text;
  text.English = "The tide is high";
  // Nothing is stored yet, so there is no earlier text to differ from.
  EXPECT_FALSE(NoticeManager::CheckNoticeTextChanged(text));
  Preferences::SetString(PrefsKeys::LAST_NOTICE_CHECK_DATE_TEXT, Clock::Now().ToString());
  Preferences::SetString(PrefsKeys::NOTICE_TEXT, "The tide is high");
  EXPECT_FALSE(NoticeManager::CheckNoticeTextChanged(text));
  text.English = "The tide is low";
  EXPECT_TRUE(NoticeManager::CheckNoticeTextChanged(text));
}

TEST_F(NoticeTest, OnlyAHigherVersionMakesAPictureNew) {
  NoticeImageData record;
  EXPECT_FALSE(NoticeManager::CheckNoticeImageVersion(record)) << "a blank version";
  record.Version = "3";
  EXPECT_TRUE(NoticeManager::CheckNoticeImageVersion(record)) << "nothing cached yet";
  Preferences::SetString(PrefsKeys::NOTICE_IMAGE_VERSION, "2");
  EXPECT_TRUE(NoticeManager::CheckNoticeImageVersion(record));
  Preferences::SetString(PrefsKeys::NOTICE_IMAGE_VERSION, "3");
  EXPECT_FALSE(NoticeManager::CheckNoticeImageVersion(record));
  // A version that isn't a number is not handled inside the check; the exception reaches the
  // caller.
  record.Version = "three";
  EXPECT_THROW(NoticeManager::CheckNoticeImageVersion(record), std::invalid_argument);
}

TEST_F(NoticeTest, ALanguageWithoutANoticeOfItsOwnReadsTheEnglishOne) {
  // The texts fill the fields in the order they are declared, so reordering the languages in
  // NoticeTextData would hand them to the wrong ones.
  NoticeTextData text{"繁體", "简体", "Hello", "こんにちは", "안녕"};
  NoticeImageData image;
  image.English = "notices/banner.png";
  image.Japanese = "notices/banner_ja.png";
  image.Show = "TRUE";
  // Russian falls back to English for both text and picture. Simplified Chinese has a text but its
  // picture is left blank, and that blank is returned as it is, without a fallback to the English
  // picture.
  const std::tuple<SystemLanguage, const char*, const char*> cases[] = {
      {SystemLanguage::Japanese, "こんにちは", "notices/banner_ja.png"},
      {SystemLanguage::Russian, "Hello", "notices/banner.png"},
      {SystemLanguage::ChineseSimplified, "简体", ""},
  };
  for (const auto& [language, expectedText, expectedPicture] : cases) {
    Locale::SetLocale(language);
    EXPECT_EQ(text.NoticeText(), expectedText);
    EXPECT_EQ(image.ImageURL(), expectedPicture);
  }
  EXPECT_TRUE(image.IsShow());
  image.Show = "yes";
  EXPECT_FALSE(image.IsShow());
}

}  // namespace
}  // namespace pt
