// Saves that are slightly wrong, or no saves at all, as a damaged device, an old build or a newer one may
// leave them. Wherever one value is bad the island is kept; the player hears of whatever was set right or
// lost, once; a new game never goes up over the cloud's island unasked; and a newer game's save is left
// alone.

#include <functional>
#include <set>

#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "playtest/Playtest.h"
#include "support/GameFixture.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

constexpr char Island[] = "tests/fixtures/saves/island2.json";
constexpr char CloudIsland[] = "tests/fixtures/saves/island3.json";
constexpr int IslandGems = 650;
constexpr int CloudGems = 1200;
constexpr size_t IslandFacilities = 12;
constexpr size_t IslandCats = 11;

// What the game must make of the save.
enum class Outcome {
  Mended,  // The island is played, with the bad value set right, and the player is told.
  // A whole collection could not be read: the rest of the island is played, the cloud's island is offered
  // before anything goes up over it, and the player is told what was lost.
  LostMuch,
  Lost,   // A new game begins, the player is told, and the cloud's island is offered.
  Newer,  // Nothing is played or written: the player is told to update the game.
};

// Where the damage is.
enum class In { DeviceText, Store, Cloud };

using Spoil = std::function<std::string(const std::string& text)>;

struct BadSave {
  const char* name;
  Spoil spoil;
  Outcome outcome;
  In in = In::DeviceText;
  // For a mended save: whatever else must hold of it.
  std::function<bool()> kept;
  size_t cats = IslandCats;
  // For a save that lost much: the words for what was lost, and the gems that are left.
  const char* lost = nullptr;
  int gems = IslandGems;
  // The game stops after the choice, before the player has read what was lost.
  bool stopsBeforeTold = false;
  // An analytics event that the start sends, as the text gave its values.
  const char* reported = nullptr;
};

std::ostream& operator<<(std::ostream& out, const BadSave& save) { return out << save.name; }

// The island's text, written as the game writes it, with the value at `path` ("facilityDatas.1.level") given
// as `raw`, which need not be JSON at all.
Spoil Set(std::string path, std::string raw) {
  return [path = std::move(path), raw = std::move(raw)](const std::string& text) {
    constexpr char Mark[] = "\x01mark\x01";
    Json save = Json::Parse(text);
    Json* value = &save;
    size_t start = 0;
    while (start <= path.size()) {
      const size_t end = std::min(path.find('.', start), path.size());
      const std::string step = path.substr(start, end - start);
      if (value->isArray()) {
        value = &value->items().at(std::stoul(step));
      } else {
        if (!value->Find(step)) value->Set(step, nullptr);
        value = value->Find(step);
      }
      start = end + 1;
    }
    *value = Json(Mark);
    std::string written = save.Dump();
    const std::string quoted = Json(Mark).Dump();
    return written.replace(written.find(quoted), quoted.size(), raw);
  };
}

// The island's text with a copy of the entry at `index` of the list at `path` ("decoData.inventoryDecos"),
// changed by `change`, added `copies` times at the end.
Spoil Repeat(std::string path, size_t index, std::function<void(Json&, int)> change, int copies = 1) {
  return [=](const std::string& text) {
    Json save = Json::Parse(text);
    Json* list = &save;
    for (size_t start = 0; start <= path.size();) {
      const size_t end = std::min(path.find('.', start), path.size());
      list = list->Find(path.substr(start, end - start));
      start = end + 1;
    }
    const Json entry = list->items().at(index);
    for (int copy = 0; copy < copies; ++copy) change(list->Append(entry), copy);
    return save.Dump();
  };
}

Spoil Whole(std::function<std::string(const std::string&)> spoil) { return spoil; }

// The island's text without that top-level key.
Spoil Without(std::string field) {
  return [field = std::move(field)](const std::string& text) {
    Json save = Json::Parse(text);
    std::erase_if(save.members(), [&](const auto& member) { return member.first == field; });
    return save.Dump();
  };
}

bool CatLevelIs(int level) { return PlayData::MyData().ResidentCatDatas().at(0)->level == level; }
// What the cat at `index` owns and wears, and how many of `part` the wardrobe holds.
bool CostumesAre(size_t index, std::vector<std::string> owned, std::vector<std::string> worn,
                 const std::string& part, int inWardrobe) {
  const CatData& cat = *PlayData::MyData().ResidentCatDatas().at(index);
  const auto spare = PlayData::MyData().FindCostumeItem(part);
  return cat.costumes == owned && cat.equippedCostumes == worn && (spare ? spare->value : 0) == inWardrobe;
}
int CountOf(const SharedList<InvenItemData>& list, const std::string& key) {
  int count = 0;
  for (const auto& entry : list) count += entry->key == key ? 1 : 0;
  const auto first = std::ranges::find(list, key, [](const auto& entry) { return entry->key; });
  return count == 1 ? (*first)->value : -count;
}
bool FacilityLevelIs(size_t index, int level) {
  return PlayData::MyData().FacilityDatas().at(index)->level == level;
}

const BadSave BadSaves[] = {
    // One bad value in the player's own text.
    {"FacilityLevelBelowZero", Set("facilityDatas.1.level", "-5"), Outcome::Mended, In::DeviceText,
     [] { return FacilityLevelIs(1, 0); }},
    {"FacilityLevelBeyondAnInt", Set("facilityDatas.1.level", "2147483648"), Outcome::Mended, In::DeviceText,
     [] { return FacilityLevelIs(1, 900); }},
    {"MarinaLevelFarTooHigh", Set("facilityDatas.0.level", "5000"), Outcome::Mended, In::DeviceText,
     [] { return FacilityLevelIs(0, 100); }},
    {"FacilityLevelAText", Set("facilityDatas.1.level", R"("high")"), Outcome::Mended},
    {"PlayingTimeBeyondAnyClock", Set("playingTime", "9.3e18"), Outcome::Mended},
    {"PlayingTimeBelowZero", Set("playingTime", "-1"), Outcome::Mended},
    {"IslandIndexOfNoIsland", Set("currentIslandIndex", "99"), Outcome::Mended, In::DeviceText,
     [] { return PlayData::MyData().CurrentIslandIndex() == 1; }},
    {"IslandIndexBelowZero", Set("currentIslandIndex", "-3"), Outcome::Mended, In::DeviceText,
     [] { return PlayData::MyData().CurrentIslandIndex() == 1; }},
    {"UnknownCatType", Set("residentCatDatas.0.type", "17"), Outcome::Mended, In::DeviceText,
     [] { return PlayData::MyData().ResidentCatDatas().at(0)->type == CatType::resident; }},
    {"UnknownCatTypeName", Set("residentCatDatas.0.type", R"("ghost")"), Outcome::Mended},
    {"CatLevelBelowZero", Set("residentCatDatas.0.level", "-1"), Outcome::Mended, In::DeviceText,
     [] { return CatLevelIs(0); }},
    {"CatGradeFarTooHigh", Set("residentCatDatas.0.grade", "999"), Outcome::Mended},
    {"CatXpBeyondAllRange", Set("residentCatDatas.0.xp", "1e400"), Outcome::Mended},
    {"ACatThatIsNoRecord",
     Set("residentCatDatas.3", "7"),
     Outcome::Mended,
     In::DeviceText,
     {},
     IslandCats - 1},
    {"GoldWrittenAs1e400", Set("golds", "1e400"), Outcome::Mended, In::DeviceText,
     [] { return PlayData::Golds().Value() == 1e200; }},
    {"GoldNearTheLargestDouble", Set("golds", "1e308"), Outcome::Mended, In::DeviceText,
     [] { return PlayData::Golds().Value() <= 1e200; }},
    {"ANameWithANul", Set("residentCatDatas.0.name", std::string("\"Tab") + '\0' + "by\""), Outcome::Mended},
    {"ANameWithBrokenUtf8", Set("residentCatDatas.0.name", "\"Caf\xC3\""), Outcome::Mended},
    {"ATextOfTwoMegabytes", Set("inviteFriendSnsID", '"' + std::string(2'000'000, 'x') + '"'),
     Outcome::Mended, In::DeviceText, [] { return PlayData::ToJson().size() < 200'000; }},
    {"AGraphicsSettingOfNoKind", Set("graphicSetting", "9"), Outcome::Mended},
    {"ANumberFormatOfNoKind", Set("numberFormatMode", "77"), Outcome::Mended},
    {"AMarinaSlotOfNoPhase", Set("catVisits.0.phase", "42"), Outcome::Mended},
    {"AMarinaSlotCutShortForAges", Set("catVisits.0.reducedHours", "1e30"), Outcome::Mended},
    {"ACooldownBeforeAllTime", Set("cooldowns", R"({"_keys":["catMeal"],"_values":[-9223372036854775807]})"),
     Outcome::Mended},
    {"ADecorationOnNoIsland", Set("decoData.installedDecos.0.islandIndex", "9"), Outcome::Mended},
    {"AMainQuestOfNoPhase", Set("mainQuest.questPhase", "99"), Outcome::Mended},
    {"ALessonOfNoKind", Set("miniTutorialProgress.0", "999"), Outcome::Mended},
    {"ASwitchThatIsAText", Set("sfxOn", R"("yes")"), Outcome::Mended},
    {"AnItemCountThatIsAText", Set("invenItems.0.value", R"("lots")"), Outcome::Mended},
    {"LastOnlineBeforeAllTime", Set("lastOnlineDateTick", "-5"), Outcome::Mended},
    {"ADrawLotBeyondAByte", Set("todayDrawLots", "[300,-1]"), Outcome::Mended},
    {"UnequalMapLists", Set("friendActionsOpt", R"([{"f":{"keys":["a","b"],"values":[{}]}}])"),
     Outcome::Mended},
    {"AVersionThatIsAText", Set("version", R"("22")"), Outcome::Mended},
    {"ARewardOfNaNGold", Set("skippedCatVisitRewards", R"([{"ID":"drop","gold":NaN}])"), Outcome::Mended},
    {"AFriendHelpEndingBeforeAllTime", Set("facilityHelpGoldBuff", R"({"_keys":["sunbed"],"_values":[-7]})"),
     Outcome::Mended},
    {"AnAdvertCountBeyondAnInt", Set("adWatchedCount", "1e12"), Outcome::Mended},
    // Reported as the text gave it, though the load sets it right.
    {.name = "TreatsBelowZero",
     .spoil = Set("invenItems.0.value", "-5"),
     .outcome = Outcome::Mended,
     .kept = [] { return PlayData::MyData().InvenItems().at(0)->value == 0; },
     .reported = R"({"name":"bug_item_over_5","params":{"uid":)"},
    {"ACostumePartBelowZero", Set("costumeItems.0.value", "-1"), Outcome::Mended, In::DeviceText,
     [] { return PlayData::MyData().CostumeItems().at(0)->value == 0; }},
    {"AStoredDecorationBelowZero", Set("decoData.inventoryDecos.0.count", "-2"), Outcome::Mended,
     In::DeviceText, [] { return PlayData::MyData().DecoData().inventoryDecos.at(0)->count == 0; }},
    {"MileageBelowZero", Set("mileage", "-7"), Outcome::Mended, In::DeviceText,
     [] { return PlayData::MyData().Mileage() == 0; }},
    // A costume part has one place: the wardrobe, or the one cat that holds it.
    {"ACostumePartWornByTwoCats",
     Set("residentCatDatas.6.equippedCostumes", R"(["bowTie","[artistSet]hat"])"), Outcome::Mended,
     In::DeviceText,
     [] {
       return CostumesAre(6, {"bowTie"}, {"bowTie"}, "[artistSet]hat", 0) &&
              CostumesAre(1, {"[artistSet]hat"}, {"[artistSet]hat"}, "[artistSet]hat", 0);
     }},
    {"ACostumePartWornWithoutBeingOwned", Set("residentCatDatas.0.costumes", R"(["rabbit"])"),
     Outcome::Mended, In::DeviceText,
     [] { return CostumesAre(0, {"rabbit"}, {"rabbit"}, "rabbit_mouth", 0); }},
    {"ACostumePartWornAndStillInTheWardrobe", Set("residentCatDatas.5.equippedCostumes", R"(["bellCollar"])"),
     Outcome::Mended, In::DeviceText,
     [] { return CostumesAre(5, {"bellCollar"}, {"bellCollar"}, "bellCollar", 0); }},
    // Most readers take a repeated key's last copy, and so does the game, though an empty first one comes
    // first.
    {"TheFacilitiesGivenTwiceTheFirstEmpty",
     Whole([](const std::string& text) { return R"({"facilityDatas":[],)" + text.substr(1); }),
     Outcome::Mended},
    // A recipe written a thousand times over is learnt once.
    {"ARecipeAThousandTimes", Whole([](const std::string& text) {
       Json save = Json::Parse(text);
       Json& recipes = *save.Find("decoRecipes");
       const Json first = recipes.items().front();
       for (int copy = 0; copy < 1000; ++copy) recipes.Append(first);
       return save.Dump();
     }),
     Outcome::Mended, In::DeviceText,
     [] {
       const auto& recipes = PlayData::MyData().DecoRecipes();
       return std::set<std::string>(recipes.begin(), recipes.end()).size() == recipes.size();
     }},
    // A row given twice is one: the cat or facility further along stays, and counts add up.
    {"ASecondFishingSpot", Repeat("facilityDatas", 1, [](Json& copy, int) { copy.Set("level", 3); }),
     Outcome::Mended, In::DeviceText, [] { return FacilityLevelIs(1, 210); }},
    // The later copy is built further, and takes the first one's place.
    {"ASecondFishingSpotBuiltFurther",
     Repeat("facilityDatas", 1, [](Json& copy, int) { copy.Set("level", 250); }), Outcome::Mended,
     In::DeviceText, [] { return FacilityLevelIs(1, 250); }},
    {"ASecondPebbleWithAHat",
     Repeat("residentCatDatas", 0,
            [](Json& copy, int) {
              copy.Set("level", 1);
              copy.Set("costumes", Json::Parse(R"(["bellCollar"])"));
              copy.Set("equippedCostumes", Json::Parse("[]"));
            }),
     Outcome::Mended, In::DeviceText,
     [] {
       return CatLevelIs(22) &&
              CostumesAre(0, {"rabbit", "rabbit_mouth"}, {"rabbit", "rabbit_mouth"}, "bellCollar", 2);
     }},
    {"TreatsInTwoRows", Repeat("invenItems", 0, [](Json& copy, int) { copy.Set("value", 5); }),
     Outcome::Mended, In::DeviceText,
     [] { return CountOf(PlayData::MyData().InvenItems(), "churu") == 245; }},
    {"ACostumePartInTwoRows", Repeat("costumeItems", 0, [](Json&, int) {}), Outcome::Mended, In::DeviceText,
     [] { return CountOf(PlayData::MyData().CostumeItems(), "bellCollar") == 2; }},
    {"AStoredDecorationInTwoStacks", Repeat("decoData.inventoryDecos", 0, [](Json&, int) {}), Outcome::Mended,
     In::DeviceText,
     [] {
       const auto& stacks = PlayData::MyData().DecoData().inventoryDecos;
       return std::ranges::count(stacks, std::string("[cherryBlossom]cushion"),
                                 [](const auto& stack) { return stack->name; }) == 1 &&
              PlayData::MyData().DecoData().FindStack("[cherryBlossom]cushion")->count == 4;
     }},
    {"AnItemRowAThousandTimes",
     Repeat(
         "invenItems", 1, [](Json& copy, int) { copy.Set("value", 0); }, 1000),
     Outcome::Mended, In::DeviceText,
     [] { return CountOf(PlayData::MyData().InvenItems(), "catnip") == 600; }},
    // Valid JSON nested deeper than the reader goes, under a key that no save has.
    {"ADeepValueUnderAnUnknownKey", Whole([](const std::string& text) {
       return R"({"deep":)" + std::string(64, '[') + std::string(64, ']') + "," + text.substr(1);
     }),
     Outcome::Mended},
    {"ANullItemRow", Set("invenItems.0", "null"), Outcome::Mended, In::DeviceText,
     [] {
       return std::ranges::none_of(PlayData::MyData().InvenItems(),
                                   [](const auto& entry) { return entry->key.empty(); });
     }},
    {"ANameWithAnEscapedNul", Set("residentCatDatas.0.name", R"("Tab\u0000by")"), Outcome::Mended,
     In::DeviceText, [] { return PlayData::MyData().ResidentCatDatas().at(0)->name == "Tabby"; }},
    {"TutorialStepsOfNoKind", Set("tutorialProgress", "-1"), Outcome::Mended, In::DeviceText,
     [] { return PlayData::IsTutorialCompleteAll() && PlayData::MyData().TutorialProgress() > 0; }},
    {"HalfALetterInACatsName", Set("residentCatDatas.0.name", R"("Peb\ud800ble")"), Outcome::Mended,
     In::DeviceText, [] { return PlayData::MyData().ResidentCatDatas().at(0)->name == "Peb\uFFFDble"; }},

    // One top-level value of the wrong kind costs a whole collection.
    {"TheCatsAnObject", Set("residentCatDatas", "{}"), Outcome::LostMuch},
    {"TheFacilitiesAText", Set("facilityDatas", R"("sunbed")"), Outcome::LostMuch},
    {"TheDecorationsAList", Set("decoData", "[]"), Outcome::LostMuch},
    // Every save of its version holds each of these, so one that is missing, null or emptied by a later copy
    // of its key was lost.
    {.name = "NoCats",
     .spoil = Without("residentCatDatas"),
     .outcome = Outcome::LostMuch,
     .lost = "cats",
     .stopsBeforeTold = true},
    {.name = "TheFacilitiesNull",
     .spoil = Set("facilityDatas", "null"),
     .outcome = Outcome::LostMuch,
     .lost = "facilities"},
    {.name = "TheCatsGivenTwiceTheLastEmpty",
     .spoil = Whole([](const std::string& text) {
       return text.substr(0, text.size() - 1) + R"(,"residentCatDatas":[]})";
     }),
     .outcome = Outcome::LostMuch,
     .lost = "cats"},
    {.name = "NoGems", .spoil = Without("gems"), .outcome = Outcome::LostMuch, .lost = "other", .gems = 0},
    {.name = "NoCostumes",
     .spoil = Without("costumeItems"),
     .outcome = Outcome::LostMuch,
     .lost = "costumes"},
    {.name = "NoRecipes",
     .spoil = Without("decoRecipes"),
     .outcome = Outcome::LostMuch,
     .lost = "decorations"},
    {.name = "NoDecorations",
     .spoil = Without("decoData"),
     .outcome = Outcome::LostMuch,
     .lost = "decorations"},
    {.name = "NoItems", .spoil = Without("invenItems"), .outcome = Outcome::LostMuch, .lost = "items"},
    {.name = "NoTutorialProgress",
     .spoil = Without("tutorialProgress"),
     .outcome = Outcome::LostMuch,
     .lost = "other"},
    // A whole balance that a mend would set to nothing.
    {.name = "GoldNaN", .spoil = Set("golds", "NaN"), .outcome = Outcome::LostMuch, .lost = "other"},
    {.name = "GoldMinusInfinity",
     .spoil = Set("golds", "-Infinity"),
     .outcome = Outcome::LostMuch,
     .lost = "other"},
    {.name = "GoldFarBelowZero",
     .spoil = Set("golds", "-1e18"),
     .outcome = Outcome::LostMuch,
     .lost = "other"},
    {.name = "GoldAText", .spoil = Set("golds", R"("lots")"), .outcome = Outcome::LostMuch, .lost = "other"},
    {.name = "GemsNaN",
     .spoil = Set("gems", "NaN"),
     .outcome = Outcome::LostMuch,
     .lost = "other",
     .gems = 0},
    {.name = "GemsBelowZero",
     .spoil = Set("gems", "-1000"),
     .outcome = Outcome::LostMuch,
     .lost = "other",
     .gems = 0},
    // More cats than the catalogue has kinds, of kinds it doesn't know: a list padded far past anything play
    // makes.
    {"AThousandCatsOfNoKnownKind",
     Repeat(
         "residentCatDatas", 0, [](Json& copy, int index) { copy.Set("key", Format("stray{0}", index)); },
         1000),
     Outcome::LostMuch},

    // Texts that are no save at all, and a version that begins anew.
    {"CutOffHalfway", Whole([](const std::string& text) { return text.substr(0, text.size() / 2); }),
     Outcome::Lost},
    {"NoJsonAtAll", Whole([](const std::string&) { return std::string("my island"); }), Outcome::Lost},
    {"NestedTooDeeply", Whole([](const std::string&) { return R"({"x":)" + std::string(10'000, '['); }),
     Outcome::Lost},
    {"AListRatherThanARecord", Whole([](const std::string& text) { return "[" + text + "]"; }),
     Outcome::Lost},
    {"VersionZero", Set("version", "0"), Outcome::Lost},

    // Damage inside the device's store.
    {"ZeroedBytesInsideTheStore", {}, Outcome::Lost, In::Store},
    {"AnEmptyStore", {}, Outcome::Lost, In::Store},

    // A later build's saves.
    {"ANewerVersionOnTheDevice", Set("version", "23"), Outcome::Newer},
    {"ANewerVersionInTheCloud", Set("version", "40"), Outcome::Newer, In::Cloud},
};

class BadSavesTest : public GameFixture, public testing::WithParamInterface<BadSave> {
 protected:
  static std::string IslandText() { return Json::Parse(*Files::ReadText(Island)).Dump(); }

  // The save in the device's store, as the next start would read it.
  static std::string SaveOnDisk() {
    const PreferenceStore store(DataFolder::Path("preferences.db"));
    const auto* value = store.Find(PlayData::SaveFileName);
    return value ? std::get<std::string>(*value) : "";
  }

  // Starts on the island, then damages the store as the disk would: bytes zeroed inside the save, wherever a
  // copy of it lies, or the whole file emptied.
  void DamageTheStore(bool empty) {
    Start("island2");
    const fs::path store = DataFolder::Path("preferences.db");
    driver().Finish();
    std::string bytes = *Files::ReadText(store);
    int zeroed = 0;
    for (const std::string_view mark : {"facilityDatas", "residentCatDatas", "decoData"}) {
      for (size_t at = bytes.find(mark); at != std::string::npos; at = bytes.find(mark, at)) {
        bytes.replace(at, mark.size(), std::string(mark.size(), '\0'));
        ++zeroed;
      }
    }
    ASSERT_GT(zeroed, 0);
    ASSERT_TRUE(Files::WriteText(store, empty ? "" : bytes));
  }

  // The alert of a start, with the kept file that it names.
  void ExpectTold(const std::string& key, const fs::path& kept) {
    ASSERT_TRUE(WaitUntil(30, [] { return Sees("AlertPopup"); }));
    EXPECT_THAT(TextOf("AlertPopup"), testing::HasSubstr(Locale::Get(key, kept.string())));
    Back();
  }

  TempFolder files;
};

TEST_P(BadSavesTest, KeepsWhatItCanAndSaysSo) {
  const BadSave& given = GetParam();
  const std::string text = given.spoil ? given.spoil(IslandText()) : "";
  // A new game begins over a device's island, which the cloud holds too.
  const char* cloud = given.in == In::Store ? Island : CloudIsland;
  const int cloudGems = given.in == In::Store ? IslandGems : CloudGems;
  if (given.outcome == Outcome::Lost || given.outcome == Outcome::LostMuch) {
    options["--account"] = "sailor";
    options["--cloud-save"] = cloud;
    LogWatch::AllowError("LocalSaveLoadError:");
  }
  if (given.outcome == Outcome::Newer) LogWatch::ExpectError("newer than this game");

  if (given.in == In::Store) {
    LogWatch::ExpectError("set aside");
    DamageTheStore(std::string_view(given.name) == "AnEmptyStore");
    driver().Restart(5);
  } else if (given.in == In::Cloud) {
    options["--account"] = "sailor";
    options["--cloud-save"] = (files.path() / "cloud.json").string();
    ASSERT_TRUE(Files::WriteText(options["--cloud-save"], given.spoil(*Files::ReadText(CloudIsland))));
    Launch("island2");
  } else {
    options["--save"] = (files.path() / "save.json").string();
    ASSERT_TRUE(Files::WriteText(options["--save"], text));
    Launch();
  }
  const fs::path firstKept = DataFolder::Path("savedata.kept-1.json");

  switch (given.outcome) {
    case Outcome::Mended: {
      // The player hears of it before playing on.
      ExpectTold("ui.popup.savemended.msg", firstKept);
      WaitUntilPlayable();
      EXPECT_EQ(PlayData::MyData().FacilityDatas().size(), IslandFacilities);
      EXPECT_EQ(PlayData::MyData().ResidentCatDatas().size(), given.cats);
      EXPECT_EQ(PlayData::MyData().CurrentIslandIndex(), 1);
      EXPECT_EQ(PlayData::Gems().Value(), IslandGems);
      if (given.kept) EXPECT_TRUE(given.kept());
      if (given.reported) {
        testing::internal::CaptureStdout();
        Play("print events");
        EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr(given.reported));
      }
      EXPECT_EQ(Files::ReadText(firstKept), text);
      // Told once: the mended island is what the device holds now.
      Restart(5);
      Wait(10);
      EXPECT_FALSE(Sees("AlertPopup"));
      EXPECT_TRUE(SaveData::LoadFromString(SaveOnDisk())->Mends().empty());
      EXPECT_FALSE(Files::Exists(DataFolder::Path("savedata.kept-2.json")));
      break;
    }
    case Outcome::Lost: {
      // The cloud's island is offered before anything goes up over it.
      ASSERT_TRUE(WaitUntil(30, [] { return Sees("CloudPopup"); }));
      Wait(5);
      Play(Format("expect-save cloud gems {0}", cloudGems));
      EXPECT_FALSE(Sees("AlertPopup"));
      Tap("confirmButton");
      const fs::path kept = given.in == In::Store ? DataFolder::Path("preferences.db.damaged-1") : firstKept;
      ExpectTold("ui.popup.saveaside.cloud.msg", kept);
      WaitUntilPlayable();
      EXPECT_EQ(PlayData::Gems().Value(), cloudGems);
      EXPECT_TRUE(Files::Exists(kept));
      break;
    }
    case Outcome::LostMuch: {
      // The device's island is weighed against the cloud's, which nothing has gone up over.
      ASSERT_TRUE(WaitUntil(30, [] { return Sees("CloudPopup"); }));
      Wait(5);
      Play(Format("expect-save cloud gems {0}", CloudGems));
      // Kept: the player is told in words what is gone, and where the text as it was is kept.
      const auto keep = [this] {
        Tap("CloseButton");
        Wait(1);
        Tap("confirmButton");
        ASSERT_TRUE(WaitUntil(30, [] { return Sees("AlertPopup"); }));
      };
      keep();
      if (given.stopsBeforeTold) {
        // The next start tells it, and offers the cloud's island again.
        driver().Restart(5);
        ASSERT_TRUE(WaitUntil(30, [] { return Sees("CloudPopup"); }));
        Play(Format("expect-save cloud gems {0}", CloudGems));
        keep();
      }
      const std::string told = TextOf("AlertPopup");
      EXPECT_THAT(told, testing::HasSubstr(Locale::Get("ui.popup.savelost.title")));
      EXPECT_THAT(told, testing::HasSubstr(firstKept.string()));
      const std::string other = Locale::Get("ui.popup.savelost.part.other");
      if (given.lost)
        EXPECT_THAT(told,
                    testing::HasSubstr(Locale::Get(std::string("ui.popup.savelost.part.") + given.lost)));
      if (!given.lost || given.lost != std::string_view("other"))
        EXPECT_THAT(told, testing::Not(testing::HasSubstr(other)));
      Back();
      WaitUntilPlayable();
      EXPECT_EQ(PlayData::Gems().Value(), given.gems);
      EXPECT_EQ(Files::ReadText(firstKept), text);
      break;
    }
    case Outcome::Newer: {
      ExpectTold("ui.popup.newersave.msg", {});
      const std::string onDisk = SaveOnDisk();
      Wait(1);
      EXPECT_FALSE(driver().isRunning());
      EXPECT_EQ(onDisk, given.in == In::Cloud ? *Files::ReadText(Island) : text);
      if (given.in == In::Cloud) Play("expect-save cloud version 40");
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, BadSavesTest, testing::ValuesIn(BadSaves),
                         [](const testing::TestParamInfo<BadSave>& info) { return info.param.name; });

}  // namespace
}  // namespace pt
