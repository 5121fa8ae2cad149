// The compact record of what one sender left: taking out what was read keeps what came after it, and another
// player's record that names cats this game lacks, or whose lists do not match, still gives the rest.

#include <gtest/gtest.h>

#include "foundation/catalogue/GameData.h"
#include "foundation/save/FriendActionNote.h"
#include "foundation/save/FriendActionOptimized.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Record.h"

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
    // Notes of earlier versions held a digest of each chat line, whole or its first eight digits, one by one.
    std::vector<std::string> notes{FriendActionNote::Of(c.read, c.compact), c.read};
    if (const auto read = c.compact ? FromJsonText<FriendActionListOptimized>(c.read) : nullptr) {
      for (const size_t digits : {16, 8}) {
        FriendActionListOptimized held = *read;
        for (auto& [date, day] : held.f)
          for (std::string& line : day.ct) line = FriendActionNote::Digest(line).substr(0, digits);
        notes.push_back("#" + FriendActionNote::Digest(c.read) + "\n" + ToJsonText(held));
      }
    }
    for (const std::string& noted : notes) {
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

// The form that the game writes is read apart from the general reader; any text reads to the same record, or
// fails the same way, by either.
TEST_F(FriendActionRecords, AnEntryReadsAsTheGeneralReaderReadsIt) {
  FriendActionListOptimized list("uid", "code", "Nick");
  for (const auto& action :
       {Make(Type::Visit), Make(Type::GiveHeartToIslandCat, "", "tabbycat"),
        Make(Type::ChatOnIslandCat, "purr", "tabbycat", "catQuest"),
        Make(Type::ChatOnIslandCat, "\xE3\x81\xAB\xE3\x82\x83\xF0\x9F\x90\xB1", "ashort"),
        Make(Type::FacilityHelp, "drinkShop")})
    list.Add(action);
  list.Add(FriendAction{Type::CatMeal, "uid", "code", "Nick", "", "2025-06-12"});
  const std::string written = ToJsonText(list);
  const auto with = [&written](std::string_view from, std::string_view to) {
    std::string text = written;
    const size_t at = text.find(from);
    return at == std::string::npos ? std::string("not found: ") + std::string(from)
                                   : text.replace(at, from.size(), to);
  };
  for (const std::string& text : {
           written,
           with("purr", "say \\\"hi\\\""),
           with(R"("u":)", R"( "u" : )"),
           with(R"("u":"uid","s":"code")", R"("s":"code","u":"uid")"),
           with(R"(,"n":"Nick")", ""),
           with(R"("n":"Nick")", R"("n":"Nick","x":1)"),
           with("purr", "p\xC3\x28rr"),
           with("purr", "p\xC0\xAFrr"),
           with("purr", "p\xED\xA0\x80rr"),
           with("purr", "p\x01rr"),
           with("2025-06-12", "2025-06-11"),
           with(R"("keys":["2025-06-11",)", R"("keys":[)"),
           written + "x",
           written + " ",
           written.substr(0, written.size() - 1),
           std::string("  "),
       }) {
    SCOPED_TRACE(text);
    std::string general, apart;
    try {
      const auto read = FromJsonText<FriendActionListOptimized>(text);
      general = read ? ToJsonText(*read) : "none";
    } catch (const std::exception& error) {
      general = "fails";
    }
    try {
      const auto read = FriendActionListOptimized::FromText(text);
      apart = read ? ToJsonText(*read) : "none";
    } catch (const std::exception& error) {
      apart = "fails";
    }
    EXPECT_EQ(apart, general);
  }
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
