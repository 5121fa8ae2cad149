/*
 * Sends chat requests to a backend service as players would and checks both the status of each
 * answer and what the tree holds afterwards. The fixture builds a service on a temporary folder or
 * a scratch database, signs its players in and, as the operator, gives two of them friend codes.
 * Tests then pass tables of attempts to ExpectEach and look past the access rules with Stored.
 * Operator requests also set up states that players are refused, such as lines with a chosen
 * timestamp. GoogleTest makes a new fixture for each test, so the tests share no data.
 */
#include "backend/ChatTree.h"

#include <gtest/gtest.h>

#include "backend/Limits.h"
#include "backend/Service.h"
#include "platform/base/Assets.h"
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"
#include "support/ScratchDatabase.h"
#include "support/TempFolder.h"

namespace pt::backend {
namespace {

using enum Operation;
using enum Status;

// An empty token stands for somebody who is not signed in, and an empty code for a player whose
// friend code the server was never told.
struct Player {
  std::string uid;
  std::string token;
  std::string code;
};

// Players with friend codes, one without, and nobody, on the game's rules and starting data, on either store.
class ChatRules : public testing::TestWithParam<std::string> {
 protected:
  // The body of the constructor runs after the member initializers below, so the service and the
  // signed-in players already exist here. Dora is left out on purpose: her lines are refused below
  // because the server has no code for her.
  ChatRules() {
    for (Player* player : {&ann, &bob}) {
      Operate(SetDocument, {"uid_to_sns_id", player->uid},
              Json::Members{{"fields", Json::Members{{"sns_id", player->code}}}});
    }
  }

  // The fixture is constructed before SetUp runs, so the service exists by now even in a run that
  // is skipped. Skipping here keeps the test body from starting.
  void SetUp() override {
    if (GetParam() == "PostgreSQL" && scratch.address().empty())
      GTEST_SKIP() << "No PostgreSQL server: run ./check";
  }

  // The name serves as the proof, so the same name leads to the same account. The code is not
  // sent: it is kept with the player for Record to use.
  Player SignIn(std::string_view name, std::string code) {
    const Response signIn = service.Handle(
        {SignInWithCredential, {}, Json::Members{{"provider", "games"}, {"proof", std::string(name)}}});
    return {signIn.body["account"]["uid"].AsString(), signIn.body["token"].AsString(), std::move(code)};
  }
  // Goes round the players' rules and carries no token, which is why the tests use it to prepare
  // and inspect the store.
  Response Operate(Operation operation, const Path& path, const Json& body = Json::EmptyObject()) {
    return service.HandleForOperator({operation, path, body});
  }

  // A line as the game writes it, with what a forger would change.
  static Json Record(const Player& who, std::string text = "hello", std::string uid = "",
                     std::string code = "") {
    // Dump turns the record into text, so a chat is stored as one string and not as a subtree; the
    // same record sent as an object is refused below. An empty uid or code means the player's own.
    return Json(Json::Members{{"uid", uid.empty() ? who.uid : uid},
                              {"snsId", code.empty() ? who.code : code},
                              {"nickname", "Nell"},
                              {"chatType", 0},
                              {"chatData", std::move(text)}})
        .Dump();
  }
  // By default the time is a placeholder that the server replaces with its own clock when it
  // writes. Passing a number instead makes a line whose time the sender chose.
  static Json Line(Json chat, Json timestamp = ServerTimestamp()) {
    return Json::Members{{"chat", std::move(chat)}, {"timestamp", std::move(timestamp)}};
  }
  // The body of an update that touches one child. A null value, written Json() in the tests, takes
  // that child away.
  static Json Children(std::string key, Json value) {
    return Json::Members{{"children", Json::Members{{std::move(key), std::move(value)}}}};
  }
  static Path At(std::string_view node) { return Strings::Split(node, '/'); }

  // Tables leave the body as {} where a read needs none; that is a null Json, and it goes out as
  // an empty object.
  Response Ask(const Player& player, Operation operation, std::string_view node, const Json& body = {}) {
    return service.Handle({operation, At(node), body.isNull() ? Json::EmptyObject() : body, player.token});
  }
  // Reads as the operator, so a check of the stored state does not depend on what a player may
  // see. A node that is absent comes back as null.
  Json Stored(std::string_view node) { return Operate(ReadTree, At(node)).body["value"]; }

  // Holds the player by reference, so the player must outlive the table, as the members of the
  // fixture do.
  struct Try {
    const Player& player;
    Operation operation;
    std::string node;
    Json body;
    Status expected;
  };
  // Attempts run in the order given and share one store, so a later one sees what an earlier one
  // wrote. EXPECT lets the rest go on after a failure, and the message names the attempt.
  void ExpectEach(std::initializer_list<Try> attempts) {
    for (const Try& attempt : attempts) {
      const Response answer = Ask(attempt.player, attempt.operation, attempt.node, attempt.body);
      EXPECT_EQ(EnumName(answer.status), EnumName(attempt.expected))
          << EnumName(attempt.operation) << " " << attempt.node << " " << attempt.body.Dump() << ": "
          << answer.message;
    }
  }

  // Members are built in the order they are declared, and that order matters: the service needs
  // the folder and the database address, and the sign-ins below need the service. Destruction runs
  // the other way, so the service goes before its folder does.
  TempFolder folder;
  ScratchDatabase scratch{GetParam() == "PostgreSQL"};
  Service service{{.folder = folder.path(),
                   .database = scratch.address(),
                   .startingData = Assets::Path("backend"),
                   .checkCredential = [](const std::string& provider, const std::string& proof) {
                     // Accepts any proof and uses it as the identity, so no outside sign-in
                     // provider is asked.
                     return std::optional(Identity{provider, proof, proof});
                   }}};
  Player ann = SignIn("ann", "0000-0000-0101-0001");
  Player bob = SignIn("bob", "0000-0000-0202-0002");
  Player dora = SignIn("dora", "");
  const Player nobody;
};

// Access is decided by the path, not by what is there: English/1 is still empty and answers Ok to
// ann. Reading chat/English or chat is refused even to her, as a read of a parent would bring
// every channel below it.
TEST_P(ChatRules, ListenersReadTheirLanguagesAndEverybodyTheGlobalNode) {
  ExpectEach({
      {nobody, ReadTree, "chat/config", {}, Ok},
      {nobody, ReadTree, "chat/Global/1", {}, Ok},
      {nobody, ReadTree, "chat/English/1", {}, PermissionDenied},
      {ann, ReadTree, "chat/English/1", {}, Ok},
      {ann, ReadTree, "chat/ChineseTraditional/all", {}, Ok},
      {ann, ReadTree, "chat/Klingon/1", {}, PermissionDenied},
      {ann, ReadTree, "chat/English/" + std::to_string(MaxChatChannels + 1), {}, PermissionDenied},
      {ann, ReadTree, "chat/English", {}, PermissionDenied},
      {ann, ReadTree, "chat", {}, PermissionDenied},
  });
  EXPECT_EQ(Stored("chat/config")["maxChannelCount"].AsInt(), 3);
}

// Every way to break in is refused and leaves the tree as it was; the writer's own line goes in with the
// server's time and comes out again by its writer only.
TEST_P(ChatRules, OnlyNewLinesOfTheirOwnWritersGoInAndOnlyTheyTakeThemBack) {
  // Taken before the write, so the time the server puts in can't be smaller.
  const auto now = Clock::TrueUtcNow().ToUnixMilliseconds();
  ExpectEach({{ann, UpdateTree, "chat/English/1", Children("k1", Line(Record(ann))), Ok}});
  const Json stored = Stored("chat/English/1/k1");
  EXPECT_EQ(stored["chat"], Record(ann));
  EXPECT_GE(stored["timestamp"].AsInt64(), now);

  // One character over the cap. The same text at exactly the cap is accepted further down, and the
  // two together fix the boundary.
  const std::string text501(MaxChatLineChars + 1, 'w');
  // The first attempts aim at ann's k1: replacing it, removing it, changing a part of it, and
  // removing the whole channel through its parent. Even ann can't edit it. The next ones write a
  // new k2 with one thing wrong at a time, so a refusal points at its rule. An overlong key
  // answers TooLarge, not PermissionDenied.
  ExpectEach({
      {bob, UpdateTree, "chat/English/1", Children("k1", Line(Record(bob))), PermissionDenied},
      {bob, UpdateTree, "chat/English/1", Children("k1", Json()), PermissionDenied},
      {bob, UpdateTree, "chat/English/1/k1", Children("chat", Record(bob)), PermissionDenied},
      {ann, UpdateTree, "chat/English/1", Children("k1", Line(Record(ann, "edited"))), PermissionDenied},
      {bob, UpdateTree, "chat/English", Children("1", Json()), PermissionDenied},
      {bob, UpdateTree, "chat/English/1", Children("k2", Line(Record(bob, "hi", ann.uid))), PermissionDenied},
      {bob, UpdateTree, "chat/English/1", Children("k2", Line(Record(bob, "hi", "", ann.code))),
       PermissionDenied},
      {bob, UpdateTree, "chat/English/1", Children("k2", Line(Record(bob), 1)), PermissionDenied},
      {bob, UpdateTree, "chat/English/1", Children("k2", Json::Members{{"chat", Record(bob)}}),
       PermissionDenied},
      {bob, UpdateTree, "chat/English/1", Children("k2", Line(Json::Parse(Record(bob).AsString()))),
       PermissionDenied},
      {bob, UpdateTree, "chat/English/1", Children("k2", Line("not a record")), PermissionDenied},
      {bob, UpdateTree, "chat/English/1", Children("k2", Line(Record(bob, text501))), PermissionDenied},
      {bob, UpdateTree, "chat/config", Children("maxChannelCount", 9), PermissionDenied},
      {bob, UpdateTree, "chat", Children("config", Json()), PermissionDenied},
      {bob, UpdateTree, "chat/Klingon/1", Children("k2", Line(Record(bob))), PermissionDenied},
      {bob, UpdateTree, "chat/English/4", Children("k2", Line(Record(bob))), PermissionDenied},
      {dora, UpdateTree, "chat/English/1", Children("k2", Line(Record(dora))), PermissionDenied},
      {nobody, UpdateTree, "chat/Global/1", Children("k2", Line(Record(bob))), PermissionDenied},
      {bob, UpdateTree, "chat/English/1", Children(std::string(MaxChatKeyBytes + 1, 'k'), Line(Record(bob))),
       TooLarge},
  });
  EXPECT_EQ(Stored("chat/English/1/k1")["chat"], Record(ann));
  // A single member shows that none of the refused k2 lines got in beside k1.
  EXPECT_EQ(Stored("chat/English/1").members().size(), 1u);
  EXPECT_EQ(Stored("chat/config")["maxChannelCount"].AsInt(), 3);

  // Taking back a line that isn't there, like "gone", is also Ok, so a repeated removal does no
  // harm.
  ExpectEach({
      {bob, UpdateTree, "chat/English/1",
       Children("k2", Line(Record(bob, std::string(MaxChatLineChars, 'w')))), Ok},
      {bob, UpdateTree, "chat/English/all", Children("k3", Line(Record(bob))), Ok},
      {bob, UpdateTree, "chat/Global/1", Children("k4", Line(Record(bob))), Ok},
      {ann, UpdateTree, "chat/English/1", Children("k1", Json()), Ok},
      {ann, UpdateTree, "chat/English/1", Children("gone", Json()), Ok},
  });
  EXPECT_TRUE(Stored("chat/English/1/k1").isNull());
}

// Nobody fills a node: one player holds a few lines of it at once, and all together a hundred.
TEST_P(ChatRules, AFloodStopsAtTheCaps) {
  // ASSERT stops the test at the first line refused, since the next check means nothing unless ann
  // holds exactly her share.
  for (int i = 0; i < MaxChatLinesPerSender; ++i)
    ASSERT_EQ(
        Ask(ann, UpdateTree, "chat/Japanese/2", Children("a" + std::to_string(i), Line(Record(ann)))).status,
        Ok);
  ExpectEach({{ann, UpdateTree, "chat/Japanese/2", Children("a-more", Line(Record(ann))), TooLarge}});

  // Counting on from ann's share fills the node to exactly its cap: with a cap of 100, the keys
  // run up to o99. The operator writes them in one update, which the cap per sender does not stop.
  Json::Members others;
  for (int i = MaxChatLinesPerSender; i < MaxChatLinesPerNode; ++i)
    others.emplace_back("o" + std::to_string(i), Line(Record(bob), 1));
  ASSERT_EQ(
      Operate(UpdateTree, At("chat/Japanese/2"), Json::Members{{"children", Json(std::move(others))}}).status,
      Ok);
  // A full node still lets a writer take a line back, and the count of one channel does not weigh
  // on the next.
  ExpectEach({
      {bob, UpdateTree, "chat/Japanese/2", Children("b-more", Line(Record(bob))), TooLarge},
      {ann, UpdateTree, "chat/Japanese/2", Children("a0", Json()), Ok},
      {bob, UpdateTree, "chat/Japanese/1", Children("b-more", Line(Record(bob))), Ok},
  });
  // One below the cap: a0 left and neither refused line came in.
  EXPECT_EQ(Stored("chat/Japanese/2").members().size(), static_cast<size_t>(MaxChatLinesPerNode - 1));
}

// Lines whose writers never took them back go once they are older than the configured lifetime.
TEST_P(ChatRules, TheSweepTakesAwayOnlyOldLines) {
  const int64_t now = Clock::TrueUtcNow().ToUnixMilliseconds();
  // The lifetime is written as text and counts seconds, while timestamps are in milliseconds. With
  // 10 seconds, the line aged 11,000 ms goes and the one aged 5,000 ms stays, with five seconds to
  // spare for a slow run.
  Operate(UpdateTree, At("chat/config"), Children("expireTimeInSec", "10"));
  Operate(UpdateTree, At("chat/Korean/1"),
          Json::Members{{"children", Json::Members{{"old", Line(Record(ann), now - 11'000)},
                                                   {"new", Line(Record(ann), now - 5'000)}}}});
  Operate(UpdateTree, At("chat/Global/1"), Children("older", Line(Record(bob), now - 60'000)));
  // The sweep returns how many lines it took: "old" and "older", from two different languages.
  EXPECT_EQ(SweepChat(service), 2);
  EXPECT_TRUE(Stored("chat/Korean/1/old").isNull());
  EXPECT_FALSE(Stored("chat/Korean/1/new").isNull());
  // Its one line is gone, so the emptied node itself reads as null.
  EXPECT_TRUE(Stored("chat/Global/1").isNull());
  EXPECT_FALSE(Stored("chat/config").isNull());
  EXPECT_EQ(SweepChat(service), 0);
}

// The store's name becomes the end of each test's name, so a failure shows which store it came
// from. GoogleTest allows just letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Stores, ChatRules, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& store) { return store.param; });

}  // namespace
}  // namespace pt::backend
