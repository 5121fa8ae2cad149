// The compact record of what one sender left: taking out what was read keeps what came after it, and another
// player's record that names cats this game lacks, or whose lists do not match, still gives the rest.

#include <gtest/gtest.h>

#include "foundation/catalogue/GameData.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Record.h"
#include "social/friend_actions/FriendActionNote.h"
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

// The note that a fetch keeps of an entry takes out of it what the whole text that was read would: the same
// for a note of an older game, which is that text.
TEST_F(FriendActionRecords, TheNoteOfAnEntryTakesOutWhatItsTextWould) {
  using Kind = FriendActionNote::Left::Kind;
  FriendActionListOptimized compact("uid", "code", "Nick");
  for (const auto& action : {Make(Type::Visit), Make(Type::ChatOnIslandCat, "purr", "tabbycat"),
                             Make(Type::ChatOnIslandCat, "mew", "ashort", "catQuest")})
    compact.Add(action);
  FriendActionListOptimized compactNow = compact;
  for (const auto& action : {Make(Type::ChatOnIslandCat, "purr", "tabbycat"), Make(Type::CatMeal)})
    compactNow.Add(action);
  FriendActionList plain;
  for (const char* id : {"a-1", "a-2"}) {
    plain.actions.push_back(std::make_shared<FriendAction>(Make(Type::ChatOnIslandCat, "hi", "tabbycat")));
    plain.actions.back()->guid = id;
  }
  FriendActionList plainNow = plain;
  plainNow.actions.push_back(std::make_shared<FriendAction>(Make(Type::ChatOnIslandCat, "hi", "tabbycat")));
  plainNow.actions.back()->guid = "a-3";

  struct Case {
    std::string read, now;
    bool compact;
    Kind kind;
    std::vector<std::string> left;
  };
  const std::string readCompact = ToJsonText(compact), readPlain = ToJsonText(plain);
  for (const Case& c : std::vector<Case>{
           {readCompact, readCompact, true, Kind::Nothing, {}},
           {readCompact,
            ToJsonText(compactNow),
            true,
            Kind::Rest,
            {"CatMeal   ", "ChatOnIslandCat purr tabbycat "}},
           {readCompact, "{", true, Kind::Unchanged, {}},
           {readPlain, readPlain, false, Kind::Nothing, {}},
           {readPlain, ToJsonText(plainNow), false, Kind::Rest, {"a-3"}},
           {"{", "{", false, Kind::Nothing, {}},
           {"{", readPlain, false, Kind::Unchanged, {}},
       }) {
    for (const std::string& noted : {FriendActionNote::Of(c.read, c.compact), c.read}) {
      SCOPED_TRACE(c.now + " after " + noted);
      const FriendActionNote::Left left = FriendActionNote::Clear(c.now, noted, c.compact);
      EXPECT_EQ(left.kind, c.kind);
      if (left.kind != Kind::Rest) continue;
      std::vector<std::string> rest;
      if (c.compact) {
        rest = Expanded(*FromJsonText<FriendActionListOptimized>(left.rest));
      } else {
        const auto list = FromJsonText<FriendActionList>(left.rest);
        for (const auto& action : list->actions) rest.push_back(action->guid);
      }
      EXPECT_EQ(rest, c.left);
    }
  }
  // The note of a chat line holds no more of it than a digest.
  EXPECT_EQ(FriendActionNote::Of(readCompact, true).find("purr"), std::string::npos);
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
