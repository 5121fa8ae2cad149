/*
 * Drives the backend service through its request entry and checks accounts, sessions, access
 * rules, documents, trees, files, reports and starting data. A request is built from plain text by
 * RequestOf and goes out either as a player, whose token the rules judge, or as the operator, who
 * prepares and inspects what players may not touch. The fixture opens one service and signs ann
 * and bob in; several tests open a second service on the same folder and database to show what is
 * shared through the store. The suite runs once for each store.
 */
#include "backend/Service.h"

#include <gtest/gtest.h>

#include <thread>

#include "backend/Limits.h"
#include "platform/base/Assets.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "support/LogWatch.h"
#include "support/ScratchDatabase.h"
#include "support/TempFolder.h"

namespace pt::backend {
namespace {

using enum Operation;
using enum Status;

// A default Player has an empty token and so sends requests as nobody.
struct Player {
  std::string uid;
  std::string token;
  std::string displayName;
};

// Each test runs on both stores: an SQLite file, and a PostgreSQL server as several servers share it.
class BackendService : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (onServer() && scratch.address().empty()) GTEST_SKIP() << "No PostgreSQL server: run ./check";
  }

  bool onServer() const { return GetParam() == "PostgreSQL"; }

  // Makes fresh options for the same folder and database, so a test can change one setting and
  // open another service beside the fixture's. The rules are a span that owns nothing: an array
  // passed in must outlive the services that use it.
  ServiceOptions Options(std::span<const AccessRule> rules = GameAccessRules()) const {
    // The proof "forged" is turned away; any other proof becomes both the identity and the display
    // name.
    const auto check = [](const std::string& provider, const std::string& proof) {
      return proof == "forged" ? std::nullopt : std::optional(Identity{provider, proof, proof});
    };
    return {.folder = folder.path(),
            .database = scratch.address(),
            .startingData = Assets::Path("backend"),
            .checkCredential = check,
            .rules = rules};
  }

  // Empty parts of the path are dropped, so "" gives a path with no segments. A key that is empty
  // or holds a slash can't be made this way and needs a request built by hand.
  static Request RequestOf(const Player& player, Operation operation, std::string_view path,
                           std::string_view body) {
    return {operation, Strings::Split(path, '/', Strings::SplitMode::SkipEmpty), Json::Parse(body),
            player.token};
  }

  Response Ask(const Player& player, Operation operation, std::string_view path = "",
               std::string_view body = "{}") {
    return service.Handle(RequestOf(player, operation, path, body));
  }

  // The default Player gives an empty token; the operator's rights come from HandleForOperator,
  // not from a session.
  Response Operate(Operation operation, std::string_view path, std::string_view body = "{}") {
    return service.HandleForOperator(RequestOf({}, operation, path, body));
  }

  // Doubled braces come out as single ones: "ann" gives {"provider":"games","proof":"ann"}.
  static std::string CredentialOf(std::string_view name) {
    return Format(R"({{"provider":"games","proof":"{0}"}})", name);
  }
  static Player PlayerOf(const Response& signIn) {
    return {signIn.body["account"]["uid"].AsString(), signIn.body["token"].AsString(),
            signIn.body["account"]["displayName"].AsString()};
  }
  // With a current player the request carries that player's session, which lets a new credential
  // join the account already signed in.
  Player SignIn(std::string_view name, const Player& current = {}) {
    return PlayerOf(Ask(current, SignInWithCredential, "", CredentialOf(name)));
  }

  // The order of these members is the order they are built in: the service needs the folder and
  // the database, the sign-ins need the service, and annsDocument needs ann's uid.
  TempFolder folder;
  ScratchDatabase scratch{onServer()};
  Service service{Options()};
  Player ann = SignIn("ann");
  Player bob = SignIn("bob");
  const std::string annsDocument = "users/" + ann.uid;
};

TEST_P(BackendService, AccountsFollowTheirCredentials) {
  EXPECT_NE(ann.uid, bob.uid);
  EXPECT_EQ(SignIn("ann").uid, ann.uid);
  EXPECT_EQ(Ask({}, SignInWithCredential, "", CredentialOf("forged")).status, Unauthenticated);

  const Player guest = PlayerOf(Ask({}, SignInAnonymously));
  // Ann's credential already has an account, so a guest can't take it over. On the next line ann
  // already has a credential from "games", so a second one from that provider is refused.
  EXPECT_EQ(Ask(guest, LinkCredential, "", CredentialOf("ann")).status, CredentialAlreadyInUse);
  EXPECT_EQ(Ask(ann, LinkCredential, "", CredentialOf("cleo")).status, ProviderAlreadyLinked);
  EXPECT_EQ(Ask({}, LinkCredential, "", CredentialOf("cleo")).status, Unauthenticated);
  // Nobody has used cleo yet, so the credential joins the guest's account and the uid stays. Bob
  // already has a "games" credential, so on the next line dora gets an account of her own.
  EXPECT_EQ(SignIn("cleo", guest).uid, guest.uid);
  EXPECT_NE(SignIn("dora", bob).uid, bob.uid);
  EXPECT_EQ(SignIn("cleo").displayName, "cleo");
}

TEST_P(BackendService, AnAccountKeepsOnlyItsNewestSessions) {
  // Ann's session from the fixture is the first. The loop adds one more than the cap, which makes
  // two too many: with a cap of 5 there would be 7 sessions, and the two oldest would have ended.
  std::vector<Player> sessions{ann};
  for (int i = 1; i < MaxSessionsPerAccount + 2; ++i) sessions.push_back(SignIn("ann"));
  EXPECT_EQ(Ask(sessions[0], GetDocument, annsDocument).status, Unauthenticated);
  EXPECT_EQ(Ask(sessions[1], GetDocument, annsDocument).status, Unauthenticated);
  for (size_t i = 2; i < sessions.size(); ++i)
    EXPECT_EQ(Ask(sessions[i], GetDocument, annsDocument).status, Ok);
}

TEST_P(BackendService, SessionsEndAndAreNeverStoredInTheClear) {
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_FALSE(Strings::Contains(*Files::ReadText(file), ann.token));
  }
  // Presents a stored hash as if it were a token. It must be read before the sign-out and the
  // deletion below, while there are still sessions to read.
  const Player thief{ann.uid, service.database().Run("SELECT token_hash FROM sessions").at(0).Text(0)};
  Ask(ann, SignOut);
  Ask(bob, DeleteAccount);
  for (const Player& player : {thief, ann, bob})
    EXPECT_EQ(Ask(player, GetDocument, annsDocument).status, Unauthenticated);

  // A session that lasts one tick is over before it can be used. It is issued by a second service
  // but refused by the fixture's, whose own lifetime is the default, so the end of a session is
  // kept in the shared store.
  ServiceOptions brief = Options();
  brief.sessionLifetime = TimeSpan::FromTicks(1);
  Service forgetful(brief);
  const Player cleo =
      PlayerOf(forgetful.Handle(RequestOf({}, SignInWithCredential, "", CredentialOf("cleo"))));
  EXPECT_EQ(Ask(cleo, GetDocument, annsDocument).status, Unauthenticated);
}

TEST_P(BackendService, EveryAccessRuleHolds) {
  const char* save = R"({"fields":{"save_data":"mine"}})";
  const char* entry = R"({"children":{"entry":{"p0":"gem"}}})";
  const char* removal = R"({"children":{"entry":null}})";
  // The least of a JPEG file: its start, a frame, a scan of one byte and its end.
  const char* picture = R"({"content":"/9j/wAALCAABAAEBAREA/9oACAEBAAA/AAD/2Q==","maxBytes":100})";
  // Log paths carry the current month, so the test works it out from the same clock as the service
  // instead of fixing one.
  const std::string month = Clock::TrueUtcNow().ToString("yyyy-MM");
  const std::string annsLog = "log/log/" + month + "/" + ann.uid;
  const std::string wipe = Format(R"({{"children":{{"{0}":null}}}})", month);
  const std::string annsPicture = "thumbnail/" + ann.uid.substr(0, 1) + "/" + ann.uid;
  // Picks a folder letter that is sure to differ from the first character of ann's uid, so the
  // path is wrong whichever uid she was given.
  const std::string otherFolder = ann.uid[0] == 'a' ? "thumbnail/b/" : "thumbnail/a/";
  const Player nobody;
  // Sends her uid as the token. A token that is not valid answers Unauthenticated, while no token
  // at all is judged by the rules and answers PermissionDenied.
  const Player forger{ann.uid, ann.uid};

  // The rows run from top to bottom on one store, and their order counts: ann's first log entry
  // goes in, and the same write after it is refused because the entry now exists. Likewise her
  // picture must be put before bob can get it. Rows hold references and bare pointers, so the
  // strings above must live as long as the table.
  const struct {
    const Player& player;
    Operation operation;
    std::string path;
    const char* body;
    Status expected;
  } attempts[] = {
      {bob, MergeDocument, annsDocument, save, PermissionDenied},
      {ann, MergeDocument, annsDocument, save, Ok},
      {ann, MergeDocument, annsDocument, R"({"fields":{"admin":true}})", PermissionDenied},
      {ann, SetDocument, annsDocument + "/stash/a", save, PermissionDenied},
      {bob, MergeDocument, annsDocument, save, PermissionDenied},
      {bob, SetDocument, annsDocument, R"({"fields":{}})", PermissionDenied},
      {bob, UpdateDocument, annsDocument, R"({"fields":{"save_data":null}})", PermissionDenied},
      {bob, DeleteDocument, annsDocument, "{}", PermissionDenied},
      {forger, MergeDocument, annsDocument, save, Unauthenticated},
      {nobody, GetDocument, annsDocument, "{}", PermissionDenied},
      {nobody, MergeDocument, "users/{me}", save, PermissionDenied},
      {bob, GetDocument, annsDocument, "{}", Ok},
      {bob, QueryDocuments, "users", "{}", PermissionDenied},
      {ann, SetDocument, "anything/else", save, PermissionDenied},

      {nobody, GetDocument, "remoteConfig/published", "{}", Ok},
      {ann, MergeDocument, "remoteConfig/published", save, PermissionDenied},
      {nobody, ReadTree, "main/config", "{}", Ok},
      {nobody, ReadTree, "dev/notice_text", "{}", Ok},
      {ann, UpdateTree, "main/config", entry, PermissionDenied},
      {ann, UpdateTree, "main/notice_text", removal, PermissionDenied},
      {ann, UpdateTree, "main", R"({"children":{"notice_image":null}})", PermissionDenied},
      {ann, UpdateTree, "dev/config", entry, PermissionDenied},
      {ann, ReadTree, "main/coupon3/tuna", "{}", Ok},
      {ann, ReadTree, "main/coupon3", "{}", PermissionDenied},
      {ann, ReadTree, "main", "{}", PermissionDenied},
      {ann, UpdateTree, "main/coupon3", entry, PermissionDenied},

      {bob, UpdateTree, annsLog, entry, PermissionDenied},
      {ann, UpdateTree, annsLog, entry, Ok},
      {ann, UpdateTree, annsLog, entry, PermissionDenied},
      {ann, UpdateTree, annsLog, removal, PermissionDenied},
      {ann, UpdateTree, annsLog + "/entry", R"({"children":{"p1":5}})", PermissionDenied},
      {ann, UpdateTree, "log/log", wipe.c_str(), PermissionDenied},
      {ann, ReadTree, annsLog + "/entry", "{}", PermissionDenied},

      {bob, PutFile, annsPicture, picture, PermissionDenied},
      {ann, PutFile, otherFolder + ann.uid, picture, PermissionDenied},
      {ann, PutFile, annsPicture + "_t", picture, PermissionDenied},
      {ann, PutFile, annsPicture + "_s", picture, Ok},
      {bob, PutFile, annsPicture + "_s", picture, PermissionDenied},
      {bob, GetFile, annsPicture + "_s", picture, Ok},
      {bob, GetFile, annsPicture + "_s", R"({"maxBytes":2})", TooLarge},
      {nobody, GetFile, annsPicture + "_s", picture, PermissionDenied},

      {nobody, Report, "crashes", R"({"entries":[1]})", Ok},
      {ann, Report, "elsewhere", R"({"entries":[1]})", PermissionDenied},
  };
  for (const auto& attempt : attempts) {
    // Comparing names and not numbers makes a failure readable.
    EXPECT_EQ(EnumName(Ask(attempt.player, attempt.operation, attempt.path, attempt.body).status),
              EnumName(attempt.expected))
        << EnumName(attempt.operation) << " " << attempt.path << " " << attempt.body;
  }
}

TEST_P(BackendService, OnlyTheOwnerSeesTheGiftBox) {
  // Written by the operator. The merge after it must leave this field alone, and ann's read shows
  // both.
  Operate(SetDocument, annsDocument, R"({"fields":{"gift_data":"gifts"}})");
  Ask(ann, MergeDocument, annsDocument, R"({"fields":{"save_data":"save"}})");
  EXPECT_EQ(Ask(ann, GetDocument, annsDocument).body["fields"].Dump(),
            R"({"gift_data":"gifts","save_data":"save"})");
  // Bob's read succeeds but leaves the field out, so the rule hides a single field and not the
  // document.
  EXPECT_EQ(Ask(bob, GetDocument, annsDocument).body["fields"].Dump(), R"({"save_data":"save"})");
}

TEST_P(BackendService, KeysAreSingleSegmentsAndSizesAreCapped) {
  // These requests are built by hand because RequestOf would split or drop such keys. The length
  // given with "a\0b" keeps the text from ending at its zero byte. The last four keys are not
  // well-formed UTF-8, each for a different reason.
  for (const std::string& key :
       {ann.uid + "/x/y", std::string(), std::string(".."), std::string("a\0b", 3), std::string("\xFF"),
        std::string("\xC0\xAF"), std::string("\xED\xA0\x80"), std::string("\xF4\x90\x80\x80")}) {
    EXPECT_EQ(service.Handle({GetDocument, {"users", key}, {}, ann.token}).status, InvalidArgument) << key;
  }
  // This is the replacement character itself, which is valid UTF-8. A check that decoded the key
  // and looked for that character would wrongly refuse it.
  EXPECT_EQ(service.Handle({GetDocument, {"users", "\xEF\xBF\xBD"}, {}, ann.token}).status, Ok);
  // Values must be valid UTF-8 too, not just keys.
  const Json::Members broken{{"save_data", std::string("\xFF")}};
  EXPECT_EQ(service.Handle({MergeDocument, {"users", ann.uid}, Json::Members{{"fields", broken}}, ann.token})
                .status,
            InvalidArgument);
  const std::string month = Clock::TrueUtcNow().ToString("yyyy-MM");
  // The bad key sits inside the value being written, one level below the child, so keys are
  // checked all the way down.
  EXPECT_EQ(
      Ask(bob, UpdateTree, "log/log/" + month + "/" + bob.uid, R"({"children":{"e":{"../x":1}}})").status,
      InvalidArgument);
  // Quotes are ordinary characters in a key. The answer is version 0, which means there is no such
  // document.
  EXPECT_EQ(Ask(ann, GetDocument, "users/' OR ''='").body["version"].AsInt(), 0);
  EXPECT_EQ(Ask(ann, MergeDocument, annsDocument, R"({"fields":7})").status, InvalidArgument);
  // The text alone is as large as the cap, so with its field name around it the document is over.
  const std::string huge(MaxDocumentBytes, 'x');
  EXPECT_EQ(
      Ask(ann, MergeDocument, annsDocument, Format(R"({{"fields":{{"save_data":"{0}"}}}})", huge)).status,
      TooLarge);

  // The cap is one count, the same on both stores, and the server's rows go in far more slowly.
  if (!onServer()) {
    Json::Members entries;
    // Counting from 0 up to and including the cap makes one entry too many. The small write after
    // it succeeds, which shows that the refused update left nothing behind that counts.
    for (size_t n = 0; n <= MaxLeavesPerPlayer; ++n) entries.emplace_back(Format("e{0}", n), 1);
    const Json children = Json::Members{{"children", entries}};
    EXPECT_EQ(service.Handle({UpdateTree, {"log", "log", month, ann.uid}, children, ann.token}).status,
              TooLarge);
    EXPECT_EQ(
        Ask(ann, UpdateTree, "log/log/" + month + "/" + ann.uid, R"({"children":{"e":{"p0":1}}})").status,
        Ok);
  }

  const Request batch{
      Report, {"analytics"}, Json::Members{{"entries", Json::Array(MaxReportsPerRequest, 1)}}};
  // Sends batches until more than the cap has been offered: with a cap of 1000 and 100 to a
  // request, eleven batches offer 1100. The answers are ignored, as the number of stored rows is
  // what matters.
  for (size_t sent = 0; sent <= MaxReportsPerSink; sent += MaxReportsPerRequest) service.Handle(batch);
  EXPECT_EQ(service.database().Run("SELECT COUNT(*) FROM reports").at(0).Integer(0), MaxReportsPerSink);
}

TEST_P(BackendService, DocumentsMergeOverwriteAndUpdate) {
  const auto fields = [this] { return Operate(GetDocument, "a/b/c/d").body["fields"].Dump(); };
  // An update needs a document that exists, while the merge below creates it.
  EXPECT_EQ(Operate(UpdateDocument, "a/b/c/d", R"({"fields":{"x":1}})").status, NotFound);
  // The number is beyond 2^53, so it would lose its last digits if it passed through a double. The
  // name "1-a.b" is one field, dot and all, not a path into nested ones.
  Operate(MergeDocument, "a/b/c/d", R"({"fields":{"z":638500000000000001,"1-a.b":"x"}})");
  Operate(UpdateDocument, "a/b/c/d", R"({"fields":{"y":2,"1-a.b":null}})");
  EXPECT_EQ(fields(), R"({"z":638500000000000001,"y":2})");
  Operate(SetDocument, "a/b/c/d", R"({"fields":{}})");
  EXPECT_EQ(fields(), "{}");
  // A document without fields still exists and has a version other than 0; after the deletion the
  // version is 0 again.
  EXPECT_NE(Operate(GetDocument, "a/b/c/d").body["version"].AsInt64(), 0);
  Operate(DeleteDocument, "a/b/c/d");
  EXPECT_EQ(Operate(GetDocument, "a/b/c/d").body["version"].AsInt64(), 0);
}

// A stop after the server did a clearing, but before its answer came, makes the game run it again: under the
// same name it changes nothing, so an entry written again since, the same as the one cleared, stays.
TEST_P(BackendService, ANamedWriteIsDoneOnce) {
  const std::string document = "friendActionOpt/" + ann.uid;
  const auto entries = [&] { return Ask(ann, GetDocument, document).body["fields"].Dump(); };
  // The null removes the field, and writeId names the write so the server can recognise it when it
  // comes again.
  const auto clear = [&](std::string_view id) {
    return Ask(ann, MergeDocument, document, Format(R"({{"fields":{{"cid":null}},"writeId":"{0}"}})", id))
        .status;
  };
  Operate(MergeDocument, document, R"({"fields":{"cid":"a heart for Mocha"}})");
  EXPECT_EQ(clear("fetch-1"), Ok);
  EXPECT_EQ(entries(), "{}");
  Operate(MergeDocument, document, R"({"fields":{"cid":"a heart for Mocha"}})");
  // The repeat answers Ok like the first one, so a game that lost the answer can carry on, but the
  // entry stays.
  EXPECT_EQ(clear("fetch-1"), Ok);
  EXPECT_EQ(entries(), R"({"cid":"a heart for Mocha"})");
  // Another player's write under that name is another write.
  const std::string bobs = "friendActionOpt/" + bob.uid;
  Operate(MergeDocument, bobs, R"({"fields":{"cid":"a line for Mango"}})");
  EXPECT_EQ(Ask(bob, MergeDocument, bobs, R"({"fields":{"cid":null},"writeId":"fetch-1"})").status, Ok);
  EXPECT_EQ(Ask(bob, GetDocument, bobs).body["fields"].Dump(), "{}");
  // A new name makes the same body a new write, and this time the entry goes.
  EXPECT_EQ(clear("fetch-2"), Ok);
  EXPECT_EQ(entries(), "{}");
}

TEST_P(BackendService, QueriesCompareWholeTicks) {
  // The four values differ in the last digit alone, 638500000000000001 to 638500000000000004.
  // Doubles of that size lie 128 apart, so a comparison through them would find all four equal.
  // They are stored out of order so that insertion order can't pass for sorting.
  for (const int n : {2, 4, 1, 3}) {
    Operate(SetDocument, Format("chat/u/cat/d{0}", n),
            Format(R"({{"fields":{{"t":63850000000000000{0}}}}})", n));
  }
  const auto ids = [this](std::string_view query) {
    std::string found;
    const Json answer = Operate(QueryDocuments, "chat/u/cat", query).body;
    for (const Json& document : answer["documents"].items()) found += document["id"].AsString();
    return found;
  };
  // Greater than ...001 leaves d2, d3 and d4; descending order and a limit of 2 make that d4, d3.
  EXPECT_EQ(
      ids(R"({"field":"t","comparison":"Greater","value":638500000000000001,"descending":true,"limit":2})"),
      "d4d3");
  EXPECT_EQ(ids(R"({"field":"t","comparison":"Equal","value":638500000000000002})"), "d2");
}

TEST_P(BackendService, TreesKeepKeyOrderAndUpdateWholeOrNotAtAll) {
  // Holds the clock at 5000 ms, so the server's timestamp has a known value to compare with. Reset
  // follows straight after the write so that nothing later runs on the held time.
  Clock::Simulate(DateTime::FromUnixMilliseconds(5000));
  Operate(UpdateTree, "chat/n",
          R"({"children":{"b":1,"a-b":2,"a":{"x":{".serverValue":"timestamp"}},"10":3,"9":4}})");
  Clock::Reset();
  // The leaf b held 1; writing a child below it turns it into a node, and the 1 is gone.
  Operate(UpdateTree, "chat/n/b", R"({"children":{"c":""}})");
  // The bad key spoils the whole update, so the removal of 9 beside it must not happen either. The
  // read below still finds it, with the whole-number keys first and in numeric order, 9 before 10.
  EXPECT_EQ(Operate(UpdateTree, "chat/n", R"({"children":{"9":null,"bad.key":1}})").status, InvalidArgument);
  EXPECT_EQ(Operate(ReadTree, "chat/n").body["value"].Dump(),
            R"({"9":4,"10":3,"a":{"x":5000},"a-b":2,"b":{"c":""}})");
  EXPECT_TRUE(Operate(ReadTree, "main/n").body["value"].isNull());
}

TEST_P(BackendService, TwoGamesOnOneFolderNeverDrawTheSameNumber) {
  // Lets anybody read and change the counter, so the threads need no sign-in.
  const AccessRule rules[] = {{Store::Documents, "id/sns_id", Who::Anyone, Read | Change}};
  const auto draw = [&] {
    // Each thread opens a service of its own, so the two meet in the store alone, as two running
    // games would.
    Service game(Options(rules));
    for (int drawn = 0; drawn < 25;) {
      const Json counter = game.Handle({GetDocument, {"id", "sns_id"}}).body;
      const Json::Members next{{"idseed", counter["fields"]["idseed"].AsInt64() + 1}};
      // The write goes through only if the version is still the one just read. If the other thread
      // wrote in between, the answer is Aborted, drawn stays as it is and the loop reads again.
      const Status status = game.Handle({UpdateDocument,
                                         {"id", "sns_id"},
                                         Json::Members{{"fields", next}, {"ifVersion", counter["version"]}}})
                                .status;
      ASSERT_TRUE(status == Ok || status == Aborted);
      drawn += status == Ok;
    }
  };
  std::thread other(draw);
  draw();
  other.join();
  // Two threads with 25 successful draws each. If both had ever drawn the same number, the counter
  // would end below 50.
  EXPECT_EQ(Operate(GetDocument, "id/sns_id").body["fields"]["idseed"].AsInt(), 50);
}

TEST_P(BackendService, ChangedStartingDataIsPublishedButCountersStay) {
  // Both changes are made as the running game would make them, after the first starting data went
  // in: the counter stands at 7 and there is a coupon.
  Operate(UpdateDocument, "id/sns_id", R"({"fields":{"idseed":7}})");
  Operate(UpdateTree, "main/coupon3", R"({"children":{"tuna":{"gem":5}}})");
  ServiceOptions newer = Options();
  newer.startingData = folder / "newer";
  // The new data puts the counter at 0 again, which must not win over the 7 already stored.
  ASSERT_TRUE(Files::WriteText(folder / "newer/documents.json", R"({"id/sns_id":{"idseed":0}})"));
  ASSERT_TRUE(Files::WriteText(folder / "newer/trees/main/a.json", R"({"notice_text":{"English":"News"}})"));
  // Opening the service is what publishes the new data; the fixture's service then reads it from
  // the shared store.
  const Service updated(newer);
  // Compares the whole of main, so anything left over from the earlier starting data would show.
  // The coupon, which was not part of that data, stays.
  EXPECT_EQ(Operate(ReadTree, "main").body["value"].Dump(),
            R"({"coupon3":{"tuna":{"gem":5}},"notice_text":{"English":"News"}})");
  EXPECT_EQ(Operate(GetDocument, "id/sns_id").body["fields"]["idseed"].AsInt(), 7);
}

TEST_P(BackendService, ADamagedDatabaseIsSetAsideAndANewOneBegins) {
  if (onServer()) GTEST_SKIP() << "A database server keeps its own files whole";
  // Must come before the service is opened, since opening it is what logs the error.
  LogWatch::ExpectError("was set aside as");
  ServiceOptions options = Options();
  // A folder of its own keeps the database that the fixture has open out of this.
  options.folder = folder / "damaged";
  const std::string damaged(5000, 'x');
  ASSERT_TRUE(Files::WriteText(options.folder / "backend.db", damaged));
  Service fresh(options);
  const Response signIn = fresh.Handle(RequestOf({}, SignInWithCredential, "", CredentialOf("ann")));
  EXPECT_EQ(signIn.status, Ok) << signIn.message;
  // The damaged file is kept byte for byte under its new name. Comparing inside EXPECT_TRUE keeps
  // a failure from printing thousands of characters.
  EXPECT_TRUE(Files::ReadText(options.folder / "backend.db.damaged-1") == damaged);
}

// Names the runs after their store, the same value that onServer compares with.
INSTANTIATE_TEST_SUITE_P(Stores, BackendService, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& store) { return store.param; });

}  // namespace
}  // namespace pt::backend
