// The panel's jumps to prepared stages of the main quest line, and the island bases that the later ones
// stand on. The tables hold the catalogue's keys exactly as the designers listed them.

#include <cmath>

#include "core/GameManager.h"
#include "core/admin/Admin.h"
#include "devtools/admin/AdminPopup.h"
#include "foundation/catalogue/FacilityBaseData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/TutorialProgress.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "quests/QuestManager.h"

namespace pt {
namespace {

// Brings the save to a prepared stage of the main quest from one table of presets. PresetNames
// lists the table's rows and then four plain island bases, and Jump takes an index in that same
// order. A row runs through ApplyPreset, which either starts from a tutorial reset or lets
// BaseSetting lay down an island first and then adds the row's own values. Cats, facilities and
// parts are kept as text and split when the row is applied. Cats must be added before their levels
// and parts, because those are given by position in the resident list.
constexpr double BaseGold = NAN;  // A preset on an island base that keeps the base's gold.
// Playing time is kept in hours, so 6 * Minutes is 0.1, which SetPlayingTime turns into 360
// seconds.
constexpr double Minutes = 1.0 / 60;

// Both ends of the range are included, so {2, 8, 19} gives level 19 to residents 2 through 8.
struct CatValues {
  int firstPosition = 0;  // From 1 in the resident list; 0 for none.
  int lastPosition = 0;
  int level = 0;
};

// The rows fill these fields by position, so a field inserted in the middle shifts the values
// after it in every row; a new one belongs at the end with a default. The text fields may be empty
// but not null, since they are read without a check.
struct Preset {
  const char* name;
  int base;  // The island base's catalogue row, or 0 for a preset that starts from a new save.
  const char* cats;
  const char* facilities;  // "key level" or "key level s1", comma separated.
  const char* nextFacility;
  bool suggestion;
  double gold;  // Added without a base; set with one.
  const char* parts;
  std::vector<CatValues> levels;
  int normalCount = -1, rareCount = -1, specialCount = -1;  // Of resident 1; -1 leaves it.
  // These are "key count" pairs, comma separated. They are read only for a preset without a base.
  const char* items = "";
  double hours = 0;
  int quest = 0;
  bool questFirst = false;  // Starts the quest before it sets the playing time.
};

// This text is spliced into longer lists in place of "+six", so it has no comma at either end.
constexpr const char* SixAt130 =
    "fishingSpot 130, scratcher 130, sunbed 130, springride 130, tubelent 130, drinkShop 130";
// The order matters: on an empty resident list ashort becomes resident 1, the cat that receives
// the costume parts and counts.
constexpr const char* Cats33 = "ashort, bobTail, burmese, kshort, ashortD, tabbycat";
// The brackets belong to the key. Lists are split at commas only, so "[artistSet]apron" stays in
// one piece.
constexpr const char* Parts33 = "rabbit, rabbit_mouth, [artistSet]apron";
// Resident 1 gets level 11 and residents 2 to 8 get 19. Table copies these values on its first
// call, so it must not be called from another file's static initialiser, which could run before
// this one.
const std::vector<CatValues> Values82{{1, 1, 11}, {2, 8, 19}};

// The rows are built once, on the first call, and live until the program ends, so references to
// them stay valid. Their order is what Jump's index refers to, and a row inserted in the middle
// moves the index of those after it.
const std::vector<Preset>& Table() {
  static const std::vector<Preset> presets{
      {"FinishMainQuest_catBonusUpgrade_cat",
       0,
       "ashort, bobTail",
       "marina 1, catHouse 3, fishingSpot 30, scratcher 10, sunbed 1",
       "",
       false,
       38000,
       "rabbit",
       {{1, 1, 10}},
       1,
       -1,
       -1,
       "snack_tuna 20",
       6 * Minutes,
       13},
      {"FinishMainQuest16",
       0,
       "ashort, bobTail, burmese",
       "marina 1, catHouse 3, fishingSpot 57, scratcher 40, sunbed 6",
       "springride",
       false,
       5000,
       "rabbit, rabbit_mouth",
       {{1, 1, 10}},
       2,
       -1,
       -1,
       "snack_tuna 20",
       11 * Minutes,
       17},
      {"FinishMainQuest18",
       0,
       "ashort, bobTail, burmese",
       "marina 1, catHouse 4, fishingSpot 51, scratcher 43, sunbed 7, springride 1",
       "tubelent",
       true,
       5000,
       "rabbit, rabbit_mouth",
       {{1, 1, 3}},
       2,
       -1,
       -1,
       "fishing_beetle 20",
       18 * Minutes,
       19,
       true},
      {"FinishMainQuest22",
       0,
       "ashort, bobTail, burmese, kshort",
       "marina 2, catHouse 4, fishingSpot 75, scratcher 62, sunbed 19, springride 10",
       "tubelent",
       true,
       10000,
       "rabbit, rabbit_mouth",
       {{1, 1, 3}},
       2,
       -1,
       -1,
       "",
       37 * Minutes,
       27},
      {"FinishMainQuest33",
       0,
       Cats33,
       "marina 2, catHouse 7, fishingSpot 130, scratcher 99, sunbed 60, springride 32, tubelent 11",
       "drinkShop",
       false,
       10000,
       Parts33,
       {{1, 1, 11}},
       3,
       -1,
       -1,
       "",
       3.2,
       36},
      {"FinishMainQuest37",
       0,
       Cats33,
       "marina 2, catHouse 7, +six",
       "ship01",
       true,
       7e8,
       Parts33,
       {{1, 1, 11}},
       3,
       -1,
       -1,
       "",
       11,
       51},
      {"FinishMainQuest38",
       0,
       "ashort, bobTail, burmese, kshort, ashortD, tabbycat, ashortC",
       "marina 2, catHouse 8, +six",
       "ship01",
       true,
       64000,
       "",
       {},
       -1,
       -1,
       -1,
       "",
       32.4,
       50,
       true},
      {"FinishMainQuest50", 1, "", "", "", false, BaseGold, "", {}, -1, -1, -1, "", 0, 54},
      {"FinishMainQuest52",
       1,
       "siamese",
       "marina 2, catHouse 8, fishingSpot 68, scratcher 38, sunbed 3, springride 1",
       "tubelent",
       true,
       10000,
       "",
       {},
       -1,
       -1,
       -1,
       "",
       0.1,
       53},
      {"FinishMainQuest53",
       1,
       "siamese",
       "marina 2, catHouse 8, fishingSpot 179, scratcher 149, sunbed 117, springride 87, tubelent 53, "
       "drinkShop 17",
       "ship01",
       true,
       4000000,
       "",
       {},
       -1,
       -1,
       -1,
       "",
       11,
       54},
      {"FinishMainQuest56",
       1,
       "siamese",
       "marina 2, catHouse 8, fishingSpot 258, scratcher 229, sunbed 199, springride 170, tubelent 140, "
       "drinkShop 109, yogaBooth 1",
       "atelier",
       false,
       10000000,
       "",
       {},
       -1,
       -1,
       -1,
       "",
       35,
       56},
      {"FinishMainQuestBeforeRestaurant",
       1,
       "siamese, black",
       "marina 2, catHouse 8 s1, atelier 1, fishingSpot 297, scratcher 270, sunbed 237, springride 208, "
       "tubelent 178, drinkShop 148, yogaBooth 118",
       "fancyRestaurant",
       false,
       4e9,
       "",
       {},
       -1,
       -1,
       -1,
       "",
       86,
       66},
      {"FinishMainQuest60",
       1,
       "siamese, black",
       "marina 2, catHouse 8 s1, atelier 1, fishingSpot 297, scratcher 270, sunbed 237, springride 208, "
       "tubelent 178, drinkShop 148, yogaBooth 118, fancyRestaurant 11",
       "balloonRider",
       false,
       2e8,
       "",
       {},
       -1,
       -1,
       -1,
       "",
       86,
       61},
      {"FinishMainQuest64",
       1,
       "siamese, black, kshortC",
       "marina 2, catHouse 8 s1, atelier 1, fishingSpot 338, scratcher 309, sunbed 279, springride 251, "
       "tubelent 221, drinkShop 192, yogaBooth 162, fancyRestaurant 132, balloonRider 37",
       "waterfallObservatory",
       false,
       10000000,
       "",
       {},
       -1,
       -1,
       -1,
       "",
       158,
       65},
      {"FinishMainQuest68",
       1,
       "siamese, black, kshortC",
       "marina 2, catHouse 8 s1, atelier 1, fishingSpot 393, scratcher 363, sunbed 334, springride 304, "
       "tubelent 274, drinkShop 245, yogaBooth 215, fancyRestaurant 186, balloonRider 156, "
       "waterfallObservatory 51",
       "cave",
       true,
       10000000,
       "afrohair",
       {{1, 1, 11}},
       -1,
       1,
       -1,
       "",
       236,
       68},
      {"FinishMainQuest72",
       1,
       "siamese, black, kshortC, russianBlue",
       "marina 2, catHouse 14 s1, atelier 1, fishingSpot 362, scratcher 333, sunbed 303, springride 274, "
       "tubelent 250, drinkShop 215, yogaBooth 176, fancyRestaurant 138, balloonRider 99, "
       "waterfallObservatory 58, cave 1",
       "stoneMountainObservatory",
       false,
       10000000,
       "afrohair, chain",
       {{1, 1, 11}, {2, 3, 19}},
       -1,
       2,
       -1,
       "",
       361,
       72},
      {"FinishMainQuest76",
       1,
       "siamese, black, kshortC, russianBlue, singapura",
       "marina 2, catHouse 14 s1, atelier 1, +twelve",
       "ship02",
       true,
       10000000,
       "afrohair, chain",
       {{1, 1, 11}, {2, 3, 19}},
       -1,
       2,
       -1,
       "",
       434,
       77},
      {"FinishMainQuest81", 2, "", "", "", false, BaseGold, "", {}, -1, -1, -1, "", 0, 82},
      {"FinishMainQuest82", 2, "bengalB",
       "marina 2, catHouse 16 s1, atelier 1, fishingSpot 146, scratcher 116, sunbed 80, springride 50, "
       "tubelent 15, drinkShop 1, yogaBooth 1",
       "atelier", false, 1000, "", Values82, 6, 3, -1, "", 0, 82},
      {"FinishMainQuest86", 2, "bengalB", "marina 2, catHouse 16 s1, atelier 1, +twelve", "ship02", true,
       1000, "", Values82, 6, 3, -1, "", 0, 86},
      {"FinishMainQuest87", 2, "bengalB", "marina 2, catHouse 16 s1, atelier 1, +late", "butterflyField",
       true, 1000, "", Values82, 6, 3, -1, "", 202, 87},
      {"FinishMainQuest91", 2, "bengalB",
       "marina 2, catHouse 16 s1, atelier 1, +late, butterflyField 1, filmingSite 1, sandPlay 1, "
       "hotAirBalloon 1",
       "lightHouse", true, 6e17, "", Values82, 6, 3, -1, "", 2218, 91},
      {"FinishMainQuest92",
       2,
       "bengalB, cornishRexB, abyssinianB, NevaMasquerade, BritishShortGold, DevonRex",
       "marina 2, catHouse 16 s1, atelier 1, fishingSpot 600, scratcher 600, sunbed 600, springride 588, "
       "tubelent 571, drinkShop 548, yogaBooth 534, fancyRestaurant 492, balloonRider 483, "
       "waterfallObservatory 461, cave 447, stoneMountainObservatory 429, catTree 429, butterflyField 418, "
       "filmingSite 381, sandPlay 360, hotAirBalloon 334, lightHouse 1",
       "",
       false,
       0,
       "",
       {{1, 18, 60}},
       46,
       40,
       20,
       "",
       2160,
       123},
      {"FinishMainQuest93", 2, "bengalB",
       "marina 2, catHouse 16 s1, atelier 1, fishingSpot 431, scratcher 402, sunbed 372, springride 342, "
       "tubelent 313, drinkShop 283, yogaBooth 250, fancyRestaurant 250, balloonRider 250, "
       "waterfallObservatory 250, cave 250, stoneMountainObservatory 250, catTree 250, butterflyField 250, "
       "filmingSite 250, sandPlay 250, hotAirBalloon 250, lightHouse 250, ship03 250",
       "", false, 1.06e19, "", Values82, 6, 3, -1, "", 2218, 91},
      {"FinishMainQuest94",
       3,
       "bengalB",
       "marina 2, catHouse 16 s1, atelier 1, fishingSpot 768, scratcher 738, sunbed 709, springride 679, "
       "tubelent 650, drinkShop 620, yogaBooth 591, fancyRestaurant 561, balloonRider 530, "
       "waterfallObservatory 502, cave 472, stoneMountainObservatory 443, catTree 413, butterflyField 384, "
       "filmingSite 354, sandPlay 324, hotAirBalloon 295, lightHouse 265",
       "",
       false,
       0,
       "",
       {},
       6,
       105,
       -1,
       "",
       2400,
       91},
      {"FinishMainQuest94_2",
       3,
       "bengalB, ExoticShorthairB, FatBritishShorthair, norwegianForest, ragdoll",
       "marina 2, catHouse 16 s1, atelier 1, fishingSpot 780, scratcher 750, sunbed 721, springride 691, "
       "tubelent 661, drinkShop 631, yogaBooth 602, fancyRestaurant 573, balloonRider 543, "
       "waterfallObservatory 514, cave 484, stoneMountainObservatory 454, catTree 425, butterflyField 395, "
       "filmingSite 366, sandPlay 336, hotAirBalloon 307, lightHouse 277",
       "",
       false,
       0,
       "",
       {},
       6,
       150,
       -1,
       "",
       2400,
       91},
  };
  return presets;
}

// Shorthands for the level lists that several presets share.
std::string Expand(std::string_view facilities) {
  std::string text(facilities);
  // None of these lists contains a mark itself, so the order in which they are replaced does not
  // matter.
  const std::pair<std::string_view, std::string_view> shared[] = {
      {"+six", SixAt130},
      {"+twelve",
       "fishingSpot 475, scratcher 446, sunbed 416, springride 387, tubelent 357, drinkShop 328, yogaBooth "
       "298, "
       "fancyRestaurant 269, balloonRider 239, waterfallObservatory 209, cave 180, stoneMountainObservatory "
       "1"},
      {"+late",
       "fishingSpot 431, scratcher 402, sunbed 372, springride 342, tubelent 313, drinkShop 283, yogaBooth "
       "245, "
       "fancyRestaurant 207, balloonRider 169, waterfallObservatory 130, cave 91, stoneMountainObservatory "
       "45, "
       "catTree 1"}};
  // Only the first occurrence of a mark is replaced, so a row should name each one at most once.
  for (const auto& [mark, list] : shared)
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), list);
  return text;
}

// Blank pieces are dropped, so an empty list gives no words and a stray comma does no harm. Spaces
// inside a word survive, which lets callers split "catHouse 8 s1" further.
std::vector<std::string> Words(std::string_view list) {
  std::vector<std::string> words;
  for (const std::string& word : Strings::Split(list, ","))
    if (!Strings::IsBlank(word)) words.push_back(Strings::Trim(word));
  return words;
}

void SetFacilities(std::string_view facilities) {
  for (const std::string& entry : Words(Expand(facilities))) {
    // "catHouse 8 s1" splits into three parts and passes 1 as the last argument, while "marina 2"
    // passes 0. Only the presence of the third part counts, not its text. An entry without a level
    // makes at(1) throw.
    const std::vector<std::string> parts = Strings::Split(entry, " ");
    Admin::SetFacilityLevel(parts.at(0), Strings::ParseInt(parts.at(1)), parts.size() > 2 ? 1 : 0);
  }
}

void AddCats(std::string_view cats) {
  // Cats are added in the order they are written, and the position ranges in the presets rely on
  // that order.
  for (const std::string& kind : Words(cats)) Admin::AddResidentCat(kind);
}

// Positions count from 1: with three residents, 3 gives the last one, while 0 and 4 give null. The
// pointer is shared with the save's list, so a change made through it reaches the stored cat.
std::shared_ptr<CatData> Resident(int position) {
  const auto& residents = PlayData::Data().ResidentCatDatas();
  return position >= 1 && position <= static_cast<int>(residents.size()) ? residents[position - 1] : nullptr;
}

// Ranges are applied in order, so a later one wins where two overlap, and positions without a cat
// are passed over. FinishMainQuest92 uses {1, 18, 60}: the base's twelve cats and the row's six
// make eighteen, all set to level 60.
void SetCatValues(const std::vector<CatValues>& levels, int normal, int rare, int special) {
  for (const CatValues& values : levels)
    for (int position = values.firstPosition; position <= values.lastPosition; ++position)
      if (const auto cat = Resident(position)) cat->level = values.level;
  const auto first = Resident(1);
  if (!first) return;
  // A negative count keeps what is there, while 0 would be written. FinishMainQuest68 passes -1,
  // 1, -1, so the normal count of 4 from its base stays and only the rare count changes.
  if (normal >= 0) first->costumeNormalCount = normal;
  if (rare >= 0) first->costumeRareCount = rare;
  if (special >= 0) first->costumeSpecialCount = special;
}

// All parts go to resident 1, so this does nothing until a cat has been added. Parts are appended
// with no check for a key already worn, which is why a row on a base names only the parts that the
// base does not give.
void AddParts(std::string_view parts) {
  const auto first = Resident(1);
  if (!first) return;
  for (const std::string& part : Words(parts)) first->costumes.push_back(part);
}

void SetPlayingTime(double hours) {
  // The reset comes first because the next call adds to the time: 3.2 hours then ends as 11520
  // seconds, whatever was there before.
  PlayData::ResetPlayTime();
  PlayData::AddPlayingTime(TimeSpan::FromSeconds(hours * 3600));
}

void SetNext(const Preset& preset) {
  SaveData& save = PlayData::MyData();
  // This looks at the first character, so an empty key leaves the save's next facility as it is.
  if (*preset.nextFacility) save.SetNextFacilityKey(preset.nextFacility);
  // The flag is only ever switched on here; a preset with false leaves it alone.
  if (preset.suggestion) save.SetShowSuggestionPopup(true);
}

// The row is an index from 0 into the catalogue's islands, so row 1 is the second entry. Rows 1
// and 4 have setups of their own, and the last branch serves the others with a split between row 2
// and the rest. Cats and parts are added to whatever the save already holds.
void BaseSetting(int row) {
  // The position ranges below count along this order: ashort is 1, siamese 8 and singapura 12.
  static const char* AllCats =
      "ashort, bobTail, burmese, kshort, BritishShorthairB, tabbycat, ashortC, siamese, black, kshortC, "
      "russianBlue, singapura";
  static const char* AllParts = "rabbit, rabbit_mouth, [artistSet]apron, [artistSet]hat, afrohair, chain";
  PlayData::ResetTutorial();
  PlayData::SetTutorialComplete(TutorialProgress::Complete);
  // A row outside the catalogue makes at() throw here, before the island index is changed.
  PlayData::Golds().Set(GameData::Instance().islands.at(row).startingGold);
  SaveData& save = PlayData::MyData();
  save.SetCurrentIslandIndex(row);
  PlayData::flags().showTransferEvent = false;
  if (row == 1) {
    AddCats("ashort, bobTail, burmese, kshort, BritishShorthairB, tabbycat, ashortC");
    SetFacilities("marina 1, catHouse 8, +six");
    AddParts("rabbit, rabbit_mouth, [artistSet]apron, [artistSet]hat");
    SetCatValues({{1, 1, 11}}, 4, -1, -1);
  } else if (row == 4) {
    AddCats(AllCats);
    SetFacilities(
        "marina 2, catHouse 16 s1, atelier 1, rifleRange 1, photoStudio 1, dessertCafe 1, Karaoke 1, "
        "aquarium 1, "
        "bungeeJump 1");
    // Here levels are given by kind and not by position, so the order of the resident list does
    // not matter. siamese is not among these kinds and keeps the level it was added with.
    for (const std::string& kind :
         Words("ashort, bobTail, burmese, kshort, BritishShorthairB, tabbycat, ashortC, "
               "black, kshortC, russianBlue, singapura")) {
      const auto& residents = save.ResidentCatDatas();
      // Only the first resident of a kind is raised, and a kind that is not found is passed over.
      const auto found = std::ranges::find_if(residents, [&](const auto& cat) { return cat->key == kind; });
      if (found != residents.end()) (*found)->level = 50;
    }
    AddParts(AllParts);
  } else {
    AddCats(AllCats);
    SetFacilities("marina 2, catHouse 16 s1, atelier 1");
    AddParts(AllParts);
    // Row 2 sets level 11 for the first cat and 19 for the next two, leaving the others as added.
    // Otherwise the first eleven cats get level 50.
    if (row == 2)
      SetCatValues({{1, 1, 11}, {2, 3, 19}}, 4, 2, -1);
    else
      SetCatValues({{1, 11, 50}}, 4, 2, -1);
  }
  // A plain base starts at zero playing time; ApplyPreset puts the row's own hours over it
  // afterwards.
  SetPlayingTime(0);
  QuestManager::Instance()->resetDailyQuest = true;
  save.SetCanShowDailyQuest(true);
  save.SetCanCollectCat(true);
  GameManager::onInit().Clear();
}

}  // namespace

// The names must stay in step with Jump: first the table's rows in order, then the bases from row
// 1 to row 4.
std::vector<std::string> AdminPopup::PresetNames() {
  std::vector<std::string> names;
  for (const Preset& preset : Table()) names.emplace_back(preset.name);
  for (const char* base : {"DefaultSetting_island01", "DefaultSetting_island02", "DefaultSetting_island03",
                           "DefaultSetting_island04"})
    names.emplace_back(base);
  return names;
}

void AdminPopup::Jump(size_t index) {
  // Indexes past the table select a base. With the table's 26 rows, index 26 gives row 1 and index
  // 29 gives row 4.
  if (index >= Table().size()) return DefaultSetting(static_cast<int>(index - Table().size()) + 1);
  // The index is captured by value because the callback may run after Jump has returned. Only
  // table rows go through Deferred; a plain base is applied at once.
  Deferred([index] { ApplyPreset(index); });
}

void AdminPopup::DefaultSetting(int islandRow) { BaseSetting(islandRow); }

// The two paths differ in more than their start: without a base the gold is added and items are
// granted, while with a base the gold replaces the island's starting sum or is left alone.
void AdminPopup::ApplyPreset(size_t index) {
  const Preset& preset = Table().at(index);
  if (preset.base == 0) {
    PlayData::ResetTutorial();
    PlayData::SetTutorialComplete(TutorialProgress::Complete);
    SetFacilities(preset.facilities);
    SetNext(preset);
    PlayData::AddGold(preset.gold, "admin");
    AddCats(preset.cats);
    for (const std::string& item : Words(preset.items)) {
      const std::vector<std::string> parts = Strings::Split(item, " ");
      PlayData::AddInvenItem(parts.at(0), Strings::ParseInt(parts.at(1)), "default");
    }
    AddParts(preset.parts);
    SetCatValues(preset.levels, preset.normalCount, preset.rareCount, preset.specialCount);
    // The order decides which playing time is in force while the quest starts: the old one when
    // this is true, the preset's hours otherwise.
    if (preset.questFirst) {
      AdminPopup::StartQuestMain(preset.quest);
      SetPlayingTime(preset.hours);
    } else {
      SetPlayingTime(preset.hours);
      AdminPopup::StartQuestMain(preset.quest);
    }
    PlayData::MyData().SetCanShowDailyQuest(true);
    return;
  }
  // The base has to come first, because it sets gold, playing time, cats and facilities that the
  // steps below add to or replace.
  BaseSetting(preset.base);
  // The row's cats come after those of the base: in FinishMainQuest52 siamese follows the seven
  // that base 1 adds. Levels, counts and parts are applied only once both groups are in the list.
  AddCats(preset.cats);
  // These levels are given after the base's own, so a row can also go lower: base 1 asks for
  // fishingSpot 130 and FinishMainQuest52 then asks for 68.
  SetFacilities(preset.facilities);
  SetCatValues(preset.levels, preset.normalCount, preset.rareCount, preset.specialCount);
  AddParts(preset.parts);
  SetNext(preset);
  AdminPopup::StartQuestMain(preset.quest);
  // NaN does not compare equal even to itself, so a test against BaseGold with == would never
  // match. Zero is a real amount: FinishMainQuest92 sets the gold to 0.
  if (!std::isnan(preset.gold)) PlayData::Golds().Set(preset.gold);
  SetPlayingTime(preset.hours);
}

}  // namespace pt
