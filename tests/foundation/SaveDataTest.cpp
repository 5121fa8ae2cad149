/*
 * Checks SaveData as a stored format: what is written, what is read back, what is mended or
 * refused, and how older versions are brought up to version 22. LoadFromString turns a text into a
 * save and notes each repair in Mends, and ToJson writes it out again. Climbing to the current
 * version also touches state outside the save, such as preferences and GameManager::onInit, which
 * a friend's save must leave alone. Later tests cover what changes with visits and with the day:
 * guarded setters, friend actions and visitors.
 */
#include <chrono>
#include <functional>
#include <limits>

#include "core/GameManager.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/SaveSummary.h"
#include "foundation/preferences/PrefsHelper.h"
#include "foundation/save/SaveRecords.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/storage/Preferences.h"
#include "support/PlayerTest.h"

namespace pt {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SaveDataTest = SmallCatalogueTest;
using ShippedSaveTest = PlayerTest;

// Keeps the order of the list and any duplicates, so a comparison with ElementsAre also checks the
// order.
std::vector<std::string> KeysOf(const SharedList<InvenItemData>& entries) {
  std::vector<std::string> keys;
  for (const auto& entry : entries) keys.push_back(entry->key);
  return keys;
}

// The stored format. A change here breaks the saves that players already have.
TEST_F(SaveDataTest, ANewSaveIsWrittenInTheStoredFormat) {
  SaveData save;
  for (const auto& preset : save.DecoPresets()) {
    // The name is only checked for its number, which counts from 1 while index counts from 0. It
    // is then blanked, so its wording plays no part in the comparison below.
    EXPECT_THAT(std::exchange(preset->presetName, ""), HasSubstr(std::to_string(preset->index + 1)));
  }
  const std::string text = save.ToJson();
  // The fixture is parsed and dumped first, so its spacing and line breaks do not count.
  EXPECT_EQ(text, Json::Parse(Fixture("save_texts/new_player.json")).Dump());
  // The count of top-level members changes with every field added or dropped, even if the fixture
  // was changed along with the code.
  EXPECT_EQ(Json::Parse(text).members().size(), 129u);
  // Nineteen digits are more than a double can hold exactly, so ticks must stay integers from
  // reading to writing.
  EXPECT_THAT(text, HasSubstr(R"("lastOnlineDateTick":3155378975999999999,)"));
}

// The source itself may differ from what is written, since reading fills in what is missing. From
// the first written text on, reading and writing must change nothing.
TEST_F(ShippedSaveTest, WrittenSavesReadBackToTheSameBytes) {
  for (const std::string& source :
       {std::string("{}"), Fixture("save_texts/every_record.json"), Fixture("saves/island5.json")}) {
    const std::string written = SaveData::LoadFromString(source)->ToJson();
    EXPECT_EQ(SaveData::LoadFromString(written)->ToJson(), written);
  }

  const std::string text = SaveData::LoadFromString(Fixture("save_texts/every_record.json"))->ToJson();
  // The final 1 would be lost in a double, where neighbouring values of this size are 128 apart.
  // The next line shows that a dictionary keeps its own order, b before a, and is not sorted.
  EXPECT_THAT(text, HasSubstr(R"("travelStartTimeTick":638844192000000001,)"));
  EXPECT_THAT(text, HasSubstr(R"("invenItemDic":{"_keys":["b","a"],"_values":[1,2]})"));
  EXPECT_THAT(text, HasSubstr(R"("f":{"keys":["2025-06-01"],"values":[{"fa":["v","m"],)"));
}

// Every gem and every counter change writes the whole save, several times for one reward.
TEST_F(ShippedSaveTest, ALateGameSaveIsWrittenInUnderTwoMilliseconds) {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
  // GTEST_SKIP returns from the test, so nothing below runs in these builds.
  GTEST_SKIP() << "only an optimised build is timed";
#endif
  LoadText(Fixture("saves/island5.json"));
  // Makes sure that a large island is timed; a fixture that failed to load would pass easily.
  ASSERT_EQ(PlayData::MyData().ResidentCatDatas().size(), 90u);
  // The fastest of several runs, so that a busy machine does not count.
  auto fastest = std::chrono::steady_clock::duration::max();
  for (int run = 0; run < 20; ++run) {
    // The steady clock does not jump when the system time is set, so a run cannot come out too
    // short.
    const auto start = std::chrono::steady_clock::now();
    const std::string text = PlayData::ToJson();
    fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
    ASSERT_GT(text.size(), 50'000u);
  }
  EXPECT_LT(fastest, std::chrono::milliseconds(2))
      << std::chrono::duration_cast<std::chrono::microseconds>(fastest).count() << " µs";
}

// The device's save keeps its figures as it is written; they are those of its text read back, the income
// with each facility reckoned alone.
TEST_F(ShippedSaveTest, AWrittenSaveKeepsTheFiguresOfItsText) {
  LoadText(Fixture("saves/island5.json"));
  // The save has to be written first, because the summary read below belongs to the last written
  // text.
  PlayData::SetSaveData();
  const std::shared_ptr<SaveData> read = SaveData::LoadFromString(PlayData::GetRawJsonString());
  double income = 0;
  for (const auto& facility : read->FacilityDatas())
    income += facility->GoldEarningPerSecondWithoutTemporaryBonusForCloud(*read);
  const std::optional<SaveSummary> kept = PlayData::DeviceSaveSummary();
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, SaveSummary::Of(*read));
  // An exact comparison of doubles: adding the facilities in another order, or multiplying each by
  // ten before adding, could change the last bit.
  EXPECT_EQ(kept->goldOfTenSeconds, income * 10);
  // Guards against the equality above holding merely because both sides are zero.
  EXPECT_GT(kept->goldOfTenSeconds, 0);
  EXPECT_EQ(kept->residentCats, 90);
}

// Only a text that is no save at all is refused; the player is then told and the text kept.
TEST_F(SaveDataTest, TextsThatAreNoSaveAreRefused) {
  const std::string whole = Fixture("save_texts/every_record.json");
  // The run of 100,000 open brackets must end in a JsonError and not exhaust the stack. The last
  // text is well-formed JSON, but neither of its values can be used; a single bad value beside
  // good ones is mended instead.
  const std::string texts[] = {
      "",
      "null",
      "[]",
      "7",
      whole.substr(0, whole.size() / 2),
      R"({"x":)" + std::string(100'000, '['),
      "\x01\x02 not a save",
      R"({"gems":"many","playingTime":"long"})",
  };
  for (const std::string& text : texts)
    EXPECT_THROW(SaveData::LoadFromString(text), JsonError) << text.substr(0, 80);
  // A newer version has an exception of its own, so a caller can tell a save to leave alone from
  // one to set aside.
  EXPECT_THROW(SaveData::LoadFromString(R"({"version":23,"gems":5})"), SaveData::NewerVersion);
}

// A value that no play could leave is set right alone, by the rule for a missing one or by clamping it into
// its range, and everything else in the save is kept.
TEST_F(SaveDataTest, OneBadValueIsMendedAndTheRestKept) {
  struct Case {
    std::string value;
    std::function<bool(const SaveData&)> mended;
  };
  // Uses at(0), so a list that lost its entry throws and fails the case, where an index would read
  // past the end. The cases capture this lambda by reference, so it has to be declared before them
  // in the same scope.
  const auto firstCat = [](const SaveData& save) { return save.ResidentCatDatas().at(0); };
  // Gold shows both rules. A word or NaN counts as missing and gives the starting 400, while a
  // number is clamped between 0 and 1e200, infinities included. Mileage stops at the largest
  // 32-bit integer, one below the given value. An island index out of range becomes 0 and not the
  // nearest island, but a decoration's index of 5 is clamped to 4.
  const Case cases[] = {
      {R"("golds":"many")", [](const SaveData& save) { return save.Golds() == 400; }},
      {R"("golds":-1e18)", [](const SaveData& save) { return save.Golds() == 0; }},
      {R"("golds":1e308)", [](const SaveData& save) { return save.Golds() == 1e200; }},
      {R"("golds":1e400)", [](const SaveData& save) { return save.Golds() == 1e200; }},
      {R"("golds":NaN)", [](const SaveData& save) { return save.Golds() == 400; }},
      {R"("golds":-Infinity)", [](const SaveData& save) { return save.Golds() == 0; }},
      {R"("mileage":2147483648)", [](const SaveData& save) { return save.Mileage() == 2147483647; }},
      {R"("playingTime":9.3e18)", [](const SaveData& save) { return save.PlayingTime() < 3.2e14; }},
      {R"("currentIslandIndex":99)", [](const SaveData& save) { return save.CurrentIslandIndex() == 0; }},
      {R"("currentIslandIndex":-1)", [](const SaveData& save) { return save.CurrentIslandIndex() == 0; }},
      {R"("graphicSetting":9)",
       [](const SaveData& save) { return save.GraphicSetting() == GraphicSetting::high; }},
      {R"("facilityDatas":[{"key":"cave","level":-5},{"key":"ship01","level":3}])",
       [](const SaveData& save) {
         // The bad level is mended in its own record; the facility beside it keeps level 3.
         return save.FacilityDatas()[0]->level == 0 && save.FacilityDatas()[1]->level == 3;
       }},
      {R"("facilityDatas":[{"key":"marina","level":2000000000}])",
       [](const SaveData& save) { return save.FacilityDatas()[0]->level == 100; }},
      {R"("residentCatDatas":[{"key":"tabby","type":17,"level":4}])",
       [&](const SaveData& save) {
         // A number outside the types gives resident, whereas an unknown name in the next case
         // gives none. The cat itself and its level are kept.
         return firstCat(save)->type == CatType::resident && firstCat(save)->level == 4;
       }},
      {R"("residentCatDatas":[{"key":"tabby","type":"ghost","grade":-1}])",
       [&](const SaveData& save) {
         return firstCat(save)->type == CatType::none && firstCat(save)->grade == 0;
       }},
      {R"("residentCatDatas":[7,{"key":"tabby"}])",
       [&](const SaveData& save) {
         // An entry that is not an object is dropped, so the cat after it moves to the front.
         return save.ResidentCatDatas().size() == 1 && firstCat(save)->key == "tabby";
       }},
      {R"("residentCatDatas":{})", [](const SaveData& save) { return save.ResidentCatDatas().empty(); }},
      {R"("decoData":{"installedDecos":[{"name":"tree","rotY":7e121}]})",
       [](const SaveData& save) {
         // 7e121 fits a double but not a float, so it has to be clamped before it is narrowed.
         return save.DecoData().installedDecos[0]->rotY == std::numeric_limits<float>::max();
       }},
      {R"("catVisits":[{"grade":40,"reducedHours":1e30}])",
       [](const SaveData& save) {
         // A grade out of range becomes None and is not clamped to the highest one, while the
         // hours beside it are capped at a million.
         return save.CatVisits()[0]->grade == Grade::None && save.CatVisits()[0]->reducedHours == 1e6f;
       }},
      {R"("decoData":{"installedDecos":[{"name":"tree","islandIndex":5}]})",
       [](const SaveData& save) { return save.DecoData().installedDecos[0]->islandIndex == 4; }},
      {R"("cooldowns":{"_keys":["a"],"_values":[-9223372036854775807]})",
       [](const SaveData& save) { return save.Cooldowns().ValueOr("a") == 0; }},
      {R"("friendActionsOpt":[{"f":{"keys":["a","b"],"values":[{}]}}])",
       [](const SaveData& save) { return save.FriendActionsOpt().size() == 1; }},
      {std::string("\"inviteFriendSnsID\":\"a\x01") + "b" + std::string(1, '\0') + "c\"",
       [](const SaveData& save) { return save.InviteFriendSnsID() == std::string("a\x01") + "bc"; }},
      {"\"inviteFriendSnsID\":\"caf\xC3\"",
       [](const SaveData& save) { return save.InviteFriendSnsID() == "caf\uFFFD"; }},
      {R"("inviteFriendSnsID":")" + std::string(SaveText::LongestText + 1, 'x') + R"(")",
       [](const SaveData& save) { return save.InviteFriendSnsID().empty(); }},
      {R"("todayDrawLots":[1,-3,300,"x"])",
       [](const SaveData& save) { return save.TodayDrawLots() == std::vector<std::uint8_t>{1, 0, 255}; }},
  };
  for (const Case& given : cases) {
    // Cut short because one case holds a string longer than SaveText::LongestText.
    SCOPED_TRACE(given.value.substr(0, 120));
    // Each case stands beside two sound values, which must come through unchanged. NaN and
    // Infinity are not valid JSON, so the reader has to accept them for those cases to get as far
    // as mending.
    const auto save = SaveData::LoadFromString(R"({"gems":7,"mileageLevel":3,)" + given.value + "}");
    EXPECT_TRUE(given.mended(*save));
    EXPECT_EQ(save->Gems(), 7);
    EXPECT_EQ(save->MileageLevel(), 3);
    EXPECT_FALSE(save->Mends().empty());
    // What was mended writes a sound save.
    EXPECT_TRUE(SaveData::LoadFromString(save->ToJson())->Mends().empty());
  }
  // A sound save must produce no notes, or every start would treat it as mended and keep a copy
  // aside.
  EXPECT_TRUE(SaveData::LoadFromString(Fixture("save_texts/every_record.json"))->Mends().empty());
}

// An unknown key is ignored, and a missing or empty part is filled with defaults: the empty list
// of searching cats comes back with two entries. For the score map, keys and values are paired by
// position and the last copy of a key wins, so a takes 1 and then 2, and b, which has no value
// left, gets 0.
TEST_F(SaveDataTest, OddButHarmlessTextsAreMadeWhole) {
  const auto save = SaveData::LoadFromString(R"({"fromTheFuture":1, "residentCatDatas":[{}],
      "resourceSearchData":[{"searchCatDatas":[]}], "miniGameHighScoreMap":{"_keys":["a","a","b"],"_values":[1,2]}})");
  EXPECT_EQ(save->Golds(), 400);
  EXPECT_EQ(save->ResidentCatDatas()[0]->CatGoldBonus(), 0.25f);
  EXPECT_EQ(save->ResourceSearchData()[0]->searchCatDatas.size(), 2u);
  EXPECT_EQ(save->MiniGameHighScoreMap(), (KeyAndCount{{"a", 2}, {"b", 0}}));

  // A key given twice deep inside takes its last copy, and the note says where it was.
  const auto twice = SaveData::LoadFromString(R"({"residentCatDatas":[{"key":"a"}, {"key":"b", "level":2,
      "messengerCatData":{"travelStartTimeTick":1, "travelStartTimeTick":7}, "level":5}]})");
  ASSERT_EQ(twice->ResidentCatDatas().size(), 2u);
  EXPECT_EQ(twice->ResidentCatDatas()[1]->level, 5);
  EXPECT_EQ(twice->ResidentCatDatas()[1]->messengerCatData.travelStartTimeTick, 7);
  // The path in a note counts from 0, so [1] is the second cat.
  EXPECT_THAT(twice->Mends().lines(),
              testing::Contains(HasSubstr(R"(residentCatDatas[1]: the key "level")")));
  EXPECT_THAT(
      twice->Mends().lines(),
      testing::Contains(HasSubstr(R"(residentCatDatas[1].messengerCatData: the key "travelStartTimeTick")")));
}

// During a visit SetMileage is dropped without an error and is not made up for later, so it has to
// be called again at home. SetIsBanned is not guarded and takes effect at once.
TEST_F(SaveDataTest, GuardedWritesWaitForHome) {
  SaveData& save = PlayData::MyData();
  VisitFriend();
  save.SetMileage(5);
  save.SetIsBanned(true);
  EXPECT_EQ(save.Mileage(), 0);
  EXPECT_TRUE(save.IsBanned());
  ComeHome();
  save.SetMileage(5);
  EXPECT_EQ(save.Mileage(), 5);
}

TEST_F(SaveDataTest, OnlyANewSaveDropsThePendingMiniGameScore) {
  Preferences::SetInt("catch", 70);
  // Reading a text must not touch the preferences, because friends' saves and the device's own
  // text are read in the same way during play. Only the reset clears the score.
  SaveData::LoadFromString("{}");
  EXPECT_EQ(Preferences::GetInt("catch"), 70);
  PlayData::ResetSaveFile();
  EXPECT_EQ(Preferences::GetInt("catch"), 0);
}

TEST_F(SaveDataTest, TheOldestSaveClimbsTheWholeLadder) {
  // Has to exist before the load, since an old version leaves work in GameManager::onInit.
  AddManager<GameManager>();
  LoadText(Fixture("save_texts/version1.json"));
  const SaveData& save = PlayData::MyData();

  EXPECT_EQ(save.version, 22);
  // Both costumes have moved to a list of their own and, as the next line checks, do not stay
  // behind in the inventory.
  EXPECT_THAT(KeysOf(save.CostumeItems()), ElementsAre("oldHat", "oldScarf"));
  EXPECT_FALSE(save.FindInvenItem("oldHat"));
  EXPECT_EQ(save.FacilityDatas().size(), 1u);
  EXPECT_THAT(save.MiniTutorialProgress(), ElementsAre(MiniTutorial::Quest, MiniTutorial::Interaction));
  EXPECT_EQ(save.MainQuest()->questId, "openFacility_catTree");
  // These amounts are the sum of the whole climb, so a change to any step that grants something
  // shows here.
  EXPECT_EQ(PlayData::Gems().Value(), 2005);
  EXPECT_EQ(PlayData::CatnipData()->value, 100);
  EXPECT_EQ(PlayData::ClothData()->value, 400);
  EXPECT_EQ(save.NumberFormatMode(), NumberFormatMode::Alphabet);
  EXPECT_THAT(save.DecoRecipes(), ElementsAre("[defaultDeco]tree", "[defaultDeco2]rock"));

  using enum GradeRewardStatus;
  EXPECT_THAT(save.FindCat("ashort")->gradeRewardStatus,
              ElementsAre(None, None, Available, Available, GradeNotMet, GradeNotMet, None));
  EXPECT_EQ(save.FindCat("bobTail")->grade, 5);

  ASSERT_EQ(save.CatVisits().size(), 3u);
  EXPECT_EQ(save.CatVisits()[2]->phase, CatVisitPhase::Idle);
  EXPECT_EQ(save.CatVisits()[0]->startDate, "2021-07-31 08:00:00");
  EXPECT_EQ(save.LastAttendDate(), "2021-07-31 23:59:59");
  EXPECT_EQ(save.LastMealDate(), "0001-01-01 00:00:00");
  EXPECT_EQ(save.GoldBuffEndDate(), "1999-01-01 00:00:00");
  EXPECT_FALSE(save.useOptimizedFriendAction);
  // Written to the preferences and not to the save, so it is a side effect of the climb itself.
  // The test with a friend's save checks that it does not happen there.
  EXPECT_TRUE(PrefsHelper::Is(PrefsKeys::OPENED_SNG_INFO, true));
  EXPECT_TRUE(GameManager::onInit()) << "a save from before version 10 is reset once the island is set up";
}

TEST_F(SaveDataTest, EachVersionStartsAtItsOwnStep) {
  AddManager<GameManager>();
  // Pairs of a version and the number of steps logged from there to 22. The number is not the
  // distance between the versions: 17 and 18 are five and four below 22, yet both log 3.
  const std::pair<int, int> stepsFrom[] = {{10, 10}, {17, 3}, {18, 3}, {21, 1}, {22, 0}};
  for (const auto& [version, loggedSteps] : stepsFrom) {
    // The log is not cleared between rounds, so only the difference belongs to this load.
    const int before = LogWatch::Count("<color=red>Migration");
    // Doubled braces stand for single ones in Format, so the text is {"version":10} in the first
    // round.
    LoadText(Format(R"({{"version":{0}}})", version));
    EXPECT_EQ(LogWatch::Count("<color=red>Migration") - before, loggedSteps) << version;
    EXPECT_EQ(PlayData::MyData().version, 22);
  }
  // None of these saves is older than version 10, so no reset is waiting.
  EXPECT_FALSE(GameManager::onInit());
}

TEST_F(SaveDataTest, AFriendsOldSaveLeavesThePlayerAlone) {
  AddManager<GameManager>();
  Numbers::SetNumberFormatMode(NumberFormatMode::Alphabet);
  // The whole save as text, so a change to any stored field of the player's shows up below.
  const std::string before = PlayData::ToJson();
  PlayData::LoadFromFriend(SaveData::LoadFromString(Fixture("save_texts/version1.json")));

  // The friend's save does climb to the current version; only the effects outside it are held
  // back.
  EXPECT_EQ(PlayData::FriendData().version, 22);
  EXPECT_EQ(PlayData::ToJson(), before);
  EXPECT_EQ(Numbers::numberFormatMode(), NumberFormatMode::Alphabet);
  EXPECT_FALSE(Preferences::HasKey(PrefsKeys::OPENED_SNG_INFO));
  EXPECT_FALSE(GameManager::onInit());

  VisitFriend(Fixture("save_texts/every_record.json"));
  // During a visit Data() gives the friend's save, while MyData() remains the player's.
  EXPECT_EQ(PlayData::Data().DecoData().installedDecos.size(), 1u) << "the unknown decoration is dropped";
}

TEST_F(SaveDataTest, FriendActionsSurviveTheCompactForm) {
  using enum FriendActionType;
  SaveData& save = PlayData::MyData();
  const FriendAction chat{ChatOnIslandCat, "ann", "", "", "hello", "2025-06-10", "guestStar", "catQuest"};
  save.FriendActions_Add(chat);
  save.FriendActions_Add({ChatOnIslandCat, "ann", "", "", "again", "2025-06-10", "ashort"});
  // Of these three hearts one is left in the summary: the second for the same cat is merged and
  // the one for an unknown cat is dropped. No date is given, so the current day, 2025-06-11, is
  // filled in.
  for (const char* cat : {"ashort", "ashort", "unknown"})
    save.FriendActions_Add({GiveHeartToIslandCat, "ann", "", "", "", "", cat});
  save.FriendActions_Add({FacilityHelp, "ben", "", "", "cave"});
  save.FriendActions_Add({Visit, "cy", "", "", "", "2025-06-09"});

  const auto summary = [&save] {
    std::vector<std::string> lines;
    // The actions are stored in the compact form and expanded again here, so each line has been
    // through both conversions.
    for (const auto& a : save.GetFriendActions())
      lines.push_back(Format("{0}:{1}:{2}:{3}:{4}", a->uid, a->value1, a->value2, a->value3, a->value4));
    return lines;
  };
  EXPECT_THAT(summary(),
              ElementsAre("ann:hello:2025-06-10:guestStar:catQuest", "ann:again:2025-06-10:ashort:",
                          "ann::2025-06-11:ashort:", "ben:cave:::", "cy::2025-06-09::"));

  // The match goes beyond friend and date, since the other chat by ann on the same day stays.
  save.FriendActions_Remove(chat);
  save.FriendActions_RemoveFacilityHelp("cave");
  // Today is 2025-06-11. The visit of two days ago goes, and yesterday's chat stays.
  save.FriendActions_ClearOld();
  EXPECT_THAT(summary(), ElementsAre("ann:again:2025-06-10:ashort:", "ann::2025-06-11:ashort:"));
  // Both remaining actions are ann's and share one compact record; the emptied records of the
  // others are gone.
  EXPECT_EQ(save.FriendActionsOpt().size(), 1u);
}

TEST_F(SaveDataTest, DailyLimitsAndVisitorsTurnWithTheDay) {
  using enum FriendActionType;
  SaveData& save = PlayData::MyData();
  save.AddTodayComeVisit("ann", "", "");
  // The same visitor counts once, as the size of 1 below shows.
  save.AddTodayComeVisit("ann", "", "");
  VisitFriend();
  // The limit is kept for each friend: after this ann's island is closed to another CatMeal for
  // the day, and ben's is not.
  save.AddNonSngQuestData("ann", CatMeal, "");
  EXPECT_FALSE(save.AbleToGiveActionOnFriendIsland("ann", CatMeal, ""));
  EXPECT_TRUE(save.AbleToGiveActionOnFriendIsland("ben", CatMeal, ""));

  Clock::Advance(TimeSpan::FromDays(1));
  EXPECT_TRUE(save.AbleToGiveActionOnFriendIsland("ann", CatMeal, ""));
  // A visitor of the day before is still listed, so the list empties only after the second day.
  // The action limit, by contrast, is lifted after one day.
  save.UpdateTodayComeVisit();
  EXPECT_EQ(save.TodayComeVisitList().size(), 1u);
  Clock::Advance(TimeSpan::FromDays(1));
  save.UpdateTodayComeVisit();
  EXPECT_TRUE(save.TodayComeVisitList().empty());
}

}  // namespace

}  // namespace pt
