/*
 * Checks number patterns, the filling of places in a text and the refusal of malformed formats,
 * each against the exact text expected.
 */
#include "platform/base/Format.h"

#include <gtest/gtest.h>

namespace pt {
namespace {

NAMED_ENUM(Tide, Slack = -1, Ebb, Flood);

TEST(Format, NumbersFollowTheirPatterns) {
  // Halves round away from zero, judged by the decimal as written: 1.005 gives 1.01 though the
  // double lies just below it. Rounding can carry into the exponent, as 9.9999e20 becomes 1E+21,
  // and a result of zero loses its minus sign. Large whole numbers must keep every digit, which a
  // double could not do for MaxTicks.
  const struct {
    FormatArg value;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {2.5, "0", "3"},
      {-2.5F, "0", "-3"},
      {-0.4, "0", "0"},
      {0.5, "0", "1"},
      {0.05, "0", "0"},
      {1.005, "0.00", "1.01"},
      {7, "000", "007"},
      {-7, "D2", "-07"},
      {999.96, "#,0.#", "1,000"},
      {1234567.84, "#,0.#", "1,234,567.8"},
      {0.25, "###.#", ".3"},
      {0, "###.#", ""},
      {12.0, "0.#", "12"},
      {123456.0, "0.###E+0", "1.235E+5"},
      {9.9999e20, "0.###E+0", "1E+21"},
      {0.125F, "P0", "13%"},
      {0.05F, "P1", "5.0%"},
      {0.0F, "P0", "0%"},
      {1234.5, "N0", "1,235"},
      {3, "F1", "3.0"},
      {10, "X2", "0A"},
      {0.15F * 100, "", "15"},
      {0.1 + 0.2, "", "0.3"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {1.06e19, "", "1.06E+19"},
      {1.06e19, "#,0", "10,600,000,000,000,000,000"},
      {INT64_MIN, "#,0", "-9,223,372,036,854,775,808"},
      {DateTime::MaxTicks, "", "3155378975999999999"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToText(c.value, c.pattern), c.expected) << c.pattern;
}

TEST(Format, FillsPlacesWithEveryKindOfValue) {
  // The text put in for {1} itself reads "{0}" and must come out as it is, not be filled again.
  EXPECT_EQ(Format("{{ {1}: {0} }} {0}", true, "{0}"), "{ {0}: True } True");
  // A value without a name prints as its number, and an empty optional as nothing.
  EXPECT_EQ(Format("{0}/{1}/{2}", Tide::Slack, static_cast<Tide>(9), std::optional<int>()), "Slack/9/");
  EXPECT_EQ(Format("{0:M.dd} {0:HH:mm} {1}", DateTime(2021, 7, 4, 15, 6), TimeSpan(26, 3, 4)),
            "7.04 15:06 1.02:03:04");
  // Width counts characters, not bytes: é takes two bytes in UTF-8 but is still padded with two
  // spaces.
  EXPECT_EQ(Format("[{0,3}|{0,-3}]", "é"), "[  é|é  ]");
}

TEST(Format, RefusesBrokenFormats) {
  for (const char* format : {"{1}", "{", "}", "{x}", "{-1}", "{0,99999999}", "{0:Q}"}) {
    EXPECT_THROW(Format(format, 1), std::invalid_argument) << format;
  }
}

}  // namespace
}  // namespace pt
