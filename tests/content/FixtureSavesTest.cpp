// Other tests start from these saves, so they must stay true to the catalogue as it changes.

#include <gtest/gtest.h>

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/FacilityData.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/TutorialProgress.h"
#include "platform/base/Json.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

// Runs each test once for every save named in the list at the end, on its own fresh load. One test
// works the costume bonuses out again in place, which can't reach the others for that reason.
class FixtureSave : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // The catalogue is filled before the save is read. Migration comes last, so the tests judge
    // the migrated save and not the raw text of the fixture.
    game.Initialize();
    save = SaveData::LoadFromString(Json::Load("tests/fixtures/saves/" + GetParam() + ".json").Dump());
    save->Migration();
  }

  // Gives 0 for a facility that the save does not hold, so callers can compare levels without
  // looking for a missing entry first.
  int Level(const std::string& key) const {
    const auto facility = std::ranges::find(save->FacilityDatas(), key, &FacilityData::key);
    return facility == save->FacilityDatas().end() ? 0 : (*facility)->level;
  }

  // Members are built in this order and destroyed in reverse, so the runtime exists before the
  // catalogue is fetched and outlives the save.
  Runtime runtime;
  GameData& game = GameData::Instance();
  std::shared_ptr<SaveData> save;
};

TEST_P(FixtureSave, ReadsBackAsItWasWritten) {
  // Compares two writings of the migrated save, so the fixture itself may still be in an older
  // layout.
  const std::string text = save->ToJson();
  EXPECT_EQ(SaveData::LoadFromString(text)->ToJson(), text);
}

TEST_P(FixtureSave, HoldsOnlyWhatAPlayerCouldHave) {
  const IslandBaseData& island = game.islands.at(save->CurrentIslandIndex());
  for (const auto& facility : save->FacilityDatas()) {
    const FacilityBaseData* row = facility->FacilityBaseData();
    ASSERT_TRUE(row);
    // The keys are compared as text, so this holds only while island keys sort in the order of the
    // islands.
    EXPECT_LE(row->islandKey, island.key) << row->key;
    EXPECT_LE(facility->level, island.maxLv) << row->key;
    // Seat levels start at 1 and each cost buys one more: three costs allow level 4 at most.
    EXPECT_LE(facility->seatLevel, std::ssize(row->addSeatCosts) + 1) << row->key;
  }
  // A cat house holds one cat fewer than its level, so level 3 has room for two.
  EXPECT_LT(std::ssize(save->ResidentCatDatas()), Level(GameData::CatHouse));
  for (const auto& cat : save->ResidentCatDatas()) {
    ASSERT_TRUE(cat->CatBaseData()) << cat->key;
    // Read before UpdateCostumeBonus overwrites it; the other way round, the value would be
    // compared with itself.
    const float storedBonus = cat->CostumeBonus();
    cat->UpdateCostumeBonus();
    EXPECT_EQ(cat->CostumeBonus(), storedBonus) << cat->key;
  }
  for (const auto& item : save->InvenItems()) EXPECT_TRUE(GameData::FindItem(item->key)) << item->key;
  for (const auto& part : save->CostumeItems())
    EXPECT_TRUE(CostumeData::Instance().Find(part->key)) << part->key;
  for (const auto& placed : save->DecoData().installedDecos) EXPECT_TRUE(placed->decoItem()) << placed->name;
  for (const auto& stack : save->DecoData().inventoryDecos)
    EXPECT_TRUE(GameData::FindDecoItem(stack->name)) << stack->name;
  EXPECT_LE(save->DecoData().GetCurrentDecoCost(), GameData::MaxDecoCost);

  const QuestData* quest = GameData::FindQuest(save->MainQuest()->questId);
  ASSERT_TRUE(quest);
  if (GetParam().ends_with("_ready")) {
    EXPECT_EQ(quest->goalType, GoalType::transferIsland);
    // Island index 0 asks for ship01, index 1 for ship02.
    EXPECT_EQ(Level(fmt::format("ship{:02}", save->CurrentIslandIndex() + 1)), island.moveNextIslandLv);
  } else if (GetParam() == "island5") {
    EXPECT_EQ(save->ResidentCatDatas().size(), game.catBaseDatas.size());
    EXPECT_EQ(save->FacilityDatas().size(), game.facilityBaseDatas.size());
  }
}

// Tests start from these, so they may hold nothing that the server could withhold; from the second island on
// every lesson is behind the player, who has tickets, costumes and decorations to spare.
TEST_P(FixtureSave, IsAFinishedFirstPlayAndLaterEveryLesson) {
  EXPECT_TRUE(save->TutorialProgress() & static_cast<int>(TutorialProgress::Complete));
  for (const auto& cat : save->ResidentCatDatas()) {
    ASSERT_TRUE(cat->CatBaseData()) << cat->key;
    EXPECT_FALSE(cat->CatBaseData()->useDBOpen) << cat->key;
  }
  if (save->CurrentIslandIndex() == 0) return;
  for (const MiniTutorial lesson : EnumValues<MiniTutorial>()) {
    // None is a value of the enum but not a lesson.
    if (lesson != MiniTutorial::None)
      EXPECT_TRUE(std::ranges::count(save->MiniTutorialProgress(), lesson)) << EnumName(lesson);
  }
  const auto held = [&](const std::string& key) {
    const auto item =
        std::ranges::find(save->InvenItems(), key, [](const auto& entry) { return entry->key; });
    return item == save->InvenItems().end() ? 0 : (*item)->value;
  };
  EXPECT_GT(held("adTicket"), 0);
  EXPECT_FALSE(save->CostumeItems().empty());
  EXPECT_FALSE(save->DecoData().inventoryDecos.empty());
}

// The last argument turns each save's name into a test name, so names need to be unique and made
// of letters, digits and underscores. SetUp also uses them as file names, and the "_ready" ending
// picks the ship checks.
INSTANTIATE_TEST_SUITE_P(Islands, FixtureSave,
                         testing::Values("island1", "island1_ready", "island2", "island2_ready", "island3",
                                         "island3_ready", "island4", "island4_ready", "island5"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pt
