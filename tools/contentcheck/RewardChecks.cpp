/*
 * Checks that reward rows and random boxes name things that exist, and that they agree with what
 * the game's code and screens expect of them. CheckRewards gathers the ids first, compares them
 * with the two lists of required names, and then examines each reward row. Random boxes follow,
 * first for their weights and then, for three of them, against fixed amounts. The lookups are
 * static and take no catalogue argument, so the catalogue must be loaded before any of this runs.
 */
#include "contentcheck/Checks.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/RandomBoxData.h"
#include "foundation/catalogue/RewardBoxData.h"

namespace pt::contentcheck {

namespace {

// Report finds a row's place by this name, so it must be spelled as in the catalogue; otherwise
// faults lose their file and line.
constexpr char Table[] = "rewardBoxList";

// The game reads only the gold of these rows.
const std::vector<std::string> GoldRewards = {"airplane",
                                              "hairball",
                                              "interaction_rub",
                                              "eventVisitCatGift",
                                              "gold_15m",
                                              "Friend_GiveHeart",
                                              "Friend_CatInteraction",
                                              "Friend_CatRequest",
                                              "Friend_FacilityReward",
                                              "Friend_CatFood",
                                              "Friend_Hairball",
                                              "TravelCat_GiveHeart",
                                              "TravelCat_GiveChat",
                                              "TravelCat_GetHeart",
                                              "TravelCat_Chat",
                                              "SNG_offlineReward_giveHeart",
                                              "SNG_offlineReward_giveChat",
                                              "SNG_offlineReward_CatInteraction"};

// Builds the ids that follow a pattern instead of listing them: 7 fixed names, 7 days, and 4
// resources with 4 ids each make 30. Every one becomes a required row.
std::vector<std::string> NamedRewards() {
  std::vector<std::string> ids = {
      "tutorialReward", "visitCatRewardNormal", "visitCatRewardRare",          "visitCatRewardSpecial",
      "mileage",        "sandGlass_01",         "DailyQuestReward_completeAll"};
  for (int day = 1; day <= 7; ++day) ids.push_back(fmt::format("Attendance_{}", day));
  for (const char* resource : {"wood", "cloth", "seed", "shootingStar"}) {
    ids.push_back(fmt::format("shop_{}_1000", resource));
    for (const char* result : {"fail", "success_normal", "success_great"}) {
      // The result comes before the resource in the id, as in
      // "decoResourceSearchResult_fail_wood", although the loops nest the other way round.
      ids.push_back(fmt::format("decoResourceSearchResult_{}_{}", result, resource));
    }
  }
  return ids;
}

void CheckReward(const Row& row, const RewardBoxData& reward) {
  // The box is looked up only when the row says that it has one, so a row without a box passes.
  row.Require(!reward.IsRandomBox() || RandomBoxData::IsExist(reward.randomBox), "unknown random box");
  for (const auto& [key, count] : reward.invenItemDic)
    row.Require(GameData::FindItem(key), "unknown item " + key);
  for (const auto& [key, count] : reward.costumeDic) {
    row.Require(CostumeData::Instance().Find(key), "unknown costume part " + key);
  }
  for (const auto& [key, count] : reward.decoDic)
    row.Require(GameData::FindDecoItem(key), "unknown decoration " + key);
  // Recipes are looked up among the decorations, so a recipe must carry the key of an existing
  // decoration.
  for (const std::string& key : reward.decoRecipe)
    row.Require(GameData::FindDecoItem(key), "unknown recipe " + key);
  const KeyAndCount paid = reward.AllItems();
  // Gold and the random box are tested apart from the item list. In that list, an entry other than
  // goldSecond is accepted only with a count of zero.
  const bool onlyGoldSecond = reward.goldSecond > 0 && reward.gold == 0 && !reward.IsRandomBox() &&
                              std::ranges::all_of(paid, [](const auto& entry) {
                                return entry.first == GameData::goldSecond || entry.second == 0;
                              });
  // Rows outside GoldRewards pass on the first half. For "airplane", goldSecond 600 with gold 0
  // can pass, but adding gold 5 makes it a fault.
  row.Require(std::ranges::count(GoldRewards, reward.ID) == 0 || onlyGoldSecond,
              "must pay goldSecond and nothing else, which is all that the game reads or shows of it");
}

// The drop-rate screen prints fixed amounts for these boxes, so the rows must say the same.
void CheckPublishedBoxes(Report& report, const GameData& game) {
  const auto check = [&](const char* id, size_t outcomes, auto amountsMatch) {
    const RandomBoxData* box = RandomBoxData::IsExist(id) ? RandomBoxData::Get(id) : nullptr;
    // A missing box is a fault as well: the null test comes first, so nothing after it reads the
    // box. A gold outcome is refused whatever its weight.
    report.At("randomBoxList", id)
        .Require(box && box->ratioDict.size() == outcomes && !box->ratioDict.Contains(RandomItems::gold) &&
                     amountsMatch(*box),
                 "must have the outcomes and amounts that the drop-rate screen shows");
  };
  // Equal minimum and maximum make the amount fixed, so both ends are compared with 50.
  check("random_rareLuckyBox_01", 10, [](const RandomBoxData& box) {
    return box.churuCount_min == 50 && box.churuCount_max == 50 && box.catItemCount == 4 &&
           box.facilityAddOnCount == 1;
  });
  check("random_costumeBox_01", 5, [](const RandomBoxData& box) {
    return box.skeinCount_min == 15 && box.skeinCount_max == 15 && box.costumeCount == 1;
  });
  // The amounts for this box are not in its own row but in the grade table, so changing an invite
  // cost there can raise a fault here.
  check("mileageReward", 2, [&](const RandomBoxData& box) {
    return box.ratioDict.Contains(RandomItems::catItem_RareFull) &&
           box.ratioDict.Contains(RandomItems::catItem_SpecialFull) &&
           game.catGradeStatDatas.at(1).inviteItemCost == 30 &&
           game.catGradeStatDatas.at(2).inviteItemCost == 50;
  });
}

}  // namespace

// Asks for a reward that exists and also holds something to show. A row with nothing but a recipe
// or a random box fails, since neither is among the accepted contents.
void NeedsShownReward(const Row& row, const std::string& key) {
  row.NeedsReward(key);
  // NeedsReward has already reported a missing row, and Get below needs one that exists.
  if (!RewardBoxData::IsExist(key)) return;
  const RewardBoxData& reward = *RewardBoxData::Get(key);
  const bool showsItem = std::ranges::any_of(reward.invenItemDic, [](const auto& entry) {
    const InvenItemInfo* item = GameData::FindItem(entry.first);
    // An item counts only if its amount is above zero, the catalogue knows it and it is open.
    return entry.second > 0 && item && item->isOpen;
  });
  row.Require(reward.gold > 0 || reward.goldSecond > 0 || reward.gem > 0 || reward.churu > 0 ||
                  reward.catnip > 0 || !reward.decoDic.empty() || !reward.costumeDic.empty() ||
                  reward.seasonEventPoint > 0 || reward.adTicket > 0 || showsItem,
              fmt::format("its reward \"{}\" has nothing that the reward picture can show", key));
}

void CheckRewards(Report& report, GameData& game) {
  const auto ids = report.UniqueIds(Table, game.rewardBoxList, &RewardBoxData::ID);
  report.RequireIds(Table, ids, GoldRewards);
  report.RequireIds(Table, ids, NamedRewards());
  // Rows with a repeated id are each checked, but their faults share the place of the first.
  for (const RewardBoxData& reward : game.rewardBoxList) CheckReward(report.At(Table, reward.ID), reward);
  for (int day = 1; day <= 7; ++day) {
    const std::string id = fmt::format("Attendance_{}", day);
    NeedsShownReward(report.At(Table, id), id);
  }

  report.UniqueIds("randomBoxList", game.randomBoxList, &RandomBoxData::ID);
  for (const RandomBoxData& box : game.randomBoxList) {
    // Weights of 70 and 30 need a sum of 100. A box whose weights are all zero fails even when its
    // sum agrees.
    report.At("randomBoxList", box.ID)
        .Require(box.sum > 0 && box.sum == box.TotalWeight(), "sum is not its total weight");
  }
  CheckPublishedBoxes(report, game);
}

}  // namespace pt::contentcheck
