#include "platform/base/Record.h"

#include <gmock/gmock.h>

namespace pt {
namespace {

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
  OrderedMap<std::string, int> counts_;
  RECORD_FIELDS(ticks, weight, mood, favourite, toys, counts_)
};

TEST(Record, ReadsBackToTheSameBytes) {
  const std::string text =
      R"({"ticks":3155378975999999999,"weight":0.1,"mood":6,"favourite":{"name":"고\"\n"},)"
      R"("toys":[{"name":"a"}],"counts":{"z":1,"a":2,"\t\"":3}})";
  EXPECT_EQ(ToJsonText(*FromJsonText<Basket>(text)), text);
}

TEST(Record, KeepsDefaultsAndTakesEnumerationNames) {
  const auto basket = FromJsonText<Basket>(R"({"mood":"playful","unknown":[1],"toys":[null]})");
  EXPECT_EQ(basket->weight, 0.1f);
  EXPECT_EQ(basket->mood, Mood::Playful);
  EXPECT_FALSE(basket->favourite);
  EXPECT_TRUE(basket->toys.at(0));
  EXPECT_FALSE(FromJsonText<Basket>(" "));
}

TEST(Record, RefusesBadText) {
  const std::string deep(100000, '[');
  for (const char* text : {"{", "[]", R"({"ticks":"1"})", R"({"ticks":1e30})", R"({"weight":1e300})",
                           R"({"mood":"Grumpy"})", R"({"toys":[3]})", deep.c_str()}) {
    EXPECT_THROW(FromJsonText<Basket>(text), JsonError) << std::string_view(text).substr(0, 20);
  }
}

TEST(Record, AlwaysWritesReadableText) {
  Basket basket;
  basket.weight = INFINITY;
  basket.favourite = std::make_shared<Toy>(Toy{"cut \xEA\xB3"});
  EXPECT_NO_THROW(FromJsonText<Basket>(ToJsonText(basket)));
}

// Whole numbers have a quicker way to the text than the others; both must give the shortest text that reads
// back, with a point or an exponent.
TEST(Record, WritesNumbersInTheirShortestForm) {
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
      {-0.0f, "-0.0"},         {1.0f, "1.0"},         {-30.0f, "-30.0"},
      {9999.0f, "9999.0"},     {10000.0f, "10000.0"}, {100000.0f, "1e+05"},
      {123456.0f, "123456.0"}, {1.02f, "1.02"},       {0.5f, "0.5"}};
  for (const auto& [value, text] : floats) {
    JsonWriter writer;
    writer.Number(value);
    EXPECT_EQ(writer.Take(), text) << value;
  }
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
  for (int key = 19; key > 2; --key) {
    map.Remove(key);
    ASSERT_EQ(map.At(1), 10);
  }
  EXPECT_THAT(map.Keys(), testing::ElementsAre(20, 2, 1));
}

}  // namespace
}  // namespace pt
