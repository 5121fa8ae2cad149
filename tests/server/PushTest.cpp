/*
 * Tests how a write to a tree reaches the clients that listen to its nodes. Two tests run
 * committer, push and front inside the test's own process: a write goes in through a request line,
 * the changed path is passed on to push, and the test polls the listening connection until enough
 * has come or the time is up. A listener first gets an answer for its node as it stands, or a
 * refusal, so the tests take that answer before they write. The last test listens to a server in
 * another process and writes to its database from beside it.
 */
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "backend/DocumentCache.h"
#include "backend/StandInProof.h"
#include "platform/base/Strings.h"
#include "platform/services/RemoteBackend.h"
#include "server/Committer.h"
#include "server/Front.h"
#include "server/Push.h"
#include "server/ServerProcess.h"
#include "support/ScratchDatabase.h"
#include "support/TempFolder.h"

namespace pt {
namespace {

using backend::Operation;
using backend::Status;

// Signs the proofs in SignIn and checks them in OptionsOf, so both must use this one key.
constexpr char Key[] = "a key for the listeners' test";

// Everything that the listeners hear within the time, or until `enough` says so.
std::vector<RemoteBackend::Heard> HearUntil(
    RemoteBackend::Pushes& pushes,
    const std::function<bool(const std::vector<RemoteBackend::Heard>&)>& enough, double seconds = 10) {
  std::vector<RemoteBackend::Heard> heard;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end && !enough(heard)) {
    // Take may bring several answers at once and all are kept, so the list can be longer than
    // `enough` asked for.
    for (auto& news : pushes.Take()) heard.push_back(std::move(news));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Running out of time is not reported here. The list just comes back short, and the callers'
  // checks of its size fail instead.
  return heard;
}

// The value as JSON text, so a plain string keeps its quotes: bye is compared as "bye" with them.
std::string ValueOf(const RemoteBackend::Heard& heard) { return heard.response.body["value"].Dump(); }

// A server in this process, with the rows of a test.
struct Listening {
  // Push can be attached only in the body, when the committer exists. It is given the same cache
  // that the committer has through the options.
  explicit Listening(std::span<const backend::AccessRule> rules) : options(OptionsOf(rules)) {
    push.Attach(committer, rules, server::Push::Remembered(options.cache));
  }
  // Taking stops first, then the committer, and the front finishes last. All of this happens
  // before any member is destroyed, since the members still refer to one another.
  ~Listening() {
    front.StopTaking();
    committer.Stop();
    front.Finish(5);
  }

  // The token and uid of a new session of this player.
  std::pair<std::string, std::string> SignIn(const std::string& player) {
    const Json proof =
        Json::Members{{"provider", "games"}, {"proof", backend::StandInProof::Sign(Key, player)}};
    const backend::Response answer = line.Handle({Operation::SignInWithCredential, {}, proof});
    return {answer.body["token"].AsString(), answer.body["account"]["uid"].AsString()};
  }

  // Runs while `options` is being initialised, so it may use only members declared before it: the
  // folder and push. The callback keeps `this`, so a Listening must stay where it was built.
  backend::ServiceOptions OptionsOf(std::span<const backend::AccessRule> rules) {
    backend::ServiceOptions options{.folder = folder.path(),
                                    .checkCredential = backend::StandInProof::Check(Key),
                                    .rules = rules,
                                    .onTreeChanged = [this](const std::string& path) { push.Changed(path); },
                                    .cache = std::make_shared<backend::DocumentCache>()};
    return options;
  }

  // The order of these members is the order in which they are built, and each needs those before
  // it: the options read the folder and name push, the committer takes the options, the front
  // takes committer and push, and the address needs the front's port.
  TempFolder folder;
  server::Push push;
  backend::ServiceOptions options;
  server::Committer committer{options, 1, 1, 1};
  // Its players all come from one address.
  server::Front front{committer, push, {.port = 0, .threads = 2, .newAccountsAtOnce = 1000}};
  // Port 0 lets the system choose a free port, so the address is known only once the front has
  // been built.
  const std::string address = "http://127.0.0.1:" + std::to_string(front.port());
  RemoteBackend::Requests line{address};
};

TEST(ServerPush, ListenersHearEachWriteAsItHappensWithinTheirRights) {
  static const backend::AccessRule rules[] = {
      {backend::Store::Trees, "chat/**", backend::Who::SignedIn, backend::Read | backend::Write}};
  Listening server(rules);
  auto& line = server.line;
  const std::string address = server.address;
  const std::string token = server.SignIn("ann").first;
  // A failed ASSERT leaves only this lambda, not the test, which goes on to the next wait.
  const auto write = [&](backend::Path path, std::string_view children) {
    const Json body = Json::Members{{"children", Json::Parse(children)}};
    ASSERT_EQ(line.Handle({Operation::UpdateTree, std::move(path), body, token}).status, Status::Ok);
  };

  {
    RemoteBackend::Pushes pushes(address);
    pushes.Listen(1, {"chat", "room"}, token);
    pushes.Listen(2, {"chat", "room"}, "");
    // The two first answers may come in either order, so they are told apart by listener and not
    // by place.
    auto heard = HearUntil(pushes, [](const auto& heard) { return heard.size() >= 2; });
    ASSERT_EQ(heard.size(), 2u);
    for (const auto& news : heard) {
      EXPECT_EQ(news.response.status, news.listener == 1 ? Status::Ok : Status::PermissionDenied);
    }

    // A listener hears the state of its node after a write, not each step: writes that come faster than
    // its reads are heard together. So each write here waits for what it makes heard.
    write({"chat", "room"}, R"({"a":"hi"})");
    heard = HearUntil(pushes, [](const auto& heard) { return !heard.empty(); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(ValueOf(heard[0]), R"({"a":"hi"})");
    // A write beside the node must not be heard. If it were, an answer with the old value would
    // come first and the checks below would fail.
    write({"chat", "elsewhere"}, R"({"a":"hi"})");
    // A write to the parent changes the node too, and its listener gets the value of its own node,
    // not that of the parent.
    write({"chat"}, R"({"room":{"a":"hi","b":"there"}})");
    heard = HearUntil(pushes, [](const auto& heard) { return !heard.empty(); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].listener, 1);
    EXPECT_EQ(ValueOf(heard[0]), R"({"a":"hi","b":"there"})");

    pushes.StopListening(1);
    pushes.Listen(3, {"chat", "room", "a"}, token);
    // Takes the first answer for the new listener and drops it, so that the next one heard comes
    // from the write.
    HearUntil(pushes, [](const auto& heard) { return !heard.empty(); });
    write({"chat", "room"}, R"({"a":"bye"})");
    heard = HearUntil(pushes, [](const auto& heard) { return !heard.empty(); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].listener, 3);
    EXPECT_EQ(ValueOf(heard[0]), R"("bye")");
  }
}

// A node that many listen to is read once for all, and each listener is judged on its own session.
TEST(ServerPush, ManyListenersOfANodeHearEachChangeOnceAndOnlyWithinTheirRights) {
  // In the second rule {me} matches the uid of whoever asks: player 0 may write under own/ with
  // its own uid, and player 1 is refused there.
  static const backend::AccessRule rules[] = {
      {backend::Store::Trees, "room/**", backend::Who::SignedIn, backend::Read | backend::Write},
      {backend::Store::Trees, "own/{me}/**", backend::Who::SignedIn, backend::Read | backend::Write}};
  Listening server(rules);
  constexpr int Players = 40;
  std::vector<std::pair<std::string, std::string>> players;
  for (int i = 0; i < Players; ++i) players.push_back(server.SignIn("player" + std::to_string(i)));
  // Player 0 makes all the writes. Listener numbers are one more than the player's index, so it is
  // also listener 1.
  const auto& [token, uid] = players[0];
  // The last of the players, listener 40, whose token is players[39]. The two numbers below lie
  // outside 1 to 40, so the loops over players never meet them.
  const int signingOut = Players;
  const int withoutRight = 100;
  const int signedOut = 101;

  RemoteBackend::Pushes pushes(server.address);
  for (int i = 0; i < Players; ++i) pushes.Listen(i + 1, {"room"}, players[static_cast<size_t>(i)].first);
  pushes.Listen(withoutRight, {"own", uid}, players[1].first);
  pushes.Listen(signedOut, {"room"}, "");
  std::map<int, std::vector<backend::Response>> heard;
  // True once listeners 1 to `players` have each heard at least `count` answers. Looking up a
  // listener that has heard nothing makes an empty list, which counts as 0.
  const auto each = [&](int players, size_t count) {
    for (int i = 1; i <= players; ++i)
      if (heard[i].size() < count) return false;
    return true;
  };
  const auto gather = [&](const std::function<bool()>& enough, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && !enough()) {
      for (auto& news : pushes.Take()) heard[news.listener].push_back(std::move(news.response));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  gather([&] { return each(Players, 1) && heard[withoutRight].size() == 1 && heard[signedOut].size() == 1; });
  EXPECT_EQ(heard[withoutRight].at(0).status, Status::PermissionDenied);
  EXPECT_EQ(heard[withoutRight].at(0).message, "No access to own/" + uid);
  EXPECT_EQ(heard[signedOut].at(0).status, Status::PermissionDenied);
  EXPECT_EQ(heard[signedOut].at(0).message, "No access to room");

  // Signs out only after its first answer has come, so that answer still belongs to a live
  // session.
  ASSERT_EQ(server.line.Handle({Operation::SignOut, {}, {}, players[signingOut - 1].first}).status,
            Status::Ok);
  const auto write = [&](backend::Path path, std::string_view children) {
    const Json body = Json::Members{{"children", Json::Parse(children)}};
    ASSERT_EQ(server.line.Handle({Operation::UpdateTree, std::move(path), body, token}).status, Status::Ok);
  };
  // Each change is waited for before the next is written, as quick writes could be heard as one.
  // After change 2 a listener has three answers: the first state and two changes.
  for (int change = 1; change <= 3; ++change) {
    const std::string number = std::to_string(change);
    // For change 2 this writes {"line2":"hello 2"}, which adds to the lines already there.
    write({"room"}, R"({"line)" + number + R"(":"hello )" + number + R"("})");
    // Changes the node that listener 100 was refused, which must bring it nothing more.
    write({"own", uid}, R"({"note":")" + number + R"("})");
    gather([&] { return each(Players - 1, static_cast<size_t>(change) + 1); });
  }
  // Whatever more was coming has come.
  gather([] { return false; }, 0.5);

  for (int i = 1; i < Players; ++i) {
    // The first state and three changes. The extra wait above lets a doubled answer show up here
    // as a fifth.
    ASSERT_EQ(heard[i].size(), 4u) << "listener " << i;
    for (int change = 1; change <= 3; ++change) {
      const Json value = heard[i][static_cast<size_t>(change)].body["value"];
      EXPECT_EQ(value.members().size(), static_cast<size_t>(change));
      const std::string number = std::to_string(change);
      EXPECT_EQ(value["line" + number].AsString(), "hello " + number);
    }
  }
  // The one who signed out hears that its session has ended, and nothing of the node.
  EXPECT_LE(heard[signingOut].size(), 2u);
  // Starts after the first answer, which came before the sign-out and holds the node.
  for (size_t i = 1; i < heard[signingOut].size(); ++i) {
    EXPECT_EQ(heard[signingOut][i].status, Status::Unauthenticated);
    EXPECT_EQ(heard[signingOut][i].message, "No access to room");
  }
  EXPECT_EQ(heard[withoutRight].size(), 1u);
  EXPECT_EQ(heard[signedOut].size(), 1u);
}

// Servers on one database hear one another's writes: here the test itself writes as the operator.
TEST(ServerPush, ListenersHearWritesMadeThroughAnotherServer) {
  const ScratchDatabase scratch;
  if (scratch.address().empty()) GTEST_SKIP() << "No PostgreSQL server: run ./check";
  TempFolder folder;
  ServerProcess::Prepare(folder.path());
  const ServerProcess server(folder.path(), scratch.address());
  backend::Service other({.folder = folder.path(), .database = scratch.address()});

  RemoteBackend::Pushes pushes(server.address());
  pushes.Listen(1, {"main", "config", "halloween"}, "");
  // Waits until the server has answered the listener, so that the write below comes while it is
  // listening.
  ASSERT_EQ(HearUntil(pushes, [](const auto& heard) { return !heard.empty(); }).size(), 1u);
  other.HandleForOperator(
      {Operation::UpdateTree, {"main", "config"}, Json::Parse(R"({"children":{"halloween":{"start":1}}})")});
  const auto heard = HearUntil(pushes, [](const auto& heard) { return !heard.empty(); });
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(ValueOf(heard[0]), R"({"start":1})");
}

}  // namespace
}  // namespace pt
