// The main quests that ask for something the game can't offer are passed over, so that the chain, the
// dailies and the move to the next island still come.

#include "foundation/catalogue/CatalogueFiles.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/FacilityData.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/SaveData.h"
#include "quests/QuestManager.h"
#include "support/GameFixture.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// Fixture for the main quest chain and the dailies. Catalogue overrides are static and would
// outlive the test that set them, so the destructor clears them. A test that wants quests passed
// over calls PassOverTheSocialLessons before Start, so that the game starts with the overlay in
// place.
struct QuestChain : GameFixture {
  ~QuestChain() override { CatalogueFiles::ClearOverrides(); }
  // Every goal of the first island's chain can be met, so these quests are given one that nothing raises.
  static void PassOverTheSocialLessons() {
    // The rows name only an id and a goal type. The quests keep their rewards, which is why one
    // that is passed over can still pay.
    CatalogueFiles::SetOverlay("GameData", Json::Parse(R"({"mainQuests": [
        {"id": "profileTutorial", "goalType": "playGame"},
        {"id": "friendListTutorial", "goalType": "playGame"},
        {"id": "travelCatTutorial", "goalType": "playGame"}]})"));
  }
  static SaveData& save() { return PlayData::MyData(); }
  static int Count(std::string_view item) {
    // An item the player doesn't hold may have no entry at all, which counts as 0.
    const auto held = PlayData::FindInvenItem(item);
    return held ? held->value : 0;
  }
  static bool HasSparePart(std::string_view part) { return save().FindCostumeItem(part) != nullptr; }
  static bool IsPlayable(const std::string& id) {
    return QuestStatus::IsPlayable(GameData::FindQuest(id)->goalType);
  }
  // Makes an edit for Start that puts the player on the given main quest in the given phase. The
  // lambda copies both arguments because it runs after this function has returned.
  static SaveEdit Holding(const std::string& id, QuestPhase phase) {
    return [id, phase](SaveData& edited) {
      auto quest = std::make_shared<QuestStatus>(id);
      quest->questPhase = phase;
      edited.SetMainQuest(quest);
    };
  }
};

TEST_F(QuestChain, PassesOverWhatCantBePlayedAndStopsAtTheNextThatCan) {
  PassOverTheSocialLessons();
  Start("island1");
  struct Case {
    const char* from;
    const char* next;
  };
  const Case cases[] = {
      {"catBonusUpgrade_level", "catBonusUpgrade_costume"},
      {"levelUpFacility_drinkShop110", "levelUpFacility#tubelent130"},
      {"levelUpFacility_drinkShop90", "levelUpFacility#sunbed130"},
      {"make_decoItem_recipe", "search_decoItem"},
      {"levelUpFacility#sunbed130", "levelUpFacility#springride130"},
  };
  for (const Case& step : cases) {
    const QuestData* next = QuestStatus::NextMainQuest(step.from);
    ASSERT_TRUE(next) << step.from;
    EXPECT_EQ(next->id, step.next) << step.from;
  }
  // The last quest has no successor: the result is null, and the chain doesn't start over.
  EXPECT_FALSE(QuestStatus::NextMainQuest(GameData::Instance().mainQuests.back().id));
}

// They still pay what they would have paid.
TEST_F(QuestChain, AClaimMovesOnToThePlayableQuestAndPaysThosePassedOverWithoutAScreen) {
  PassOverTheSocialLessons();
  Start("island1", Holding("levelUpFacility_drinkShop90", QuestPhase::WaitForReward));
  const int treats = Count(GameData::churu);
  Tap("Button (quest)");
  Tap("mainQuestItem/rewardBtn");
  Play("until nextButton\nwait 1\ntap nextButton");
  Wait(1);
  EXPECT_FALSE(PopupManager::Instance()->IsRewardPopupOpen());
  EXPECT_EQ(save().MainQuest()->questId, "levelUpFacility#sunbed130");
  EXPECT_EQ(save().MainQuest()->questPhase, QuestPhase::Started);
  // The 20 treats come from the quest passed over, not from the one claimed: profileTutorial pays
  // the same 20 in the next test, where nothing is claimed.
  EXPECT_EQ(Count(GameData::churu), treats + 20);
  EXPECT_EQ(LogWatch::Count("PassOverQuest: "), 1);
}

TEST_F(QuestChain, ASaveThatHoldsAnUnplayableQuestMovesOnWhenLoadedAndPaysOnce) {
  PassOverTheSocialLessons();
  // The number of treats the save starts with. It is written out because the quest is passed over
  // during Start, so a count taken afterwards would already include the reward.
  const int treats = 60;
  Start("island1", Holding("profileTutorial", QuestPhase::Started));
  EXPECT_EQ(save().MainQuest()->questId, "levelUpFacility#sunbed130");
  EXPECT_EQ(save().MainQuest()->questPhase, QuestPhase::Started);
  EXPECT_EQ(Count(GameData::churu), treats + 20);

  // The save now holds a playable quest, so loading it again passes over nothing: the treats stay
  // at 80 and the log still has its single entry.
  Restart(60);
  EXPECT_EQ(save().MainQuest()->questId, "levelUpFacility#sunbed130");
  EXPECT_EQ(Count(GameData::churu), treats + 20);
  EXPECT_EQ(LogWatch::Count("PassOverQuest: "), 1);
}

TEST_F(QuestChain, AnUnplayableQuestThatWasMetBeforeKeepsItsReward) {
  PassOverTheSocialLessons();
  // Differs from the test before only in the phase. A goal already met leaves a reward to claim,
  // so loading must not move the chain on.
  Start("island1", Holding("profileTutorial", QuestPhase::WaitForReward));
  EXPECT_EQ(save().MainQuest()->questId, "profileTutorial");
  EXPECT_EQ(save().MainQuest()->questPhase, QuestPhase::WaitForReward);
}

TEST_F(QuestChain, DailiesAreDrawnOnlyFromWhatCanBePlayed) {
  Start("island2");
  std::set<std::string> drawn;
  // One day draws just three quests, too few to show what the draw can pick. Forty days give 120
  // draws, and the set must end with at least six different quests, so a draw that repeats the
  // same three fails too.
  for (int day = 0; day < 40; ++day) {
    QuestManager::Instance()->StartNewDay();
    ASSERT_EQ(save().DailyQuests().size(), 3u);
    for (const auto& quest : save().DailyQuests()) drawn.insert(quest->questId);
  }
  for (const std::string& id : drawn) EXPECT_TRUE(IsPlayable(id)) << id;
  EXPECT_GE(drawn.size(), 6u);
}

// Partway through the first island, through the profile and the friend list, to the point where it can be
// left.
TEST_F(QuestChain, MeetingEachQuestInTurnLeadsOffTheFirstIsland) {
  Start("island1");
  const Ref<FacilityManager> facilities = FacilityManager::Instance();
  // The limit of 40 steps ends the loop if the chain never arrives; the assertion after it then
  // names the quest where it stopped.
  for (int step = 0; step < 40 && save().MainQuest()->questId != "moveNextIsland"; ++step) {
    // Holds its own reference, since CompleteQuest puts the next quest into the save while this
    // one is still in use.
    const auto quest = save().MainQuest();
    ASSERT_TRUE(IsPlayable(quest->questId)) << quest->questId;
    // The whole goal count at once meets any goal in one step. A quest that is already waiting for
    // its reward is left alone.
    if (quest->questPhase == QuestPhase::Started) quest->UpdateQuest(quest->questData->goalCount);
    ASSERT_EQ(quest->questPhase, QuestPhase::WaitForReward) << quest->questId;
    quest->CompleteQuest();
  }
  ASSERT_EQ(save().MainQuest()->questId, "moveNextIsland");
  EXPECT_TRUE(QuestManager::IsQuestCompleted("profileTutorial"));
  EXPECT_TRUE(QuestManager::IsQuestCompleted("friendListTutorial"));
  // No overlay is set here, so the profile and friend list quests were completed in their turn and
  // not skipped.
  EXPECT_EQ(LogWatch::Count("PassOverQuest: "), 0);

  const Ref<Facility> ship = facilities->FindFacility("ship01");
  // The ship's level is set directly to the one this island asks for, in place of playing through
  // the upgrades.
  ship->data->level = facilities->CurrentIslandData()->moveNextIslandLv;
  EXPECT_TRUE(facilities->CanTransferIsland());
}

}  // namespace
}  // namespace pt
