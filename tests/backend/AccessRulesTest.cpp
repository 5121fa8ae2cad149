/*
 * Sends operations to a real service as one of several players and compares each answer's status
 * with the one the access rules should give. The fixture signs the players in and files their
 * friend codes as the operator, whose requests also plant and inspect documents in the tests. The
 * attempts in a list run in order on one store, so a write that is accepted sets the stage for
 * those after it, and moving a row can change what later rows meet. Each test runs once for each
 * kind of store.
 */
#include "backend/AccessRules.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "backend/Limits.h"
#include "backend/Pictures.h"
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

// The token is what a request carries to say who asks; the uid and the code only go into paths and
// records. A test can therefore let one player name another's uid or code in a request of their
// own.
struct Player {
  std::string uid;
  std::string token;
  std::string code;
};

// Three players with friend codes and one without, and one whose session has ended, on the rules that the
// game is served with, on either store.
class SocialRules : public testing::TestWithParam<std::string> {
 protected:
  // The players are members and have signed in before this body runs. Dora is left out, so that a
  // test can file a code for a profile that has none, and can see what is refused to a player
  // without one.
  SocialRules() {
    for (Player* player : {&ann, &bob, &cleo, &erin}) {
      Operate(SetDocument, {"uid_to_sns_id", player->uid}, Fields({{"sns_id", player->code}}));
      Operate(SetDocument, {"sns_id_to_uid", player->code}, Fields({{"uid", player->uid}}));
    }
  }

  static std::string Body(Json::Members fields) { return Fields(std::move(fields)).Dump(); }
  // Document operations take their content under a `fields` member, so the pairs given here are
  // the document's own fields. A null value among them asks for that field to be removed.
  static Json Fields(Json::Members fields) { return Json::Members{{"fields", std::move(fields)}}; }
  // A record, as the game stores it: JSON inside a text.
  static Json Text(Json record) { return record.Dump(); }
  // An empty uid stands for the player's own. Another one makes a forged record: `Info(bob,
  // cleo.uid)` holds Cleo's uid beside Bob's code.
  static Json Info(const Player& who, std::string_view uid = "", std::string_view nickname = "Nell") {
    return Text(Json::Members{{"uid", uid.empty() ? who.uid : std::string(uid)},
                              {"snsId", who.code},
                              {"nickname", std::string(nickname)},
                              {"message", ""}});
  }
  // As with `Info`, a given uid forges the sender while the code stays true, so a test can tell
  // whether the inside of a record is checked as well as the name of its field.
  static Json Actions(const Player& sender, std::string_view uid = "") {
    const Json action = Json::Members{{"actionType", "Visit"},
                                      {"uid", uid.empty() ? sender.uid : std::string(uid)},
                                      {"snsId", sender.code},
                                      {"value1", "hi"}};
    return Text(Json::Members{{"actions", Json::Array{action}}});
  }
  // Each message carries the code and uid of the player it is listed with, whoever sends the
  // request. That lets a test put words in another's mouth, or leave out a message that is already
  // stored.
  static Json Travel(const std::vector<std::pair<const Player*, std::string>>& messages,
                     bool travelling = true) {
    Json::Array chatList;
    for (const auto& [who, text] : messages)
      chatList.push_back(Json::Members{{"snsid", who->code}, {"uid", who->uid}, {"message", text}});
    const Json messenger = Json::Members{{"travelCat", travelling}, {"chatList", chatList}};
    return Text(Json::Members{{"catData", Json::Members{{"key", "mimi"}, {"messengerCatData", messenger}}},
                              {"lastUpdateDateTick", 0}});
  }

  // The fixture has already been built at this point; skipping here keeps the test's body from
  // running when there is no server to run it on.
  void SetUp() override {
    if (GetParam() == "PostgreSQL" && scratch.address().empty())
      GTEST_SKIP() << "No PostgreSQL server: run ./check";
  }

  // A row may give `{}` as its body, which is a null Json; it is sent as an empty object. Of the
  // player only the token goes along.
  Response Ask(const Player& player, Operation operation, const Path& path, const Json& body = {}) {
    return service.Handle({operation, path, body.isNull() ? Json::EmptyObject() : body, player.token});
  }
  // This takes no token and goes in by the operator's way, so tests can use it to store what a
  // player would be refused, such as entries in several players' names.
  Response Operate(Operation operation, const Path& path, const Json& body = Json::EmptyObject()) {
    return service.HandleForOperator({operation, path, body});
  }
  // Reads as the operator, and so sees the stored document rather than the part of it that a
  // player is shown.
  Json FieldsOf(const Path& path) { return Operate(GetDocument, path).body["fields"]; }

  // The name serves as the proof, which the fixture's credential check accepts as it is, so
  // signing in twice with one name means the same identity. The code is only kept beside the
  // answer; nothing is filed for it here.
  Player SignIn(std::string_view name, std::string code) {
    const Response signIn = service.Handle(
        {SignInWithCredential, {}, Json::Members{{"provider", "games"}, {"proof", std::string(name)}}});
    return {signIn.body["account"]["uid"].AsString(), signIn.body["token"].AsString(), std::move(code)};
  }
  // The clock is set back by a session's lifetime and a day, so the session that starts then has
  // been over for a day once the clock is reset. The reset has to come before anything else is
  // done, or later sign-ins would start in the past too.
  Player SignInLongAgo(std::string_view name, std::string code) {
    Clock::Simulate(Clock::TrueUtcNow() - SessionLifetime - TimeSpan::FromDays(1));
    Player player = SignIn(name, std::move(code));
    Clock::Reset();
    return player;
  }

  // The player is held by reference, which is enough because the rows live only for the call that
  // they are passed to, while the players belong to the fixture.
  struct Try {
    const Player& player;
    Operation operation;
    Path path;
    Json body;
    Status expected;
  };
  // The rows run in the order given and their effects stay. A mismatch does not stop the list, so
  // one wrong answer early on can bring further ones after it. The statuses are compared by name
  // to make the failure readable.
  void ExpectEach(std::initializer_list<Try> attempts) {
    for (const Try& attempt : attempts) {
      const Response answer = Ask(attempt.player, attempt.operation, attempt.path, attempt.body);
      EXPECT_EQ(EnumName(answer.status), EnumName(attempt.expected))
          << EnumName(attempt.operation) << " " << JoinPath(attempt.path) << " " << attempt.body.Dump()
          << ": " << answer.message;
    }
  }

  // The order of these members matters. The service is built from the folder and the database
  // address, the players sign in through the service, and the forger copies Ann's uid. Destruction
  // runs the other way, so the service is gone before the database and folder it uses.
  TempFolder folder;
  ScratchDatabase scratch{GetParam() == "PostgreSQL"};
  Service service{{.folder = folder.path(),
                   .database = scratch.address(),
                   .startingData = Assets::Path("backend"),
                   .checkCredential = [](const std::string& provider, const std::string& proof) {
                     // Any proof is accepted and becomes the identity itself, so no outside
                     // provider is needed to sign in.
                     return std::optional(Identity{provider, proof, proof});
                   }}};
  Player ann = SignIn("ann", "0000-0000-0101-0001");
  Player bob = SignIn("bob", "0000-0000-0202-0002");
  Player cleo = SignIn("cleo", "0000-0000-0303-0003");
  Player dora = SignIn("dora", "");
  Player erin = SignInLongAgo("erin", "0000-0000-0505-0005");
  // With an empty token this one asks without any session and is met with `PermissionDenied`,
  // where a token that is unknown or has run out is met with `Unauthenticated`.
  const Player nobody;
  // Ann's uid as a token, which no session has.
  const Player forger{ann.uid, ann.uid, ann.code};
};

// Presets are private to their owner, reads included, and take only numbered fields holding text:
// "0" and "4" pass, while "name" and the number 5 are refused. The counter and the directory are
// open to other signed-in players within the limits that the rows try out.
TEST_P(SocialRules, PresetsAndTheFriendCodeDirectory) {
  // This code is refused while the counter stands at 2 and accepted after the rows that raise it
  // to 3 and then 4. Those rows must therefore stay between the two attempts.
  const std::string doraCode = "0000-0000-0404-0004";
  ExpectEach({
      {ann, MergeDocument, {"decoPreset", ann.uid}, Fields({{"0", "{}"}, {"4", ""}}), Ok},
      {ann, GetDocument, {"decoPreset", ann.uid}, {}, Ok},
      {ann, MergeDocument, {"decoPreset", ann.uid}, Fields({{"name", "{}"}}), PermissionDenied},
      {ann, MergeDocument, {"decoPreset", ann.uid}, Fields({{"1", 5}}), PermissionDenied},
      {bob, GetDocument, {"decoPreset", ann.uid}, {}, PermissionDenied},
      {bob, MergeDocument, {"decoPreset", ann.uid}, Fields({{"1", "{}"}}), PermissionDenied},
      {forger, MergeDocument, {"decoPreset", ann.uid}, Fields({{"1", "{}"}}), Unauthenticated},

      // The counter only ever goes one up.
      {nobody, GetDocument, {"id", "sns_id"}, {}, PermissionDenied},
      {bob, MergeDocument, {"id", "sns_id"}, Fields({{"idseed", 1}}), Ok},
      {ann, MergeDocument, {"id", "sns_id"}, Fields({{"idseed", 1}}), PermissionDenied},
      {ann, MergeDocument, {"id", "sns_id"}, Fields({{"idseed", 3}}), PermissionDenied},
      {ann, MergeDocument, {"id", "sns_id"}, Fields({{"idseed", 2}, {"note", "x"}}), PermissionDenied},
      {ann, UpdateDocument, {"id", "sns_id"}, Fields({{"idseed", 2}}), Ok},
      {ann, DeleteDocument, {"id", "sns_id"}, {}, PermissionDenied},
      {nobody, MergeDocument, {"id", "sns_id"}, Fields({{"idseed", 3}}), PermissionDenied},

      // A profile's code is set once, to one nobody else has filed, and only once the counter drew it.
      {dora, SetDocument, {"uid_to_sns_id", dora.uid}, Fields({{"sns_id", doraCode}}), PermissionDenied},
      {ann, UpdateDocument, {"id", "sns_id"}, Fields({{"idseed", 3}}), Ok},
      {ann, UpdateDocument, {"id", "sns_id"}, Fields({{"idseed", 4}}), Ok},
      {bob, GetDocument, {"uid_to_sns_id", ann.uid}, {}, Ok},
      {ann, UpdateDocument, {"uid_to_sns_id", ann.uid}, Fields({{"nickname", "Ann"}, {"message", "hi"}}), Ok},
      {ann, MergeDocument, {"uid_to_sns_id", ann.uid}, Fields({{"sns_id", doraCode}}), PermissionDenied},
      {ann, MergeDocument, {"uid_to_sns_id", ann.uid}, Fields({{"nickname", 5}}), PermissionDenied},
      {ann, MergeDocument, {"uid_to_sns_id", ann.uid}, Fields({{"gems", "9"}}), PermissionDenied},
      {ann, DeleteDocument, {"uid_to_sns_id", ann.uid}, {}, PermissionDenied},
      {bob, UpdateDocument, {"uid_to_sns_id", ann.uid}, Fields({{"nickname", "Bob"}}), PermissionDenied},
      {dora, SetDocument, {"uid_to_sns_id", dora.uid}, Fields({{"sns_id", ann.code}}), PermissionDenied},
      {dora, SetDocument, {"uid_to_sns_id", dora.uid}, Fields({{"sns_id", "a/b"}}), PermissionDenied},
      {dora, SetDocument, {"uid_to_sns_id", dora.uid}, Fields({{"sns_id", doraCode}}), Ok},
      {dora,
       SetDocument,
       {"uid_to_sns_id", dora.uid},
       Fields({{"sns_id", "0000-0000-0404-0005"}}),
       PermissionDenied},

      // The way back from a code is filed with its profile; its owner may write it again as it was.
      {bob, SetDocument, {"sns_id_to_uid", doraCode}, Fields({{"uid", bob.uid}}), PermissionDenied},
      {dora, SetDocument, {"sns_id_to_uid", doraCode}, Fields({{"uid", ann.uid}}), PermissionDenied},
      {bob, GetDocument, {"sns_id_to_uid", doraCode}, {}, Ok},
      {dora, SetDocument, {"sns_id_to_uid", doraCode}, Fields({{"uid", dora.uid}}), Ok},
      {dora,
       SetDocument,
       {"sns_id_to_uid", doraCode},
       Fields({{"uid", dora.uid}, {"x", "y"}}),
       PermissionDenied},
      {ann, SetDocument, {"sns_id_to_uid", ann.code}, Fields({{"uid", bob.uid}}), PermissionDenied},
      {ann, DeleteDocument, {"sns_id_to_uid", ann.code}, {}, PermissionDenied},
      {nobody, GetDocument, {"sns_id_to_uid", ann.code}, {}, PermissionDenied},
      {bob, GetDocument, {"sns_id_to_uid", ann.code}, {}, Ok},
  });
}

// A sender may merge one field into another player's document, named by their own code and holding
// a record with their own uid. They may neither remove it nor set the whole document, which would
// wipe out the entries of others. Dora has no code, and so no field that she could write to.
TEST_P(SocialRules, FriendActionsAreFiledUnderTheSendersOwnCode) {
  // The compact form has shorter member names but is held to the same rule: the uid and code
  // inside must be the sender's. The forged one is Cleo's record, which Bob tries to file under
  // his own code.
  const Json compact = Text(Json::Members{{"u", bob.uid}, {"s", bob.code}, {"n", "Bob"}});
  const Json forgedCompact = Text(Json::Members{{"u", cleo.uid}, {"s", cleo.code}, {"n", "Cleo"}});
  ExpectEach({
      {bob, MergeDocument, {"friendAction", ann.uid}, Fields({{bob.code, Actions(bob)}}), Ok},
      {cleo, MergeDocument, {"friendAction", ann.uid}, Fields({{cleo.code, Actions(cleo)}}), Ok},
      {bob, MergeDocument, {"friendAction", ann.uid}, Fields({{cleo.code, Actions(bob)}}), PermissionDenied},
      {bob,
       MergeDocument,
       {"friendAction", ann.uid},
       Fields({{bob.code, Actions(bob, cleo.uid)}}),
       PermissionDenied},
      {bob, MergeDocument, {"friendAction", ann.uid}, Fields({{bob.code, "not json"}}), PermissionDenied},
      {bob, MergeDocument, {"friendAction", ann.uid}, Fields({{bob.code, Json()}}), PermissionDenied},
      {bob, SetDocument, {"friendAction", ann.uid}, Fields({{bob.code, Actions(bob)}}), PermissionDenied},
      {dora, MergeDocument, {"friendAction", ann.uid}, Fields({{"", Actions(dora)}}), PermissionDenied},
      {nobody, GetDocument, {"friendAction", ann.uid}, {}, PermissionDenied},
      {bob, GetDocument, {"friendAction", ann.uid}, {}, Ok},
      // The owner may do anything with their own.
      {ann, SetDocument, {"friendAction", ann.uid}, Fields({{cleo.code, Actions(bob)}}), Ok},
      {ann, SetDocument, {"friendAction", ann.uid}, Fields({}), Ok},

      {bob, MergeDocument, {"friendActionOpt", ann.uid}, Fields({{bob.code, compact}}), Ok},
      {bob,
       MergeDocument,
       {"friendActionOpt", ann.uid},
       Fields({{bob.code, forgedCompact}}),
       PermissionDenied},
      {bob, MergeDocument, {"friendActionOpt", ann.uid}, Fields({{cleo.code, compact}}), PermissionDenied},
      {ann, SetDocument, {"friendActionOpt", ann.uid}, Fields({}), Ok},
  });
}

// The others' entries are full once, with the most that the sender's own may hold, they reach the cap.
TEST_P(SocialRules, AFullDocumentMayBeOverwrittenBySender) {
  // Both collections follow the same rule with caps of their own, and each takes its own form of
  // record.
  for (const auto& [collection, cap] : {std::pair{"friendAction", 819'200}, {"friendActionOpt", 921'600}}) {
    const Json own = collection == std::string("friendAction")
                         ? Actions(bob)
                         : Text(Json::Members{{"u", bob.uid}, {"s", bob.code}, {"n", "Bob"}});
    // A cat counts two, as the game measures text in 16-bit units; the sender's own entry not at all.
    const auto others = static_cast<size_t>(cap) - MaxFriendActionsOfOneSender;
    // The others' entries come to one unit less than full: `others` - 3 letters and 2 for the cat.
    // Counted as UTF-8 the cat would be 4 bytes, and the document would seem full too early. Bob's
    // old entry is as large as allowed, to show that it does not count towards the sum.
    Operate(SetDocument, {collection, ann.uid},
            Fields({{cleo.code, std::string(others - 3, 'x')},
                    {"other", "\xF0\x9F\x90\x88"},
                    {bob.code, std::string(MaxFriendActionsOfOneSender, 'x')}}));
    // While there is still room Bob has to merge; setting the whole document would drop the
    // entries of others.
    EXPECT_EQ(Ask(bob, SetDocument, {collection, ann.uid}, Fields({{bob.code, own}})).status,
              PermissionDenied)
        << collection;
    // This single letter brings the others' entries to exactly `others`, from where the same
    // request is accepted.
    Operate(MergeDocument, {collection, ann.uid}, Fields({{"more", "x"}}));
    EXPECT_EQ(Ask(bob, SetDocument, {collection, ann.uid}, Fields({{bob.code, own}})).status, Ok)
        << collection;
    // Bob's write replaced the whole document, so only his own entry is left.
    EXPECT_EQ(FieldsOf({collection, ann.uid}).members().size(), 1u);
  }
}

// A visitor sends the whole record back, so it is compared with the stored one: the others'
// messages must all be there unchanged, and only one message of the visitor's own may come or go.
// Two new ones at once are refused, as is one written in Cleo's name.
TEST_P(SocialRules, AVisitorAddsOrTakesBackOneMessageOfTheirOwnWithATravellingCat) {
  // The rows start from a cat on its travels with one message by Cleo. Cleo's own document is not
  // planted, so there is no travelling cat for Bob to write to there.
  Operate(SetDocument, {"friendActionStatic", ann.uid}, Fields({{"CatData", Travel({{&cleo, "hello"}})}}));
  const Path record{"friendActionStatic", ann.uid};
  const auto with = [](Json text) { return Fields({{"CatData", std::move(text)}}); };
  ExpectEach({
      {bob, UpdateDocument, record, with(Travel({{&cleo, "hello"}, {&bob, "purr"}})), Ok},
      {bob, UpdateDocument, record, with(Travel({{&cleo, "hello"}, {&bob, "purr"}, {&cleo, "x"}})),
       PermissionDenied},
      {bob, UpdateDocument, record,
       with(Travel({{&cleo, "hello"}, {&bob, "purr"}, {&bob, "a"}, {&bob, "b"}})), PermissionDenied},
      {bob, UpdateDocument, record, with(Travel({{&bob, "purr"}})), PermissionDenied},
      // A stale write-back would bring an ended travel back.
      {bob, UpdateDocument, record, with(Travel({{&cleo, "hello"}, {&bob, "purr"}, {&bob, "a"}}, false)),
       PermissionDenied},
      {bob, UpdateDocument, record, with(Travel({{&cleo, "hello"}})), Ok},
      {bob, MergeDocument, record, Fields({{"note", "x"}}), PermissionDenied},
      {bob,
       MergeDocument,
       {"friendActionStatic", cleo.uid},
       with(Travel({{&bob, "purr"}})),
       PermissionDenied},
      {ann, SetDocument, record, with(Travel({}, false)), Ok},
      {nobody, GetDocument, record, {}, PermissionDenied},
  });
}

// The two lists are kept from opposite ends. Ann writes whom she follows, and those players may
// only refresh their copy in it. Her followers enter and remove themselves, and she can neither
// add to that list nor strike anyone from it.
TEST_P(SocialRules, FollowsAndFollowers) {
  // The second row takes Cleo out of Ann's list, which is why Cleo's own record is refused there
  // later: she has no copy left to refresh, and may not add one.
  ExpectEach({
      {ann, MergeDocument, {"follow", ann.uid}, Fields({{bob.uid, Info(bob)}, {cleo.uid, Info(cleo)}}), Ok},
      {ann, UpdateDocument, {"follow", ann.uid}, Fields({{cleo.uid, Json()}}), Ok},
      // Another player refreshes only their own copy, where there is one.
      {bob, UpdateDocument, {"follow", ann.uid}, Fields({{bob.uid, Info(bob, "", "Bobby")}}), Ok},
      {bob, UpdateDocument, {"follow", ann.uid}, Fields({{bob.uid, Info(bob, cleo.uid)}}), PermissionDenied},
      {bob, UpdateDocument, {"follow", ann.uid}, Fields({{bob.uid, Json()}}), PermissionDenied},
      {cleo, MergeDocument, {"follow", ann.uid}, Fields({{cleo.uid, Info(cleo)}}), PermissionDenied},
      {cleo, MergeDocument, {"follow", ann.uid}, Fields({{bob.uid, Info(cleo)}}), PermissionDenied},
      {bob, GetDocument, {"follow", ann.uid}, {}, Ok},

      {bob, MergeDocument, {"follower", ann.uid}, Fields({{bob.uid, Info(bob)}}), Ok},
      {cleo, MergeDocument, {"follower", ann.uid}, Fields({{cleo.uid, Info(cleo)}}), Ok},
      {bob, MergeDocument, {"follower", ann.uid}, Fields({{cleo.uid, Info(bob)}}), PermissionDenied},
      {bob, MergeDocument, {"follower", ann.uid}, Fields({{bob.uid, Info(cleo)}}), PermissionDenied},
      {bob, MergeDocument, {"follower", ann.uid}, Fields({{bob.uid, "{"}}), PermissionDenied},
      {bob, SetDocument, {"follower", ann.uid}, Fields({{bob.uid, Info(bob)}}), PermissionDenied},
      {bob, UpdateDocument, {"follower", ann.uid}, Fields({{bob.uid, Json()}}), Ok},
      {ann, MergeDocument, {"follower", ann.uid}, Fields({{ann.uid, Info(ann)}}), PermissionDenied},
      {ann, UpdateDocument, {"follower", ann.uid}, Fields({{cleo.uid, Json()}}), PermissionDenied},
      {nobody, GetDocument, {"follower", ann.uid}, {}, PermissionDenied},
  });
}

// A current board is written as a whole document, so a writer must send every other entry back
// just as it was stored; leaving Bob out or renaming him is refused. The dated logs are merged
// into instead, one entry at a time under the writer's own code.
TEST_P(SocialRules, BoardsAreRewrittenWholeButOnlyTheWritersEntryChanges) {
  const Path korean{"recommandFriend", "current_Korean"};
  const Path today{"recommandFriend", "2026-12-29"};
  // This is kept as one value because the others must send back exactly the text that Bob stored.
  const Json bobs = Info(bob, "", "Bob");
  // The two dated logs differ: a second, changed entry by the same writer is refused in
  // `recommandFriend` but accepted in `travelCat`. Neither can be read by the player who wrote to
  // it.
  ExpectEach({
      {bob, SetDocument, korean, Fields({{bob.code, bobs}}), Ok},
      {ann, SetDocument, korean, Fields({{ann.code, Info(ann)}}), PermissionDenied},
      {ann, SetDocument, korean, Fields({{ann.code, Info(ann)}, {bob.code, Info(bob, "", "Robert")}}),
       PermissionDenied},
      {ann, SetDocument, korean, Fields({{bob.code, Info(ann)}}), PermissionDenied},
      {ann, SetDocument, korean, Fields({{ann.code, Info(ann, bob.uid)}, {bob.code, bobs}}),
       PermissionDenied},
      {ann, SetDocument, korean, Fields({{bob.code, bobs}, {ann.code, Info(ann)}}), Ok},
      {dora, SetDocument, korean, Fields({{bob.code, bobs}, {ann.code, Info(ann)}}), PermissionDenied},
      {ann,
       SetDocument,
       {"recommandFriend", "current_Klingon"},
       Fields({{ann.code, Info(ann)}}),
       PermissionDenied},
      {ann, GetDocument, korean, {}, Ok},
      {nobody, GetDocument, korean, {}, PermissionDenied},

      // The day's log only grows, and nobody but the operator reads it.
      {bob, MergeDocument, today, Fields({{bob.code, bobs}}), Ok},
      {bob, MergeDocument, today, Fields({{bob.code, Info(bob, "", "Robert")}}), PermissionDenied},
      {bob, MergeDocument, today, Fields({{ann.code, Info(ann)}}), PermissionDenied},
      {bob, GetDocument, today, {}, PermissionDenied},
      {bob, MergeDocument, {"recommandFriend", "2026-13"}, Fields({{bob.code, bobs}}), PermissionDenied},

      {bob, SetDocument, {"travelCat", "current"}, Fields({{bob.code, bobs}}), Ok},
      {ann, SetDocument, {"travelCat", "current"}, Fields({{ann.code, Info(ann)}}), PermissionDenied},
      {bob, MergeDocument, {"travelCat", "2026-12-29"}, Fields({{bob.code, bobs}}), Ok},
      {bob, MergeDocument, {"travelCat", "2026-12-29"}, Fields({{bob.code, Info(bob, "", "Robert")}}), Ok},
      {bob, MergeDocument, {"travelCat", "2026-12-29"}, Fields({{cleo.code, Info(cleo)}}), PermissionDenied},
      {bob, GetDocument, {"travelCat", "2026-12-29"}, {}, PermissionDenied},
  });
}

// Each write must leave the board with no more than a hundred entries besides the writer's. The
// same list of entries is trimmed and refilled from step to step, so every request builds on what
// the last accepted one stored.
TEST_P(SocialRules, ABoardKeepsAHundredOthersAndTheWriter) {
  const Path board{"travelCat", "current"};
  // The number is padded to four digits, so 7 becomes the code "0007" with the uid "u0007". The
  // time is passed as Json so that it can also be something other than a number.
  const auto entry = [](int i, Json time) {
    const std::string code = Strings::PadLeft(std::to_string(i), 4, '0');
    return Json::Member{code, Text(Json::Members{{"uid", "u" + code}, {"snsId", code}, {"timeStamp", time}})};
  };
  Json::Members stored;
  for (int i = 0; i < 101; ++i) stored.push_back(entry(i, i));
  // One that no game can read, which every writer drops.
  stored.push_back(entry(101, "soon"));
  Operate(SetDocument, board, Fields(stored));
  // Of the 102 stored entries the first hundred are kept; number 100 and the unreadable one are
  // left out, and Ann's comes last.
  Json::Members trimmed(stored.begin(), stored.begin() + 100);
  trimmed.emplace_back(ann.code, Info(ann));
  EXPECT_EQ(Ask(ann, SetDocument, board, Fields(trimmed)).status, Ok);

  // Number 100 is no longer on the board, and the request has no entry of Bob's, so it would only
  // put back somebody else's.
  trimmed.push_back(stored[100]);
  EXPECT_EQ(Ask(bob, SetDocument, board, Fields(trimmed)).status, PermissionDenied);
  trimmed.pop_back();
  // Ann's entry now counts among the others for Bob, which makes 101. With the first one dropped,
  // 99 numbered entries and hers make the hundred that he may keep.
  trimmed.erase(trimmed.begin());
  // A writer's own entry is refused as well if its time is not a number, though one without any
  // time is accepted, as the last step shows.
  const Json unreadable = Text(Json::Members{{"uid", bob.uid}, {"snsId", bob.code}, {"timeStamp", "soon"}});
  trimmed.emplace_back(bob.code, unreadable);
  EXPECT_EQ(Ask(bob, SetDocument, board, Fields(trimmed)).status, PermissionDenied);
  trimmed.back().second = Info(bob);
  EXPECT_EQ(Ask(bob, SetDocument, board, Fields(trimmed)).status, Ok);
}

// Only the owner writes, reads or deletes a single batch. Others go through queries, and only in
// one form: later than a given time, newest first, ten at most. The owner's own queries are freer,
// but not in collections outside the diary.
TEST_P(SocialRules, OnlyTheOwnerWritesACatsDiaryAndOthersPageThroughTheNewest) {
  // The last segment is the batch's time and must agree with its `chatTime`: the same lines are
  // refused under a name that ends in 2.
  const Path batch{"catChat", ann.uid, "mimi", "638700000000000001"};
  // The time has to stay a 64-bit integer. At this size neighbouring doubles lie 128 apart, so the
  // batches ending in 1 and 2 could not be told apart.
  const Json lines = Fields({{"chatHistory", "{}"}, {"chatTime", int64_t{638700000000000001}}});
  // The defaults give the form that others may use, so each refused row changes just one part of
  // it: the limit, the direction or the comparison.
  const auto query = [](std::string_view comparison, int limit, bool descending = true) {
    return Json::Members{{"field", "chatTime"},
                         {"comparison", std::string(comparison)},
                         {"value", int64_t{638700000000000000}},
                         {"descending", descending},
                         {"limit", limit}};
  };
  ExpectEach({
      {ann, MergeDocument, batch, lines, Ok},
      {ann, MergeDocument, {"catChat", ann.uid, "mimi", "638700000000000002"}, lines, PermissionDenied},
      {ann, MergeDocument, {"catChat", ann.uid, "mimi", "x"}, lines, PermissionDenied},
      {ann, MergeDocument, batch, Fields({{"who", "me"}}), PermissionDenied},
      {bob, MergeDocument, batch, lines, PermissionDenied},
      {bob, DeleteDocument, batch, {}, PermissionDenied},
      {bob, GetDocument, batch, {}, PermissionDenied},
      {bob, QueryDocuments, {"catChat", ann.uid, "mimi"}, query("Greater", 10), Ok},
      {bob, QueryDocuments, {"catChat", ann.uid, "mimi"}, query("Greater", 11), PermissionDenied},
      {bob, QueryDocuments, {"catChat", ann.uid, "mimi"}, query("Greater", 10, false), PermissionDenied},
      {bob, QueryDocuments, {"catChat", ann.uid, "mimi"}, query("Less", 10), PermissionDenied},
      {bob, QueryDocuments, {"catChat", ann.uid, "mimi"}, query("Equal", 10), PermissionDenied},
      {ann, QueryDocuments, {"catChat", ann.uid, "mimi"}, query("Equal", 10), Ok},
      {nobody, QueryDocuments, {"catChat", ann.uid, "mimi"}, query("Greater", 10), PermissionDenied},
      {ann, QueryDocuments, {"follower", ann.uid, "x"}, query("Greater", 10), PermissionDenied},
      {ann, QueryDocuments, {"users"}, query("Greater", 10), PermissionDenied},
      {ann, DeleteDocument, batch, {}, Ok},
  });
}

// A block list belongs to its owner. A report is filed by the reporter under their own uid and
// cannot be changed afterwards, nor removed by the player it is about, who may only add the check
// mark. For reported chats that mark is set as the whole document and so takes the place of the
// reports; merging it in is refused.
TEST_P(SocialRules, BlocksAndReports) {
  const Json check = Text(Json::Members{{"isBlocked", false}});
  ExpectEach({
      {ann, MergeDocument, {"ban", ann.uid}, Fields({{bob.uid, Info(bob)}, {cleo.uid, Info(cleo)}}), Ok},
      {ann, SetDocument, {"ban", ann.uid}, Fields({{bob.uid, Info(bob)}}), Ok},
      {bob, MergeDocument, {"ban", ann.uid}, Fields({{bob.uid, Json()}}), PermissionDenied},
      {bob, GetDocument, {"ban", ann.uid}, {}, Ok},

      {bob, MergeDocument, {"report", ann.uid}, Fields({{bob.uid, Info(bob)}}), Ok},
      {bob,
       MergeDocument,
       {"report", ann.uid},
       Fields({{bob.uid, Info(bob, "", "again")}}),
       PermissionDenied},
      {bob, MergeDocument, {"report", ann.uid}, Fields({{cleo.uid, Info(cleo)}}), PermissionDenied},
      {cleo, MergeDocument, {"report", ann.uid}, Fields({{cleo.uid, Info(bob)}}), PermissionDenied},
      {cleo, MergeDocument, {"report", ann.uid}, Fields({{"reportCheckInfo", check}}), PermissionDenied},
      {ann, MergeDocument, {"report", ann.uid}, Fields({{"reportCheckInfo", check}}), Ok},
      {ann, MergeDocument, {"report", ann.uid}, Fields({{bob.uid, Json()}}), PermissionDenied},
      {ann, MergeDocument, {"report", ann.uid}, Fields({{ann.uid, Info(ann)}}), PermissionDenied},
      {nobody, GetDocument, {"report", ann.uid}, {}, PermissionDenied},

      {bob, MergeDocument, {"reportChat", ann.uid}, Fields({{bob.uid, Info(bob)}}), Ok},
      {cleo, MergeDocument, {"reportChat", ann.uid}, Fields({{cleo.uid, Info(cleo)}}), Ok},
      {cleo, SetDocument, {"reportChat", ann.uid}, Fields({{cleo.uid, Info(cleo)}}), PermissionDenied},
      {ann, MergeDocument, {"reportChat", ann.uid}, Fields({{"reportCheckInfo", check}}), PermissionDenied},
      {ann, SetDocument, {"reportChat", ann.uid}, Fields({{"reportCheckInfo", check}}), Ok},
      {ann, SetDocument, {"reportChat", ann.uid}, Fields({{"x", check}}), PermissionDenied},
  });
}

// Another player's read is not refused but cut down to the entries that concern them, and to an
// empty object if there are none.
TEST_P(SocialRules, ReadsShowOthersOnlyWhatConcernsThem) {
  // The operator plants these, so the values can be single letters where a player would have to
  // send a proper record.
  Operate(SetDocument, {"ban", ann.uid}, Fields({{bob.uid, "b"}, {cleo.uid, "c"}}));
  Operate(SetDocument, {"report", ann.uid},
          Fields({{bob.uid, "b"}, {cleo.uid, "c"}, {"reportCheckInfo", "{}"}}));
  Operate(SetDocument, {"reportChat", ann.uid}, Fields({{bob.uid, "b"}, {"reportCheckInfo", "{}"}}));
  Operate(SetDocument, {"users", ann.uid},
          Fields({{"save_data", "s"}, {"gift_data", "g"}, {"userInfo", "u"}}));
  const auto seen = [&](const Player& player, const Path& path) {
    return Ask(player, GetDocument, path).body["fields"].Dump();
  };
  const std::string bobsOnly = Json(Json::Members{{bob.uid, "b"}}).Dump();
  EXPECT_EQ(seen(bob, {"ban", ann.uid}), bobsOnly);
  EXPECT_EQ(seen(bob, {"report", ann.uid}), bobsOnly);
  EXPECT_EQ(seen(bob, {"reportChat", ann.uid}), bobsOnly);
  EXPECT_EQ(seen(dora, {"reportChat", ann.uid}), "{}");
  // Of a player's own document others get the save and nothing else; the gifts and `userInfo` stay
  // out of the answer.
  EXPECT_EQ(seen(bob, {"users", ann.uid}), R"({"save_data":"s"})");
  // The cut is made in the answer only: the stored report still has its three fields, and Ann sees
  // all of them.
  EXPECT_EQ(FieldsOf({"report", ann.uid}).members().size(), 3u);
  EXPECT_EQ(Json::Parse(seen(ann, {"report", ann.uid})).members().size(), 3u);
  EXPECT_EQ(Json::Parse(seen(ann, {"users", ann.uid})).members().size(), 3u);
}

// A picture as the game makes one, in the given format.
QByteArray PictureIn(const char* format) {
  QImage image(256, 256, QImage::Format_RGB32);
  image.fill(QColor(240, 200, 120));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 75);
  return bytes;
}

// JSON cannot hold raw bytes, so a file's content travels as Base64 text.
Json Upload(const QByteArray& bytes) { return Json::Members{{"content", bytes.toBase64().toStdString()}}; }

TEST_P(SocialRules, APictureLivesOnlyWhereItsOwnerBelongs) {
  // A picture's folder is the first character of its owner's uid. As the uid is not known
  // beforehand, the wrong folder is picked to differ from it: "z", or "y" if the uid itself starts
  // with "z".
  const std::string folder = ann.uid.substr(0, 1);
  const std::string otherFolder = folder == "z" ? "y" : "z";
  const QByteArray jpeg = PictureIn("JPG");
  const Json picture = Upload(jpeg);
  // Still a whole JPEG file, with comments that make it larger than any game reads.
  QByteArray large = jpeg;
  // Each round puts a comment segment right behind the two bytes that open a JPEG. Its length
  // field of 65,535 counts its own two bytes, which leaves 65,533 for the text. Five such segments
  // of 65,537 bytes add 327,685, more than the 307,200 that the reads below ask for.
  for (int i = 0; i < 5; ++i) large.insert(2, QByteArray("\xFF\xFE\xFF\xFF", 4) + QByteArray(65'533, 'c'));
  // Makes sure that the large file is turned down for its size and not for its form.
  ASSERT_TRUE(IsJpeg(Bytes(large.begin(), large.end())));
  // The first rows try a PNG, a JPEG without its closing two bytes, and one that is nothing but
  // its opening and closing bytes; only a whole JPEG passes. Uploading again to the same place is
  // allowed.
  ExpectEach({
      {ann, PutFile, {"thumbnail", folder, ann.uid}, Upload(PictureIn("PNG")), InvalidArgument},
      {ann, PutFile, {"thumbnail", folder, ann.uid}, Upload(jpeg.left(jpeg.size() - 2)), InvalidArgument},
      {ann, PutFile, {"thumbnail", folder, ann.uid}, Upload(jpeg.left(2) + jpeg.right(2)), InvalidArgument},
      {ann, PutFile, {"thumbnail", folder, ann.uid}, Upload(large), TooLarge},
      {ann, PutFile, {"thumbnail", folder, ann.uid}, picture, Ok},
      {ann, PutFile, {"thumbnail", folder, ann.uid + "_s"}, picture, Ok},
      {ann, PutFile, {"thumbnail", folder, ann.uid}, picture, Ok},
      {ann, PutFile, {"thumbnail", otherFolder, ann.uid}, picture, PermissionDenied},
      {ann, PutFile, {"thumbnail", folder, ann.uid + "_x"}, picture, PermissionDenied},
      {ann, PutFile, {"thumbnail", folder, "x" + ann.uid}, picture, PermissionDenied},
      {bob, PutFile, {"thumbnail", folder, ann.uid}, picture, PermissionDenied},
      {nobody, PutFile, {"thumbnail", folder, ann.uid}, picture, PermissionDenied},
      {bob, GetFile, {"thumbnail", folder, ann.uid}, Json::Members{{"maxBytes", 307'200}}, Ok},
  });
  // The picture must come back byte for byte, not encoded anew.
  EXPECT_EQ(Ask(bob, GetFile, {"thumbnail", folder, ann.uid}, Json::Members{{"maxBytes", 307'200}})
                .body["content"]
                .AsString(),
            jpeg.toBase64().toStdString());
  // One stored before pictures were checked is read no further than a game would, whatever it asks.
  service.database().Run("UPDATE files SET content = ? WHERE path = ?",
                         {Bytes(large.begin(), large.end()), JoinPath({"thumbnail", folder, ann.uid})});
  // The request allows 1,048,576 bytes, which the file would fit into, so the refusal comes from
  // the service's own limit.
  EXPECT_EQ(Ask(bob, GetFile, {"thumbnail", folder, ann.uid}, Json::Members{{"maxBytes", 1 << 20}}).status,
            TooLarge);
}

// Writes that the rows allow a signed-in player, tried with a session that has ended.
TEST_P(SocialRules, AnEndedSessionWritesNothing) {
  // The last row shows that reading needs a running session as well.
  ExpectEach({
      {erin, MergeDocument, {"friendAction", ann.uid}, Fields({{erin.code, Actions(erin)}}), Unauthenticated},
      {erin, MergeDocument, {"follower", ann.uid}, Fields({{erin.uid, Info(erin)}}), Unauthenticated},
      {erin, MergeDocument, {"report", ann.uid}, Fields({{erin.uid, Info(erin)}}), Unauthenticated},
      {erin, SetDocument, {"travelCat", "current"}, Fields({{erin.code, Info(erin)}}), Unauthenticated},
      {erin, UpdateDocument, {"uid_to_sns_id", erin.uid}, Fields({{"nickname", "Erin"}}), Unauthenticated},
      {erin, GetDocument, {"ban", ann.uid}, {}, Unauthenticated},
  });
  // Signing in anew gives Erin a fresh token for the account whose code is already filed. Her
  // first write above is then accepted, so it was only the session that stood in its way.
  erin = SignIn("erin", erin.code);
  ExpectEach({{erin, MergeDocument, {"friendAction", ann.uid}, Fields({{erin.code, Actions(erin)}}), Ok}});
}

// A key from another player's record is put into paths: each that is not one plain segment is refused before
// any rule is asked, and leaves nothing behind.
TEST_P(SocialRules, PathTricksAreRefused) {
  // The length is given for the text with a zero byte, since the literal would otherwise end at
  // it. A lone 0xC3 opens a UTF-8 sequence that never finishes, and the last key is one byte over
  // the limit.
  const std::string tricks[] = {"",
                                ".",
                                "..",
                                ann.uid + "/x",
                                std::string("a\0b", 3),
                                "a\x01",
                                "\xC3",
                                std::string(MaxKeyBytes + 1, 'k')};
  for (const std::string collection : {"friendAction", "follower", "report", "sns_id_to_uid", "catChat"}) {
    for (const std::string& trick : tricks) {
      // In a diary's path the trick takes the place of the cat's key, between two plain segments;
      // elsewhere it is the document's name.
      const Path path =
          collection == "catChat" ? Path{collection, ann.uid, trick, "1"} : Path{collection, trick};
      const Json body = Fields({{bob.uid, Info(bob)}, {bob.code, Actions(bob)}});
      const Status status = Ask(bob, MergeDocument, path, body).status;
      // Either status will do, as a key that is too long may be answered as such.
      // `PermissionDenied` would mean that the path had got as far as the rules.
      EXPECT_TRUE(status == InvalidArgument || status == TooLarge) << collection << " " << EnumName(status);
    }
  }
  // The operator lists whole collections here, so a document would be found under whatever name it
  // had been stored.
  EXPECT_EQ(Operate(QueryDocuments, {"follower"}).body["documents"].items().size(), 0u);
  EXPECT_EQ(Operate(QueryDocuments, {"friendAction"}).body["documents"].items().size(), 0u);
}

// The parameter also serves as the end of each test's name, so a failure tells which store it
// happened on.
INSTANTIATE_TEST_SUITE_P(Stores, SocialRules, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& store) { return store.param; });

}  // namespace
}  // namespace pt::backend
