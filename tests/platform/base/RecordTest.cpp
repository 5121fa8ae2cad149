/*
 * Checks how records turn into JSON text and back, down to the exact bytes, and how enumerations
 * and the ordered map behave underneath. Toy and Basket stand for typical records, with nested
 * pointers, a list, an enumeration and a map. Numbers get the closest look, since the writer has
 * several ways to produce them and all must agree with the standard library's shortest form.
 */
#include "platform/base/Record.h"

#include <gmock/gmock.h>

#include <charconv>
#include <cmath>

namespace pt {
namespace {

// The values have gaps: Calm is 0, Playful 5, Sleepy 6, while 3 has no name.
NAMED_ENUM(Mood, None = -1, Calm, Playful = 5, Sleepy);

struct Toy {
  std::string name;
  RECORD_FIELDS(name)
};

struct Basket {
  int64_t ticks = 0;
  float weight = 0.1f;
  Mood mood = Mood::Calm;
  std::shared_ptr<Toy> favourite;
  std::vector<std::shared_ptr<Toy>> toys;
  // The underscore at the end is dropped in the text, where the key is "counts".
  OrderedMap<std::string, int> counts_;
  RECORD_FIELDS(ticks, weight, mood, favourite, toys, counts_)
};

TEST(Record, ReadsBackToTheSameBytes) {
  // The ticks are too large for a double to hold exactly, so they must be read as a whole number.
  // Mood is written as its number, 6 for Sleepy, and the map keeps z before a.
  const std::string text =
      R"({"ticks":3155378975999999999,"weight":0.1,"mood":6,"favourite":{"name":"고\"\n"},)"
      R"("toys":[{"name":"a"}],"counts":{"z":1,"a":2,"\t\"":3}})";
  EXPECT_EQ(ToJsonText(*FromJsonText<Basket>(text)), text);
}

TEST(Record, KeepsDefaultsAndTakesEnumerationNames) {
  // Names match without regard to case, and unknown keys are skipped. A null inside the list
  // becomes a default Toy, while a missing pointer field stays null.
  const auto basket = FromJsonText<Basket>(R"({"mood":"playful","unknown":[1],"toys":[null]})");
  EXPECT_EQ(basket->weight, 0.1f);
  EXPECT_EQ(basket->mood, Mood::Playful);
  EXPECT_FALSE(basket->favourite);
  EXPECT_TRUE(basket->toys.at(0));
  EXPECT_FALSE(FromJsonText<Basket>(" "));
}

TEST(Record, RefusesBadText) {
  // Nesting this deep has to end in a JsonError rather than exhaust the stack.
  const std::string deep(100000, '[');
  for (const char* text : {"{", "[]", R"({"ticks":"1"})", R"({"ticks":1e30})", R"({"weight":1e300})",
                           R"({"mood":"Grumpy"})", R"({"toys":[3]})", deep.c_str()}) {
    EXPECT_THROW(FromJsonText<Basket>(text), JsonError) << std::string_view(text).substr(0, 20);
  }
}

TEST(Record, AlwaysWritesReadableText) {
  Basket basket;
  // JSON has no infinity, and the name below ends after two bytes of a three-byte character. The
  // writer must still produce text that its own reader accepts.
  basket.weight = INFINITY;
  basket.favourite = std::make_shared<Toy>(Toy{"cut \xEA\xB3"});
  EXPECT_NO_THROW(FromJsonText<Basket>(ToJsonText(basket)));
}

// Whole numbers, and floats of up to three decimals, have quicker ways to the text than the others; all must
// give the shortest text that reads back, with a point or an exponent.
TEST(Record, WritesNumbersInTheirShortestForm) {
  // The shorter of plain and exponent form wins, and a tie stays plain: 10000 is as long as 1e+04,
  // but 100000 is longer than 1e+05. The ".0" is added afterwards and does not count.
  const std::pair<double, const char*> doubles[] = {{0.0, "0.0"},         {-0.0, "-0.0"},
                                                    {7.0, "7.0"},         {-9999.0, "-9999.0"},
                                                    {10000.0, "10000.0"}, {22014251550.0, "22014251550.0"},
                                                    {1e15, "1e+15"},      {0.1, "0.1"}};
  for (const auto& [value, text] : doubles) {
    JsonWriter writer;
    writer.Number(value);
    EXPECT_EQ(writer.Take(), text) << value;
  }
  const std::pair<float, const char*> floats[] = {
      {-0.0f, "-0.0"},         {1.0f, "1.0"},        {-30.0f, "-30.0"},        {9999.0f, "9999.0"},
      {10000.0f, "10000.0"},   {100000.0f, "1e+05"}, {123456.0f, "123456.0"},  {1.02f, "1.02"},
      {0.5f, "0.5"},           {-0.05f, "-0.05"},    {0.001f, "0.001"},        {0.0001f, "1e-04"},
      {9999.999f, "9999.999"}, {-42.9f, "-42.9"},    {1234.5677f, "1234.5677"}};
  for (const auto& [value, text] : floats) {
    JsonWriter writer;
    writer.Number(value);
    EXPECT_EQ(writer.Take(), text) << value;
  }
}

// The quick way for floats of a few decimals against the general search, over a spread of such floats and
// their neighbours, which must take the general way.
TEST(Record, WritesShortDecimalsAsTheGeneralSearchDoes) {
  // Shares no factor with 10, so the last digits keep varying while the loop covers a sample of
  // the range instead of all of it.
  constexpr long Step = 97;
  int differing = 0;
  for (const long scale : {10, 100, 1000}) {
    for (long decimals = -10000 * scale; decimals <= 10000 * scale; decimals += Step) {
      const auto near = static_cast<float>(static_cast<double>(decimals) / static_cast<double>(scale));
      for (const float value : {near, std::nextafter(near, 1e9f), std::nextafter(near, -1e9f)}) {
        JsonWriter writer;
        writer.Number(value);
        char general[64];
        std::string expected(general, std::to_chars(general, general + sizeof general, value).ptr);
        // to_chars writes whole numbers without a point, which the writer adds.
        if (expected.find_first_of(".e") == std::string::npos) expected += ".0";
        const std::string written = writer.Take();
        // Counts each difference but reports just the first nine, so a broken writer does not
        // flood the output.
        if (written != expected && ++differing < 10) ADD_FAILURE() << written << " for " << expected;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(EnumNames, ListsMinusOneLastAndPrintsUnnamedValuesAsNumbers) {
  EXPECT_THAT(EnumValues<Mood>(), testing::ElementsAre(Mood::Calm, Mood::Playful, Mood::Sleepy, Mood::None));
  EXPECT_EQ(EnumName(Mood::Sleepy), "Sleepy");
  EXPECT_EQ(EnumName(static_cast<Mood>(3)), "3");
}

TEST(OrderedMap, KeepsInsertionOrderThroughRemovalsAtAnySize) {
  OrderedMap<int, int> map;
  for (int key = 20; key > 0; --key) map.Add(key, key * 10);
  EXPECT_THROW(map.Add(7, 0), std::invalid_argument);
  // Each removal shifts the entries behind it, so the last key is looked up again after every one.
  // Of the keys from 20 down to 1, the first and the last two remain.
  for (int key = 19; key > 2; --key) {
    map.Remove(key);
    ASSERT_EQ(map.At(1), 10);
  }
  EXPECT_THAT(map.Keys(), testing::ElementsAre(20, 2, 1));
}

}  // namespace
}  // namespace pt
