#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "backend/Service.h"
#include "backend/StandInProof.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/services/Device.h"
#include "platform/services/RemoteBackend.h"
#include "server/ServerProcess.h"
#include "support/LogWatch.h"
#include "support/ScratchDatabase.h"
#include "support/TempFolder.h"

namespace pt {
namespace {

using backend::Operation;
using backend::Response;
using backend::Status;

// What a signed-in player needs for a call. One left empty stands for somebody who has not signed
// in.
struct Player {
  std::string uid;
  std::string token;
};

// Sends one operation with the player's token. Empty parts of the path are skipped, so "" gives a
// path without parts, as for GetTime.
Response Call(RemoteBackend::Requests& line, const Player& player, Operation operation, std::string_view path,
              std::string_view body = "{}") {
  return line.Handle(
      {operation, Strings::Split(path, '/', Strings::SplitMode::SkipEmpty), Json::Parse(body), player.token});
}

// Signs the account name with the key that Prepare puts into the settings by default, so it works
// only against a server with that key. It checks with EXPECT because an ASSERT cannot be used in a
// function that returns a value.
Player SignIn(RemoteBackend::Requests& line, std::string_view account) {
  const Json credential = Json::Members{{"provider", "games"},
                                        {"proof", backend::StandInProof::Sign(ServerProcess::Key, account)}};
  const Response answer = line.Handle({Operation::SignInWithCredential, {}, credential});
  EXPECT_EQ(answer.status, Status::Ok) << answer.message;
  return {answer.body["account"]["uid"].AsString(), answer.body["token"].AsString()};
}

// What a client that keeps to no protocol might send: the HTTP status and the body of the answer.
std::pair<int, std::string> SendRaw(const std::string& address, const std::string& text) {
  const int port = std::stoi(address.substr(address.rfind(':') + 1));
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  if (connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) return {0, ""};
  // One write may take only part of the text, so the loop goes on from what was sent. If a write
  // fails, the sending ends but the answer is still read.
  for (size_t sent = 0; sent < text.size();) {
    const ssize_t count = write(socket, text.data() + sent, text.size() - sent);
    if (count <= 0) break;
    sent += static_cast<size_t>(count);
  }
  std::string answer;
  char buffer[4096];
  // Reads until the server closes the connection, which is why the requests sent here ask for
  // Connection: close. Without it the loop could wait for more after the answer was complete.
  for (ssize_t count; (count = read(socket, buffer, sizeof buffer)) > 0;)
    answer.append(buffer, static_cast<size_t>(count));
  close(socket);
  // "HTTP/1.1 400" is 12 characters long, with the status at positions 9 to 11. Anything shorter
  // holds no status and gives 0, as a failed connection does.
  if (answer.size() < 12) return {0, answer};
  return {std::stoi(answer.substr(9, 3)), answer.substr(answer.find("\r\n\r\n") + 4)};
}

// `claimed` puts another length into the header than the body has; 0 means the true one.
std::string Post(const std::string& body, size_t claimed = 0) {
  return Format("POST /v1/request HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: {0}\r\n\r\n{1}",
                claimed ? claimed : body.size(), body);
}

// Exit status 1 stands for settings that the server will not start with, here a missing and a too
// short key, and 2 for arguments it does not take.
TEST(BackendServer, StartsOnlyWithAKeyFromItsSettings) {
  TempFolder folder;
  const auto [missing, said] = ServerProcess::RunToEnd({"--folder", folder.path().string()});
  EXPECT_EQ(missing, 1);
  EXPECT_TRUE(Strings::Contains(said, "game_service_key")) << said;
  ServerProcess::Prepare(folder.path(), R"({"game_service_key":"short"})");
  EXPECT_EQ(ServerProcess::RunToEnd({"--folder", folder.path().string()}).first, 1);
  EXPECT_EQ(ServerProcess::RunToEnd({"--folder", folder.path().string(), "--port", "1"}).first, 2);
}

// A second server on a port that one already serves would share out its connections with it, each answered
// from its own key and database: a game would then be refused at random.
TEST(BackendServer, DoesNotStartOnAPortThatAnotherServerListensOn) {
  // Each server gets a folder of its own, and so its own key and store.
  TempFolder folder;
  ServerProcess::Prepare(folder.path() / "first");
  const ServerProcess first(folder.path() / "first");
  const std::string port = first.address().substr(first.address().rfind(':') + 1);
  ServerProcess::Prepare(folder.path() / "second", R"({"game_service_key":"the other server's own key"})");
  // The constructor throws when the first line that it reads is not the one that names the
  // address, as when the server ends at once.
  EXPECT_THROW(ServerProcess(folder.path() / "second", {}, port), std::runtime_error);
  // Nor can a program that asks to share the port join it afterwards, as one starting in the same instant
  // would.
  const int joiner = ::socket(AF_INET, SOCK_STREAM, 0);
  // On Linux, sockets share a port through SO_REUSEPORT only if every one of them has set it. So
  // the bind below fails as long as the listening server has not.
  const int yes = 1;
  ::setsockopt(joiner, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  ::setsockopt(joiner, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
  sockaddr_in at{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(std::stoi(port)))};
  inet_pton(AF_INET, "127.0.0.1", &at.sin_addr);
  EXPECT_NE(::bind(joiner, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ::close(joiner);
  // Each round is a new connection. One that reached a server with the other key would be refused,
  // because the proof is signed with the first server's key.
  for (int i = 0; i < 12; ++i) {
    RemoteBackend::Requests line(first.address());
    EXPECT_FALSE(SignIn(line, "ann").uid.empty());
  }
}

// Operators are named by uid, and a uid exists only after a sign-in. So a first server without
// operators makes the two accounts, and the later ones start on the same folder with ann's uid in
// their settings.
TEST(BackendServer, OnlyTheOperatorsOfADevelopmentServerActAsOtherPlayers) {
  TempFolder folder;
  ServerProcess::Prepare(folder.path());
  Player ann;
  Player bob;
  {
    // Killed at the end of this block, before the next server starts on the folder.
    const ServerProcess first(folder.path());
    RemoteBackend::Requests line(first.address());
    ann = SignIn(line, "ann");
    bob = SignIn(line, "bob");
  }
  const std::string key = Format(R"("game_service_key":"{0}")", ServerProcess::Key);
  // Doubled braces stand for single ones in Format, so this gives an object with the key and a
  // list holding ann's uid. Without "development" such a list must keep the server from starting.
  ServerProcess::Prepare(folder.path(), Format(R"({{{0},"operators":["{1}"]}})", key, ann.uid));
  const auto [refused, said] = ServerProcess::RunToEnd({"--folder", folder.path().string()});
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(Strings::Contains(said, "development")) << said;

  ServerProcess::Prepare(folder.path(),
                         Format(R"({{{0},"development":true,"operators":["{1}"]}})", key, ann.uid));
  const ServerProcess server(folder.path());
  RemoteBackend::Requests line(server.address());
  // Writes into the follow document of `of` with the token of `as`. `operating` asks for the
  // rights of an operator, which being on the list does not give by itself.
  const auto follow = [&](const Player& as, const Player& of, bool operating) {
    const Json fields = Json::Members{{"cleo", R"({"uid":"cleo"})"}};
    return line
        .Handle({Operation::MergeDocument,
                 {"follow", of.uid},
                 Json::Members{{"fields", fields}},
                 as.token,
                 operating})
        .status;
  };
  // Three refusals: bob is not an operator, nobody is signed in, and ann is an operator but does
  // not ask to act as one. The read after them shows that the first two left nothing in ann's
  // document.
  EXPECT_EQ(follow(bob, ann, true), Status::PermissionDenied);
  EXPECT_EQ(follow({}, ann, true), Status::PermissionDenied);
  EXPECT_EQ(follow(ann, bob, false), Status::PermissionDenied);
  EXPECT_TRUE(Call(line, bob, Operation::GetDocument, "follow/" + ann.uid).body["fields"].members().empty());
  EXPECT_EQ(follow(ann, bob, true), Status::Ok);
  EXPECT_EQ(Call(line, bob, Operation::GetDocument, "follow/" + bob.uid).body["fields"]["cleo"].AsString(),
            R"({"uid":"cleo"})");
}

TEST(BackendServer, AGameCountsAServerThatIsGoneAsNoNetworkUntilItIsBack) {
  TempFolder folder;
  ServerProcess::Prepare(folder.path());
  // Held by pointer so that the test can kill this server and later put another in its place.
  auto server = std::make_unique<ServerProcess>(folder.path());
  // Kept for the second server: the request line goes on using the address it was made with.
  const std::string port = server->port();
  RemoteBackend::Requests line(server->address());
  const Player ann = SignIn(line, "ann");
  server->Kill();
  // The failed call itself is what marks the network as gone, for the backend and for the device.
  EXPECT_EQ(Call(line, ann, Operation::GetTime, "").status, Status::Unavailable);
  EXPECT_FALSE(RemoteBackend::IsReachable());
  EXPECT_FALSE(Device::IsNetworkReachable());

  server = std::make_unique<ServerProcess>(folder.path(), "", port);
  // Ann's old token still counts, so her session outlived the killed process. The answer also
  // marks the network as reachable again.
  EXPECT_EQ(Call(line, ann, Operation::GetDocument, "users/" + ann.uid).status, Status::Ok);
  EXPECT_TRUE(Device::IsNetworkReachable());
}

// The same tests on both stores: an SQLite file, and a PostgreSQL server.
class BackendServerOn : public testing::TestWithParam<std::string> {
 protected:
  // On SQLite an empty address is expected. On PostgreSQL it means that there is no server to test
  // against, and the test is skipped.
  void SetUp() override {
    if (GetParam() == "PostgreSQL" && scratch.address().empty())
      GTEST_SKIP() << "No PostgreSQL server: run ./check";
    ServerProcess::Prepare(folder.path());
  }

  // The folder and database that Start gives the server, so a service opened with these works on
  // the same data.
  backend::ServiceOptions Store() const { return {.folder = folder.path(), .database = scratch.address()}; }

  std::unique_ptr<ServerProcess> Start() {
    return std::make_unique<ServerProcess>(folder.path(), scratch.address());
  }

  TempFolder folder;
  // A database is asked for only in the PostgreSQL run. The parameter is already set when the
  // members of a test are built.
  ScratchDatabase scratch{GetParam() == "PostgreSQL"};
};

TEST_P(BackendServerOn, ChecksWhoAsksAndWhatTheyAskFor) {
  const auto server = Start();
  RemoteBackend::Requests line(server->address());
  const Player ann = SignIn(line, "ann");
  const Player bob = SignIn(line, "bob");
  EXPECT_EQ(SignIn(line, "ann").uid, ann.uid);
  EXPECT_NE(ann.uid, bob.uid);
  const std::string annsDocument = "users/" + ann.uid;

  const char* save = R"({"fields":{"save_data":"mine"}})";
  EXPECT_EQ(Call(line, ann, Operation::MergeDocument, annsDocument, save).status, Status::Ok);
  // Others may read the document, though the first case below shows that they may not write it.
  EXPECT_EQ(Call(line, bob, Operation::GetDocument, annsDocument).body["fields"]["save_data"].AsString(),
            "mine");
  // In order: another player's token, a uid used as a token, a token of the right length but wrong
  // content, a proof that is not signed, and one signed with another key. A known player without
  // the right is denied, while one who cannot be identified is unauthenticated.
  const struct {
    Player player;
    Operation operation;
    std::string body;
    Status expected;
  } refused[] = {
      {bob, Operation::MergeDocument, save, Status::PermissionDenied},
      {{ann.uid, ann.uid}, Operation::MergeDocument, save, Status::Unauthenticated},
      {{ann.uid, std::string(ann.token.size(), '0')}, Operation::GetDocument, "{}", Status::Unauthenticated},
      {{}, Operation::SignInWithCredential, R"({"provider":"games","proof":"ann"})", Status::Unauthenticated},
      {{},
       Operation::SignInWithCredential,
       Format(R"({{"provider":"games","proof":"{0}"}})", backend::StandInProof::Sign("not the key", "ann")),
       Status::Unauthenticated},
  };
  for (const auto& attempt : refused) {
    EXPECT_EQ(Call(line, attempt.player, attempt.operation, annsDocument, attempt.body).status,
              attempt.expected)
        << attempt.body;
  }

  EXPECT_EQ(SendRaw(server->address(), Post("{not json")).first, 400);
  EXPECT_EQ(SendRaw(server->address(), Post(R"({"operation":"Explode"})")).first, 400);
  // Claims 64 MiB, 64 times 1048576 bytes, and sends none of it. The refusal must come from the
  // header alone, as the server would otherwise wait for the body.
  EXPECT_EQ(SendRaw(server->address(), Post("", size_t{64} << 20)).first, 413);
  EXPECT_EQ(
      SendRaw(server->address(), "GET /v1/request HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").first,
      404);

  // One player who floods the server is held back; the others are served as before.
  int held = 0;
  // Counts the calls that were refused, each comparison adding 1 or 0. Ann then asks over the same
  // line and from the same address, so the limit has to go by player.
  for (int i = 0; i < 400; ++i) held += Call(line, bob, Operation::GetTime, "").status == Status::Unavailable;
  EXPECT_GT(held, 0);
  EXPECT_EQ(Call(line, ann, Operation::GetDocument, annsDocument).status, Status::Ok);
}

// A server remembers the documents and sessions that it used last, so that a write need not read them
// again; what another process changes meanwhile must still count: a write of the same document, and the end
// of the player's sessions.
TEST_P(BackendServerOn, HeedsWhatAnotherProcessChangedMeanwhile) {
  const auto server = Start();
  RemoteBackend::Requests line(server->address());
  const Player ann = SignIn(line, "ann");
  const std::string document = "users/" + ann.uid;
  const auto save = [&](const char* text) {
    return Call(line, ann, Operation::MergeDocument, document,
                Format(R"({{"fields":{{"save_data":"{0}"}}}})", text))
        .status;
  };
  // A code drawn from the counter, as the game draws it.
  ASSERT_EQ(Call(line, ann, Operation::UpdateDocument, "id/sns_id", R"({"fields":{"idseed":1}})").status,
            Status::Ok);
  ASSERT_EQ(Call(line, ann, Operation::MergeDocument, "uid_to_sns_id/" + ann.uid,
                 R"({"fields":{"sns_id":"0000-0000-0002-0001"}})")
                .status,
            Status::Ok);
  // Two saves before the other process writes, so that the server has used both the session and
  // the document by then.
  for (const char* text : {"one", "two"}) ASSERT_EQ(save(text), Status::Ok);

  // A service inside the test's process, on the same store as the server and without its
  // knowledge.
  backend::Service beside(Store());
  ASSERT_EQ(beside
                .HandleForOperator({Operation::MergeDocument,
                                    {"users", ann.uid},
                                    Json::Parse(R"({"fields":{"gift_data":"from beside"}})")})
                .status,
            Status::Ok);
  // A server that merged into its remembered copy would write the document back without gift_data,
  // so both fields are checked.
  EXPECT_EQ(save("three"), Status::Ok);
  const Json fields = Call(line, ann, Operation::GetDocument, document).body["fields"];
  EXPECT_EQ(fields["save_data"].AsString(), "three");
  EXPECT_EQ(fields["gift_data"].AsString(), "from beside");

  beside.CloseSessionsOf(ann.uid);
  // The server accepted this token a moment ago and must not go by that memory, neither for a
  // write nor for a read.
  EXPECT_EQ(save("four"), Status::Unauthenticated);
  EXPECT_EQ(Call(line, ann, Operation::GetDocument, document).status, Status::Unauthenticated);
}

// Players write at once from several threads, each to an audit log of its own, which only grows; what the
// server acknowledged is noted, a player to a list.
struct Writers {
  // Eight players with 63 writes each make at most 504 writes; the tests stop the server well
  // before that.
  static constexpr int Players = 8;
  static constexpr int WritesEach = 63;

  explicit Writers(const std::string& address) {
    RemoteBackend::Requests line(address);
    // All players are signed in and the lists have their full length before the first thread
    // starts. After that each thread touches only its own list, so no lock is needed, and only
    // `count` is shared.
    for (int i = 0; i < Players; ++i) players.push_back(SignIn(line, "writer" + std::to_string(i)));
    acknowledged.resize(Players);
    for (int i = 0; i < Players; ++i) {
      // The address is copied into the thread, as the caller's string may be gone before the
      // thread ends. Each thread also has a request line of its own.
      threads.emplace_back([this, address, i] {
        RemoteBackend::Requests own(address);
        for (int n = 0; n < WritesEach; ++n) {
          // For n = 5 this is {"children":{"e5":{"p0":5}}}: each write adds a new entry and
          // replaces none.
          const std::string body = Format(R"({{"children":{{"e{0}":{{"p0":{0}}}}}}})", n);
          // The first answer that is not Ok ends the thread, which is how the writers stop once
          // the server is gone. A write whose answer was lost is not noted, even if the server
          // kept it.
          if (Call(own, players[i], Operation::UpdateTree, LogOf(players[i]), body).status != Status::Ok)
            return;
          acknowledged[i].push_back("e" + std::to_string(n));
          ++count;
        }
      });
    }
  }

  // The path ends in the month and the player's uid, so no two writers share a node.
  static std::string LogOf(const Player& player) {
    return "log/log/" + Clock::TrueUtcNow().ToString("yyyy-MM") + "/" + player.uid;
  }

  // Must be called before the lists are read and before the Writers are destroyed: destroying a
  // thread that was not joined ends the program.
  void Join() {
    for (std::thread& thread : threads) thread.join();
  }

  // Reads the logs as the operator, beside the server.
  void ExpectKept(const backend::ServiceOptions& store) {
    backend::Service operatorsView(store);
    for (int i = 0; i < Players; ++i) {
      const Json log =
          operatorsView
              .HandleForOperator({Operation::ReadTree,
                                  Strings::Split(LogOf(players[i]), '/', Strings::SplitMode::SkipEmpty)})
              .body["value"];
      // Looks only for the acknowledged entries. The log may hold one more, written just before
      // its answer was lost.
      for (const std::string& entry : acknowledged[i]) EXPECT_TRUE(log.Find(entry)) << entry << " was lost";
    }
  }

  std::vector<Player> players;
  std::vector<std::vector<std::string>> acknowledged;
  std::vector<std::thread> threads;
  std::atomic<int> count = 0;
};

// Gives up after 60 seconds without failing, so that a stuck server does not hang the test; the
// checks that follow must tell.
void WaitFor(const std::atomic<int>& count, int wanted) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (count < wanted && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_P(BackendServerOn, KeepsEveryAcknowledgedWriteWhenKilled) {
  auto server = Start();
  Writers writers(server->address());
  WaitFor(writers.count, 250);
  // SIGKILL gives the server no chance to write anything out, so what it acknowledged must already
  // be in the store.
  server->Kill();
  writers.Join();
  // Fewer than 504 shows that the kill came while the players were still writing; otherwise the
  // test would prove nothing.
  EXPECT_LT(writers.count, Writers::Players * Writers::WritesEach);
  // Started once more before the logs are read, which also shows that it can open the store as the
  // kill left it.
  server = Start();
  writers.ExpectKept(Store());
}

TEST_P(BackendServerOn, AnswersWhatItTookBeforeEndingOnTerm) {
  auto server = Start();
  Writers writers(server->address());
  WaitFor(writers.count, 100);
  // 0 means that the server ended by itself. Had the signal simply killed it, Terminate would give
  // minus the number of the signal, -15.
  EXPECT_EQ(server->Terminate(), 0);
  writers.Join();
  writers.ExpectKept(Store());
}

// The parameter is also the end of each test's name, where GoogleTest allows only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, BackendServerOn, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& store) { return store.param; });

}  // namespace
}  // namespace pt
