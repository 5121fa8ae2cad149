/*
 * Checks the texts that Numbers makes of amounts, percentages, counts and prices: where digits are
 * cut, where they are rounded, and which units and marks they take. The language and the number
 * format mode are shared state behind static calls, so an expectation holds for the latest
 * Locale::SetLocale or SetNumberFormatMode before it. Tables pair an input with its exact text,
 * and a loop runs through them.
 */
#include <limits>

#include "foundation/numbers/NumberFormatter.h"
#include "foundation/numbers/Numbers.h"
#include "support/PlayerTest.h"
#include "ui/localization/Locale.h"

namespace pt {

namespace {

using NumbersTest = SmallCatalogueTest;

// Beside a letter the digits are cut, so 1299.99 reads 1.2A and 2e78, a hair short once scaled,
// reads 1.9Z. Below 1000 and in scientific form they are rounded: 999.6 gives 1000 and
// 1.2345678e200 gives 1.235E+200. A negative amount gets no letter.
TEST_F(NumbersTest, TheAlphabetCutsAndThenTurnsScientific) {
  Numbers::SetNumberFormatMode(NumberFormatMode::Korean);
  const std::pair<double, const char*> cases[] = {
      {0, "0"},          {999, "999"},
      {999.6, "1000"},   {1000, "1A"},
      {1299.99, "1.2A"}, {1e6, "1B"},
      {-5000, "-5000"},  {1e78, "999.9Y"},
      {1.5e78, "1.5Z"},  {2e78, "1.9Z"},
      {5e81, "5aa"},     {1e105, "1aj"},
      {1e108, "1E+108"}, {1.2345678e200, "1.235E+200"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(Numbers::NumberFormat(number), text);
  EXPECT_FALSE(Numbers::NumberFormat(std::numeric_limits<double>::infinity()).empty());
  EXPECT_EQ(Numbers::NumberFormat(1234, true), "1.2K");
  // A unit list with a single entry has nothing for thousands, so 1500 goes straight to scientific
  // form.
  EXPECT_EQ(NumberFormatter(SystemLanguage::English, {""}).Format(1500), "1.5E+3");
}

// A half goes up, not to the even neighbour: 2.5 gives 3.
TEST_F(NumbersTest, TheFormatRoundsWholeNumbers) {
  Locale::SetLocale(SystemLanguage::English);
  const std::pair<double, const char*> cases[] = {{310.875, "311"}, {2.5, "3"}, {2.4, "2"}, {999.6, "1000"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Numbers::NumberFormat(number), text) << number;
}

// Where both amounts would read alike, the held one steps down by its last digit: 1250 and 1299
// are both 1.2K, so it becomes 1.1K. 1180 reads 1.1K anyway and stays. At a unit's lower edge,
// 1050 of 1099 falls back to 999.
TEST_F(NumbersTest, AnAmountShortOfItsGoalNeverReadsAsTheGoal) {
  // held, goal, language, held as written beside the goal
  const std::tuple<double, double, SystemLanguage, const char*> cases[] = {
      {49.5, 50, SystemLanguage::English, "49"},
      {49.4, 50, SystemLanguage::English, "49"},
      {50, 50, SystemLanguage::English, "50"},
      {60, 50, SystemLanguage::English, "60"},
      {1250, 1299, SystemLanguage::English, "1.1K"},
      {1180, 1299, SystemLanguage::English, "1.1K"},
      {1050, 1099, SystemLanguage::English, "999"},
      {0.4, 0.6, SystemLanguage::English, "0"},
      {9999.96, 9999.98, SystemLanguage::Korean, "9,999.9"},
      {12'340, 12'399, SystemLanguage::Korean, "1.1만"},
  };
  for (const auto& [held, goal, language, text] : cases) {
    Locale::SetLocale(language);
    EXPECT_EQ(Numbers::NumberFormatShortOf(held, goal), text) << held << " of " << goal;
    if (held < goal) EXPECT_NE(Numbers::NumberFormatShortOf(held, goal), Numbers::NumberFormat(goal));
  }
}

// Korean changes unit at ten thousand: 12345678 / 10000 is 1234.5678, cut to 1,234.5. The unit is
// chosen before rounding, so 9999.99 becomes 10,000 without one.
TEST_F(NumbersTest, AutomaticFollowsTheLanguage) {
  Locale::SetLocale(SystemLanguage::Korean);
  EXPECT_EQ(Numbers::NumberFormat(9999.5), "9,999.5");
  EXPECT_EQ(Numbers::NumberFormat(9999.99), "10,000");
  EXPECT_EQ(Numbers::NumberFormat(12345), "1.2만");
  EXPECT_EQ(Numbers::NumberFormat(12345678), "1,234.5만");

  for (const SystemLanguage language : Locale::availableLanguage) {
    Locale::SetLocale(language);
    EXPECT_THAT(Numbers::NumberFormat(1.25e12), testing::MatchesRegex("1[.,]2[^0-9]+")) << EnumName(language);
  }

  // The locale is still the last one of the loop; the overridden setting is what leads to letters
  // here.
  Settings::Override(Settings::Language, "Hungarian");
  Numbers::SetNumberFormatFirstTime();
  EXPECT_EQ(Numbers::NumberFormat(1234), "1.2A");
}

TEST_F(NumbersTest, PercentagesAndCountsGroupTheirDigitsAsTheLanguageDoes) {
  const std::tuple<SystemLanguage, double, const char*, const char*> cases[] = {
      {SystemLanguage::English, 46.76, "P0", "4,676%"},
      {SystemLanguage::Russian, 46.76, "P0", "4\u00A0676%"},
      {SystemLanguage::German, 1234.5, "P1", "123\u00A0450,0%"},
      {SystemLanguage::Korean, 0.125, "P1", "12.5%"},
  };
  for (const auto& [language, share, pattern, text] : cases) {
    Locale::SetLocale(language);
    EXPECT_EQ(Numbers::Percent(share, pattern), text) << EnumName(language);
  }

  Locale::SetLocale(SystemLanguage::Russian);
  EXPECT_EQ(Numbers::Count(1500), "1\u00A0500");
  Locale::SetLocale(SystemLanguage::Japanese);
  EXPECT_EQ(Numbers::Count(1234567), "1,234,567");
}

// Where a language writes a decimal comma, every amount does: with its unit, without one, as a price, and
// with the alphabet's units only where the player chose them.
TEST_F(NumbersTest, AFractionTakesTheDecimalMarkOfTheLanguage) {
  const std::tuple<SystemLanguage, double, const char*, const char*> cases[] = {
      {SystemLanguage::Russian, 418'560, "418,5тыс", "0,99"},
      {SystemLanguage::French, 1'250'000, "1,2M", "0,99"},
      {SystemLanguage::English, 418'560, "418.5K", "0.99"},
      {SystemLanguage::Japanese, 12'345, "1.2万", "0.99"},
  };
  for (const auto& [language, amount, text, price] : cases) {
    Locale::SetLocale(language);
    EXPECT_EQ(Numbers::NumberFormat(amount), text) << EnumName(language);
    EXPECT_EQ(Numbers::Decimal(0.99, "0.00"), price) << EnumName(language);
  }
  Locale::SetLocale(SystemLanguage::Russian);
  EXPECT_EQ(Numbers::NumberFormat(1e60), "1E+60");
  EXPECT_EQ(Numbers::NumberFormat(1.5e60), "1,5E+60");
  EXPECT_EQ(Numbers::NumberFormatShortOf(1250, 1299), "1,1тыс");
  // Decimal rounds where NumberFormat cuts: .678 becomes ,68.
  EXPECT_EQ(Numbers::Decimal(12'345.678, "#,0.00"), "12\u00A0345,68");
  Numbers::SetNumberFormatMode(NumberFormatMode::Alphabet);
  EXPECT_EQ(Numbers::NumberFormat(1234), "1.2A");
}

}  // namespace

}  // namespace pt
