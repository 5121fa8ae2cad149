/*
 * Checks that cutting, trimming, replacing and number parsing work on whole characters and strict
 * input, including broken UTF-8.
 */
#include "platform/base/Strings.h"

#include <gtest/gtest.h>

namespace pt {
namespace {

TEST(Strings, CutsNeverSplitACharacter) {
  const std::string text = "a냥🐈b";
  EXPECT_EQ(Strings::Length(text), 4);
  // The cat lies outside the basic plane and takes two UTF-16 units. A cut at three units would
  // split it, so Left16 stops before it.
  EXPECT_EQ(Strings::Length16(text), 5);
  EXPECT_EQ(Strings::Left(text, 3), "a냥🐈");
  EXPECT_EQ(Strings::Left16(text, 3), "a냥");
  EXPECT_EQ(Strings::Substring(text, 2, 9), "🐈b");
  // Each byte that belongs to no valid character counts as one.
  EXPECT_EQ(Strings::Length("\xF0\x9F!\xFF"), 4);
}

TEST(Strings, TrimsSplitsAndFolds) {
  EXPECT_EQ(Strings::Trim("\u3000 a b\n"), "a b");
  EXPECT_EQ(Strings::Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
  // Matches are taken from the left and do not overlap, so one a is left over.
  EXPECT_EQ(Strings::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Strings::Replace("\\nb\\n", "\\n", "\n"), "\nb\n");
  EXPECT_EQ(Strings::Replace("ab", "", "x"), "ab");
  EXPECT_EQ(Strings::ToLower("ÄЖz"), "äжz");
}

TEST(Strings, NumbersAreReadStrictly) {
  EXPECT_EQ(Strings::TryParseInt(" +42 "), 42);
  EXPECT_EQ(Strings::TryParseInt64("3155378975999999999"), 3155378975999999999);
  EXPECT_EQ(Strings::TryParseDouble("-1.5e3"), -1500);
  // 2147483648 is one more than an int can hold.
  for (const char* text : {"", "4x", "1.0", "2147483648", "+-1"})
    EXPECT_FALSE(Strings::TryParseInt(text)) << text;
  EXPECT_FALSE(Strings::TryParseFloat("nan"));
}

}  // namespace
}  // namespace pt
