// The season track, the mini-game's milestones, the draw board and the tables of the social side.

#include <cstring>

#include "contentcheck/Checks.h"
#include "foundation/catalogue/MiniGameRewardData.h"
#include "foundation/catalogue/SeasonEventLevelData.h"

namespace pt::contentcheck {

namespace {

// CheckEvents cuts this prefix off an id to build its text key, so "ad_tip_07" needs the text
// "ui.adtip.desc07".
constexpr char HouseAdPrefix[] = "ad_tip_";

void CheckSeason(Report& report, const GameData& game) {
  // The lambda holds this counter by reference, so it runs on from the table into the repeating
  // row. After 30 levels numbered 1 to 30, the repeating row must have level 31.
  int number = 0;
  const auto checkLevel = [&](const Row& row, const SeasonEventLevelData& level) {
    // The counter moves on whether or not the row fits. In 1, 2, 4, 5 both 4 and 5 are reported,
    // because they stand in places 3 and 4.
    row.Require(level.level == ++number, "is out of order");
    NeedsShownReward(row, level.freeReward);
    NeedsShownReward(row, level.passReward);
  };
  for (const SeasonEventLevelData& level : game.seasonEventLevelDatas) {
    checkLevel(report.At("seasonEventLevelDatas", std::to_string(level.level)), level);
  }
  checkLevel(report.At("RepeatSeasonEventLevelData"), game.RepeatSeasonEventLevelData);
}

// The save remembers a claimed milestone by its reward key, and tells the repeating one by its name.
void CheckMilestones(Report& report, const GameData& game) {
  const auto repeats = [](const MiniGameRewardData& row) {
    return row.reward.find("repeat") != std::string::npos;
  };
  report.At("miniGameRewardDatas").Require(!game.miniGameRewardDatas.empty(), "is empty");
  report.UniqueIds("miniGameRewardDatas", game.miniGameRewardDatas, &MiniGameRewardData::reward);
  // Starting from 0 means that the first milestone needs a score above 0.
  int previous = 0;
  for (const MiniGameRewardData& milestone : game.miniGameRewardDatas) {
    const Row row = report.At("miniGameRewardDatas", std::to_string(milestone.score));
    // The exchange stores this score and hands back the one before it, so each row is compared
    // with its direct neighbour. In 10, 30, 20, 25 only 20 is reported.
    row.Require(milestone.score > std::exchange(previous, milestone.score), "scores must ascend");
    // A milestone with "repeat" in its reward key would be taken for the repeating one, so the
    // word is barred here and demanded of the repeating row below.
    row.Require(!repeats(milestone), "only the repeating row's reward may contain \"repeat\"");
    // MiniGameDBReward is the one key that is excused from the reward check.
    if (milestone.reward != GameData::MiniGameDBReward) row.NeedsReward(milestone.reward);
  }
  const Row row = report.At("repeatMiniGameRewardData");
  row.NeedsReward(game.repeatMiniGameRewardData.reward);
  row.Require(repeats(game.repeatMiniGameRewardData), "its reward must contain \"repeat\"");
  row.Require(game.miniGameRepeatScore > 0, "miniGameRepeatScore must be above 0");
}

void CheckSocial(Report& report, const GameData& game) {
  for (const auto type : {FriendActionType::GiveHeartToIslandCat, FriendActionType::ChatOnIslandCat,
                          FriendActionType::GiveChuru, FriendActionType::CatInteraction}) {
    // The count must be exactly one, so a second request of the same type is reported just like a
    // missing one.
    report.At("sngQuests")
        .Require(std::ranges::count(game.sngQuests, type, &SNGCatQuestData::friendActionType) == 1,
                 "needs one request of the type " + EnumName(type));
  }
  for (const SNGCatQuestData& quest : game.sngQuests) {
    const Row row = report.At("sngQuests", quest.id);
    row.Require(quest.goalCount >= 1, "goalCount must be at least 1");
    row.NeedsText("sngQuest.title." + quest.id);
  }
  for (const ContributionPointData& row : game.contributionPointList) {
    // The friends' info screen lists every row that earns points, under a title of its own.
    if (row.contributionPoint > 0) {
      report.At("contributionPointList", EnumName(row.friendActionType))
          .NeedsText("ui.sng.title." + EnumName(row.friendActionType));
    }
  }
  int level = 0;
  int points = 0;
  for (const ProfileObjectUpgradeData& step : game.profileObjectUpgradeData) {
    // The level is tested first, and a row that fails there does not reach the exchange. Its
    // points are then not remembered, and the next row is measured against the last row whose
    // level fitted. As points starts at 0, the first step must ask for more than 0.
    report.At("profileObjectUpgradeData", std::to_string(step.upgradeLevel))
        .Require(step.upgradeLevel == ++level && step.point > std::exchange(points, step.point),
                 "levels must count from 1, at rising points");
  }
}

}  // namespace

void CheckEvents(Report& report, GameData& game) {
  CheckSeason(report, game);
  CheckMilestones(report, game);
  CheckSocial(report, game);
  for (const DrawLotsData& lot : game.drawLotsList) {
    const Row row = report.At("drawLotsList", lot.rewardsId);
    NeedsShownReward(row, lot.rewardsId);
    row.Require(lot.percent > 0, "can never be drawn");
  }
  report.At("houseAdIds").Require(!game.houseAdIds.empty(), "is empty");
  for (const std::string& id : game.houseAdIds) {
    const Row row = report.At("houseAdIds", id);
    row.NeedsIcon("Tip." + id);
    // The text is looked up only once the prefix is known to be there. Without that condition, an
    // id shorter than the prefix would make substr throw.
    if (row.Require(id.starts_with(HouseAdPrefix), fmt::format("must begin with {}", HouseAdPrefix)))
      row.NeedsText("ui.adtip.desc" + id.substr(std::strlen(HouseAdPrefix)));
  }
  // Numbers are padded to two digits, so the third message is "notification.remind.msg03". The
  // loop includes MaxRemindMessageNum itself.
  for (int number = 1; number <= game.MaxRemindMessageNum; ++number) {
    report.At("RemindDays").NeedsText(fmt::format("notification.remind.msg{:02}", number));
  }
}

}  // namespace pt::contentcheck
