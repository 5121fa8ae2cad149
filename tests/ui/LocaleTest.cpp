/*
 * Checks how the game chooses and remembers its language, and which words, dates, fonts and
 * pictures come of it. Several tests set the current language with Locale::SetLocale and then ask
 * DateTexts, FontData or a cat for the result, so later lines depend on the language set last.
 * Others name the language in the call to Locale::Get and leave the current one alone.
 */
#include "foundation/save/CatData.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/LayoutBuilder.h"
#include "platform/ui/Text.h"
#include "support/PlayerTest.h"
#include "ui/localization/DateTexts.h"
#include "ui/localization/FontData.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/localization/LocaleData.h"

namespace pt {

namespace {

using LocaleTest = PlayerTest;

TEST_F(LocaleTest, TheDeviceChoosesTheLanguageOnlyOnce) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"Arabic", 10, "en"}, {"Hindi", 42, "en"}, {"ChineseTraditional", 41, "zh"}};
  for (const auto& [language, stored, code] : cases) {
    // Without a stored choice the next start counts as the first one. Left in place, the number
    // from the case before would win over the device's language.
    Preferences::Delete("language");
    Settings::Override(Settings::Language, language);
    Restart();
    // The number kept is the device's own language even where the texts are in another: Arabic
    // stores 10 and still reads as "en".
    EXPECT_EQ(Preferences::GetInt("language"), stored);
    EXPECT_EQ(Locale::Code(), code);
  }
  // Nothing is deleted this time, so the choice stored by the last case must win over Thai. That
  // case therefore has to stay last in the table.
  Settings::Override(Settings::Language, "Thai");
  Restart();
  EXPECT_EQ(Locale::currentLanguage(), SystemLanguage::ChineseTraditional);
}

// A period is written in the language's own order, with its years unless it is read within its season, and
// ends on its last day: an end at midnight closes the day before.
TEST_F(LocaleTest, APeriodReadsInTheLanguagesOrderToItsLastDay) {
  const DateTime start(2025, 6, 1);
  // Midnight on 1 March 2027 reads as 28 February, while one second later it is still 1 March. An
  // end at 23:59:59 keeps its own day.
  const std::tuple<SystemLanguage, DateTime, bool, const char*> cases[] = {
      {SystemLanguage::English, DateTime(2027, 12, 31, 23, 59, 59), true, "6/1/2025 – 12/31/2027"},
      {SystemLanguage::Russian, DateTime(2027, 12, 31, 23, 59, 59), true, "01.06.2025 – 31.12.2027"},
      {SystemLanguage::Japanese, DateTime(2025, 6, 15), true, "2025年6月1日～2025年6月14日"},
      {SystemLanguage::German, DateTime(2027, 3, 1), false, "1.6. – 28.2."},
      {SystemLanguage::Russian, DateTime(2027, 3, 1), false, "01.06 – 28.02"},
      {SystemLanguage::English, DateTime(2027, 3, 1, 0, 0, 1), false, "6/1 – 3/1"},
  };
  for (const auto& [language, end, withYear, text] : cases) {
    Locale::SetLocale(language);
    EXPECT_EQ(DateTexts::Period(start, end, withYear), text) << EnumName(language);
  }
  // Order and separators differ by language, so only the year and the day are looked for.
  for (const SystemLanguage language : Locale::availableLanguage) {
    Locale::SetLocale(language);
    EXPECT_THAT(DateTexts::Day(DateTime(2027, 12, 31)), testing::HasSubstr("2027")) << EnumName(language);
    EXPECT_THAT(DateTexts::Day(DateTime(2027, 12, 31)), testing::HasSubstr("31")) << EnumName(language);
  }
}

// A cat that kept its kind's name, as it had it in the language of the day it was named, reads it in the
// player's language; a name of the player's own stays as it is.
TEST_F(LocaleTest, ACatWithItsKindsNameReadsItInThePlayersLanguage) {
  CatData cat("ashort");
  Locale::SetLocale(SystemLanguage::Russian);
  // An empty name counts as the kind's name too, and the English one is recognised while the
  // player reads Russian.
  for (const char* name : {"", "Silver Tabby", "Серебряный табби"}) {
    cat.name = name;
    EXPECT_EQ(cat.Name(), "Серебряный табби") << name;
  }
  cat.name = "Pebble";
  EXPECT_EQ(cat.Name(), "Pebble");
}

// An income is written as its amount, a space and its interval: "8 per 2s", never "8 2秒ごと".
TEST_F(LocaleTest, AnIncomeAndItsIntervalNeverReadAsTwoNumbers) {
  for (const SystemLanguage language : Locale::availableLanguage) {
    const std::string income = "8 " + Locale::Get(language, "facilityUpgradePopup.goldEarning.desc2", 2);
    EXPECT_THAT(income, testing::Not(testing::ContainsRegex("[0-9] [0-9]"))) << EnumName(language);
  }
}

TEST_F(LocaleTest, EveryLanguageFillsItsPlaces) {
  for (const SystemLanguage language : Locale::availableLanguage) {
    // The argument looks like a place itself. It must come out untouched, so text that was filled
    // in is not searched for places again.
    EXPECT_THAT(Locale::Get(language, "visitCatNamePrefix", "{1}Mochi"), testing::HasSubstr("{1}Mochi"));
  }
  // An unknown key comes back in brackets as it was asked for, its own {0} left unfilled.
  EXPECT_EQ(Locale::Get("no.such.{0}", 3), "[no.such.{0}]");
  EXPECT_EQ(Locale::Get(SystemLanguage::Arabic, "ui.btn.free"), Locale::Get("ui.btn.free"));
  // The expected error has to be announced before the call that logs it. A missing argument is
  // logged, but the label still gets some text.
  LogWatch::ExpectError("does not fit its arguments");
  EXPECT_FALSE(Locale::Get("visitCatNamePrefix").empty());
}

TEST_F(LocaleTest, LabelsFollowAChangeOfLanguage) {
  const auto file = std::filesystem::absolute("tests/fixtures/layouts/Greeting.qml");
  const auto screen =
      SceneObject::Create("Greeting", nullptr, [&](SceneObject& root) { LayoutBuilder::Load(file, root); });
  const auto follower = screen->FindNearest("follower")->GetComponent<Text>();
  const auto embedded = screen->FindNearest("embedded")->GetComponent<Text>();
  EXPECT_EQ(follower->text(), Locale::Get("visitCatNamePrefix", "Mochi"));

  // The label starts from the English font, so the Japanese name below can only come from the
  // change of language.
  follower->SetFont(FontData::GetFont(SystemLanguage::English, false).family);
  Locale::SetLocale(SystemLanguage::Japanese);
  Locale::SendLanguageChangeEvent();
  EXPECT_EQ(follower->FontName(), "Noto Sans CJK JP");
  EXPECT_EQ(embedded->text(), "Hello, Mochi");

  // No event is sent this time: switching the screen off and on must be enough for the embedded
  // text to be read again.
  Locale::SetLocale(SystemLanguage::German);
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(embedded->text(), "Hallo, Mochi");
}

TEST_F(LocaleTest, TalkLinesAreCounted) {
  LocaleData& data = LocaleData::Instance();
  const int count = data.GetCatTalkLenth(CatTalkSituation::Visit, CatCharacter::shy);
  // Lines are numbered from 0, so the count is also the first number that is missing: with 3
  // lines, #2 exists and #3 does not.
  EXPECT_TRUE(Locale::IsExist(Format("catTalk.Visit.shy#{0}", count - 1)));
  EXPECT_FALSE(Locale::IsExist(Format("catTalk.Visit.shy#{0}", count)));
  EXPECT_GT(data.GetCatTalkLenth(CatTalkSituation::SuperSpecialAni, "SSLion"), 0);
  // Given as a string, "shy" is not taken for the character of that name and counts no lines.
  EXPECT_EQ(data.GetCatTalkLenth(CatTalkSituation::Visit, "shy"), 0);
}

TEST_F(LocaleTest, FontsKeepTheirWeightAndIconsFallBack) {
  const Font regular = FontData::GetFont(SystemLanguage::Korean, false);
  EXPECT_FALSE(FontData::NeedChange(regular.Name()));
  Locale::SetLocale(SystemLanguage::Thai);
  EXPECT_TRUE(FontData::NeedChange(regular.Name()));
  // A known regular font is exchanged for the regular Thai one, an unknown font for the bold one.
  EXPECT_EQ(FontData::GetFont(regular.Name()).Name(), "Noto Sans Thai");
  EXPECT_EQ(FontData::GetFont("Another Font").Name(), "Noto Sans Thai Bold");

  EXPECT_EQ(ImageData::Get("Price.Gold").Name(), "Price.Gold");
  EXPECT_EQ(ImageData::Get("Cat.../../missing").Name(), "Etc.dummy");
}

}  // namespace

}  // namespace pt
