// The compact record of what one sender left: taking out what was read keeps what came after it, and another
// player's record that names cats this game lacks, or whose lists do not match, still gives the rest.

#include <gtest/gtest.h>

#include "foundation/catalogue/GameData.h"
#include "platform/base/EnumNames.h"
#include "social/friend_actions/FriendActionOptimized.h"

namespace pt {
namespace {

using Type = FriendActionType;

class FriendActionRecords : public testing::Test {
 protected:
  void SetUp() override { GameData::Instance().Initialize(); }

  static FriendAction Make(Type type, std::string value1 = "", std::string value3 = "",
                           std::string value4 = "") {
    return FriendAction{type, "uid", "code", "Nick", value1, "2025-06-11", value3, value4};
  }
  static std::vector<std::string> Expanded(const FriendActionListOptimized& list) {
    FriendActions actions;
    list.ToFriendActions(actions);
    std::vector<std::string> out;
    for (const auto& action : actions)
      out.push_back(EnumName(action->actionType) + " " + action->value1 + " " + action->value3 + " " +
                    action->value4);
    return out;
  }
};

TEST_F(FriendActionRecords, WhatWasReadIsTakenOutAndWhatCameAfterStays) {
  FriendActionListOptimized read("uid", "code", "Nick");
  for (const auto& action :
       {Make(Type::Visit), Make(Type::GiveHeartToIslandCat, "", "tabbycat"),
        Make(Type::CatInteraction, "", "ashort", "catQuest"), Make(Type::ChatOnIslandCat, "purr", "tabbycat"),
        Make(Type::FacilityHelp, "drinkShop")})
    read.Add(action);
  FriendActionListOptimized now = read;
  // Written since the read: a second line of the same text for the same cat, a touch and a second help.
  for (const auto& action :
       {Make(Type::ChatOnIslandCat, "purr", "tabbycat"), Make(Type::CatInteraction, "", "tabbycat"),
        Make(Type::FacilityHelp, "drinkShop"), Make(Type::CatMeal)})
    now.Add(action);
  now.Subtract(read);
  EXPECT_EQ(Expanded(now),
            (std::vector<std::string>{"CatMeal   ", "CatInteraction  tabbycat ", "FacilityHelp drinkShop  ",
                                      "ChatOnIslandCat purr tabbycat "}));
  // A record left with nothing loses its day.
  read.Subtract(read);
  EXPECT_TRUE(read.f.empty());
}

TEST_F(FriendActionRecords, AnotherPlayersOddRecordGivesWhatItCan) {
  FriendActionOptimized day;
  const std::string tabby = *GameData::Instance().catKey2ShortKeyDic.Find("tabbycat");
  day.h = "\x01" + tabby;  // a cat this game does not know, then one it does
  day.t = tabby + tabby;   // a touch list longer than its marks
  day.tq = "";
  day.ck = tabby + tabby;  // two lines with one text
  day.cq = "1";
  day.ct = {"only one"};
  FriendActions actions;
  day.ToFriendActions(actions, "uid", "code", "Nick", "2025-06-11");
  std::vector<std::string> seen;
  for (const auto& action : actions)
    seen.push_back(EnumName(action->actionType) + " " + action->value1 + " " + action->value4);
  EXPECT_EQ(seen, (std::vector<std::string>{"GiveHeartToIslandCat  ", "CatInteraction  ", "CatInteraction  ",
                                            "ChatOnIslandCat only one catQuest"}));
}

}  // namespace
}  // namespace pt
