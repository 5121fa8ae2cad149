// The quest tables' shape. Whether each goal can be met in its turn is the simulated player's test.

#include "contentcheck/Checks.h"
#include "foundation/catalogue/RewardBoxData.h"

namespace pt::contentcheck {

namespace {

// Ties a tutorial to the main quest that starts it. CheckMainLine finds the quest by its action,
// then compares the goal and the id. GoalType::none as the goal, or an entry without an id, leaves
// that comparison out.
struct Lesson {
  const char* action;
  GoalType goal;        // What the lesson leads the player to do.
  const char* id = "";  // Where the game knows the quest by name.
};

// In an order in which the lessons can follow one another.
constexpr Lesson Lessons[] = {
    {"QuestTutorial", GoalType::catVisit, "firstCatVisit"},
    {"FacilityBuildTutorial02", GoalType::facilityUnlock},
    {"FacilityUpgradeTutorial02", GoalType::facilityLevelMet},
    {"InivteCatTutorial02", GoalType::catInvite},
    {"InteractionTutorial", GoalType::catInteraction, "firstInteraction"},
    {"ShopTutorial", GoalType::getLuckyBox, "freeLuckyBox"},
    {"CostumeTutorial", GoalType::giveCostume},
    {"ShareScreenshotTutorial", GoalType::shareScreenshot},
    {"CatInviteBonusTutorial", GoalType::catBonusUpgrade_cat},
    {"CatLevelBonusTutorial", GoalType::catBonusUpgrade_level},
    {"CatCostumeBonusTutorial", GoalType::catBonusUpgrade_costume},
    {"RequestReviewTutorial", GoalType::none},
    {"PoseTutorial", GoalType::startPose, "firstPose"},
    {"StartDailyQuest", GoalType::finishDailyQuest, "startDailyQuest"},
    {"OpenProfile", GoalType::profileTutorialComplete, "profileTutorial"},
    {"OpenFriendList", GoalType::friendListTutorialComplete, "friendListTutorial"},
    {"favoriteCatUpgradeTutorial", GoalType::favoriteCatUpgrade, "favoriteCatUpgrade"},
    {"OpenTravelCat", GoalType::travelCatTutorialComplete, "travelCatTutorial"},
    {"BuyRecipeTutorial", GoalType::make_decoItem_recipe, "make_decoItem_recipe"},
    {"ResourceSearchTutorial", GoalType::search_decoItem, "search_decoItem"},
    {"InstallDecoItem", GoalType::install_decoItem, "install_decoItem"},
};

// The goals that only their lesson feeds.
const std::map<GoalType, std::string> GoalActions = {{GoalType::install_decoItem, "InstallDecoItem"},
                                                     {GoalType::profileTutorialComplete, "OpenProfile"},
                                                     {GoalType::friendListTutorialComplete, "OpenFriendList"},
                                                     {GoalType::travelCatTutorialComplete, "OpenTravelCat"}};

// The quest screen's "complete now" takes counts up to this.
constexpr int LargestGoalCount = 100000;

// Actions a quest may open with although no lesson has them. CheckQuest reports any action found
// neither here nor in Lessons, so a new one must be added to one of the two.
const std::set<std::string> OtherActions = {"", "DoNothing", "ResetHairBall", "ResetCatMeal", "ATTRequest"};

// Features open when these are behind the player, and an id that is missing counts as behind.
const std::vector<std::string> Gates = {"levelUpFacility_drinkShop90",
                                        "profileTutorial",
                                        "levelUpFacility_drinkShop110",
                                        "friendListTutorial",
                                        "moveNextIsland",
                                        "island02_bonus01",
                                        "levelUpFacility_springRide190",
                                        "make_decoItem_recipe",
                                        "moveNextIsland02",
                                        "island03_bonus01",
                                        "openFacility_catTree",
                                        "moveNextIsland03",
                                        "moveNextIsland04"};

// Tells whether goalParams names something that exists, read according to the goal's type. Types
// without a case pass, so a new goal type that takes a name needs a case here or its typing errors
// go unnoticed.
bool IsGoalParameterKnown(const QuestData& quest, const GameData& game) {
  const std::string& name = quest.goalParams;
  switch (quest.goalType) {
    case GoalType::facilityUnlock:
    case GoalType::facilityLevelMet: return FacilityBaseData::IsExist(name);
    case GoalType::catInvite:
    case GoalType::catBonusUpgrade_cat:
      // Existence is tested before Get is read through. A cat with useDBOpen is refused because a
      // goal to invite it could not count on the cat being open.
      return CatBaseData::IsExist(name) && !CatBaseData::Get(name)->useDBOpen;
    // "any" stands for no particular cat, and likewise for no particular decoration in the recipe
    // and crafting goals below.
    case GoalType::catLevelMet: return name == "any" || CatBaseData::IsExist(name);
    case GoalType::getScore: return std::ranges::count(MemberNames<ScoreType>(), name) > 0;
    case GoalType::transferIsland: return std::ranges::count(game.islands, name, &IslandBaseData::key) > 0;
    case GoalType::make_decoItem_recipe:
    case GoalType::make_decoItem: return name == "any" || GameData::FindDecoItem(name);
    default: return true;
  }
}

// The ids "openFacility_<key>" and "levelUpFacility_<key><level>" say what the quest asks.
void CheckNamedGoal(const Row& row, const QuestData& quest, const GameData& game) {
  // Ids and facility keys may differ in case, so both sides are lowered before comparing:
  // "levelUpFacility_springRide190" fits the key "springride" with goalCount 190. The cast to
  // unsigned char matters, as tolower is undefined for negative values.
  const auto lower = [](std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  // Anything from '#' on is ignored. Without a '#', find gives npos and substr keeps the whole id.
  const std::string id = lower(quest.id.substr(0, quest.id.find('#')));
  if (id.starts_with("openfacility_")) {
    row.Require(quest.goalType == GoalType::facilityUnlock && id == "openfacility_" + lower(quest.goalParams),
                "its id names another goal");
  }
  if (id.starts_with("levelupfacility_")) {
    // The id must end in the key and the level run together: key drinkShop and goalCount 90 give
    // "levelupfacility_drinkshop90". Changing the goal without renaming the quest is reported.
    row.Require(quest.goalType == GoalType::facilityLevelMet &&
                    id == fmt::format("levelupfacility_{}{}", lower(quest.goalParams), quest.goalCount),
                "its id names another goal");
  }
  // From here on the id no longer matters: the cap holds for every level goal. An unknown facility
  // just returns, since IsGoalParameterKnown already makes CheckQuest report it.
  if (quest.goalType != GoalType::facilityLevelMet || !FacilityBaseData::IsExist(quest.goalParams)) return;
  const FacilityBaseData& facility = *FacilityBaseData::Get(quest.goalParams);
  const auto island = std::ranges::find(game.islands, facility.islandKey, &IslandBaseData::key);
  // CheckFacility reports the unknown island, so it isn't reported a second time here.
  if (island == game.islands.end()) return;
  // This is the same cap that CheckFacility applies to level bonuses; the two have to change
  // together.
  row.Require(quest.goalCount <= (facility.IsShip() ? island->moveNextIslandLv : game.islands.back().maxLv),
              "asks for a level above the facility's cap");
}

void CheckQuest(const Row& row, const QuestData& quest, const GameData& game) {
  const auto goalIsOneOf = [&](std::initializer_list<GoalType> goals) {
    return std::ranges::count(goals, quest.goalType) > 0;
  };
  NeedsShownReward(row, quest.rewardKey);
  row.Require(quest.goalCount >= 1 && quest.goalCount <= LargestGoalCount,
              "goalCount must be from 1 to 100000");
  // Rules of this form, "another type, or the condition holds", bind only the named goal and pass
  // for the rest.
  row.Require(quest.goalType != GoalType::catHouseSpecialUpgrade ||
                  quest.goalCount <= GameData::MaxCatHouseSpecialLevel,
              "the cat house has fewer expansions");
  // A goal listed in GoalActions advances only through its lesson. A daily quest with
  // install_decoItem, or a main quest with that goal and another action, could never be finished.
  if (const auto action = GoalActions.find(quest.goalType); action != GoalActions.end()) {
    row.Require(quest.questType == QuestType::main && quest.openAction == action->second,
                fmt::format("only a main quest that opens with {} can meet its goal", action->second));
  }
  CheckNamedGoal(row, quest, game);
  row.Require(IsGoalParameterKnown(quest, game),
              "its goal names nothing that is always open: " + quest.goalParams);
  // A quest with either of these goals would stay open for good, as no event in the game counts
  // towards them.
  row.Require(!goalIsOneOf({GoalType::none, GoalType::playGame}), "nothing feeds its goal");
  // An unlock or an invitation happens once for its target, so a goalCount of 2 could not be
  // reached.
  row.Require(quest.goalCount == 1 ||
                  !goalIsOneOf({GoalType::facilityUnlock, GoalType::catInvite, GoalType::finishDailyQuest}),
              "its goal can be met only once");
  row.Require(OtherActions.contains(quest.openAction) ||
                  std::ranges::any_of(
                      Lessons, [&](const Lesson& lesson) { return quest.openAction == lesson.action; }),
              "unknown action " + quest.openAction);

  // These quests share one title and one description instead of having texts under their own ids.
  // The return also skips the rule on pictures for main quests.
  if (quest.goalType == GoalType::facilityLevelUp) {
    row.NeedsText("quest.title.facilityLevelUp", 1);
    row.NeedsText("quest.desc.facilityLevelUp", 1);
    return;
  }
  const bool titleTakesName =
      goalIsOneOf({GoalType::facilityUnlock, GoalType::facilityLevelMet, GoalType::catInvite});
  // Quests that differ only after '#' share a title: "hairBall#2" would use
  // "quest.title.hairBall". The last argument is 1 for the goals whose title has a name filled in.
  row.NeedsText("quest.title." + quest.id.substr(0, quest.id.find('#')), titleTakesName ? 1 : 0);
  // Descriptions and pictures are asked of main quests only, so daily and season quests are done
  // here.
  if (quest.questType != QuestType::main) return;
  row.NeedsText("quest.desc." + quest.id);
  row.Require(!goalIsOneOf({GoalType::watchAd, GoalType::getGoldBuff, GoalType::getFreeChuruBox}),
              "its goal has no picture for a main quest");
}

// Makes two separate passes over the main quests: one for the order of the lessons, one for the
// order of the gates. Neither compares a lesson with a gate.
void CheckMainLine(Report& report, const GameData& game) {
  auto next = game.mainQuests.begin();
  for (const Lesson& lesson : Lessons) {
    // The search begins at the last lesson found, not at the start of the table. A lesson that
    // stands before its predecessor is therefore not found, which is why the message speaks of
    // missing or too early.
    const auto quest = std::ranges::find(next, game.mainQuests.end(), lesson.action, &QuestData::openAction);
    if (!report.At("mainQuests")
             .Require(quest != game.mainQuests.end(),
                      fmt::format("the lesson {} is missing or comes too early", lesson.action))) {
      // Leaves next where it was, so that one missing lesson does not make the later ones fail
      // too.
      continue;
    }
    const Row row = report.At("mainQuests", quest->id);
    row.Require(lesson.goal == GoalType::none || quest->goalType == lesson.goal,
                "its lesson does not meet its goal");
    row.Require(*lesson.id == '\0' || quest->id == lesson.id, fmt::format("must have the id {}", lesson.id));
    // Need not step past the quest, because no two lessons share an action and the same row can't
    // match again.
    next = quest;
  }
  // Starting from -1 lets a gate stand at index 0, while a negative index fails.
  int previous = -1;
  for (const std::string& gate : Gates) {
    const int index = GameData::MainQuestIndex(gate);
    // Only a gate that fits moves the mark. With indexes 5, 3 and 8, the 3 is reported and 8 is
    // still compared with 5.
    if (report.At("mainQuests", gate).Require(index > previous, "is missing or comes too early"))
      previous = index;
  }
}

void CheckPools(Report& report, const GameData& game) {
  // Only the ids are compared: with 40 main quests, the first 40 rows of allQuests must have the
  // same ids in the same order. Further rows may follow freely.
  report.At("allQuests")
      .Require(game.allQuests.size() >= game.mainQuests.size() &&
                   std::ranges::equal(game.allQuests | std::views::take(game.mainQuests.size()),
                                      game.mainQuests, {}, &QuestData::id, &QuestData::id),
               "must begin with the main quests, in their order");
  // The order counts here, unlike in the RequireIds call below, which asks only that the ids
  // exist.
  const std::vector<std::string> firstDailies = {"shareScreenshot", "hairBall", "catInteraction"};
  report.At("dailyQuests")
      .Require(game.dailyQuests.size() >= firstDailies.size() &&
                   std::ranges::equal(game.dailyQuests | std::views::take(firstDailies.size()), firstDailies,
                                      {}, &QuestData::id),
               "must begin with shareScreenshot, hairBall and catInteraction, which a new player gets first");
  for (const QuestData& quest : game.seasonEventQuests) {
    // A reward key that is unknown becomes null and is reported as paying no points, instead of
    // being read through.
    const auto reward =
        RewardBoxData::IsExist(quest.rewardKey) ? RewardBoxData::Get(quest.rewardKey) : nullptr;
    report.At("seasonEventQuests", quest.id)
        .Require(reward && reward->seasonEventPoint > 0, "must pay season points");
  }
  report.RequireIds(
      "dailyQuests", report.UniqueIds("dailyQuests", game.dailyQuests, &QuestData::id),
      {"shareScreenshot", "hairBall", "catInteraction", "watchAd", "catVisit", GameData::DailyAllQuestId});
  // Each pair holds a quest level and the fewest quests it needs: five of level 1, and four each
  // of levels 2 and 3. More are welcome.
  for (const auto& [level, drawn] : {std::pair{1, 5}, {2, 4}, {3, 4}}) {
    report.At("seasonEventQuests")
        .Require(std::ranges::count(game.seasonEventQuests, level, &QuestData::level) >= drawn,
                 fmt::format("needs {} quests of level {}", drawn, level));
  }
}

}  // namespace

void CheckQuests(Report& report, GameData& game) {
  // Ids are looked up on their own, without a table, so they must be unique across all quests and
  // not just within one list.
  report.UniqueIds("allQuests", game.allQuests, &QuestData::id);
  const auto checkTable = [&](const std::string& table, const std::vector<QuestData>& quests,
                              QuestType type) {
    for (const QuestData& quest : quests) {
      const Row row = report.At(table, quest.id);
      // CheckQuest picks its rules by questType and not by the table, so a wrong type here would
      // also apply the wrong rules to the row.
      row.Require(quest.questType == type, "questType must be " + EnumName(type));
      CheckQuest(row, quest, game);
    }
  };
  checkTable("mainQuests", game.mainQuests, QuestType::main);
  checkTable("dailyQuests", game.dailyQuests, QuestType::daily);
  checkTable("seasonEventQuests", game.seasonEventQuests, QuestType::season);
  // These last two look at order and numbers across whole tables, which the row by row checks
  // above can't see.
  CheckMainLine(report, game);
  CheckPools(report, game);
}

}  // namespace pt::contentcheck
