// The server under attack: each test is a small client that keeps to the protocol but not to the game's
// rules, against a real server process, while the test checks what another player still gets.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <limits>
#include <thread>

#include "backend/Limits.h"
#include "backend/Service.h"
#include "backend/StandInProof.h"
#include "platform/base/Clock.h"
#include "platform/base/Crypto.h"
#include "platform/base/Format.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/services/RemoteBackend.h"
#include "server/ServerProcess.h"
#include "support/ScratchDatabase.h"
#include "support/TempFolder.h"

namespace pt {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using backend::Operation;
using backend::Response;
using backend::Status;
using Seconds = std::chrono::duration<double>;

struct Player {
  std::string uid;
  std::string token;
  std::string code;
};

int PortOf(const std::string& address) { return std::stoi(address.substr(address.rfind(':') + 1)); }

// A socket connected to the server from a loopback address of the caller's choosing, as from another
// machine; -1 when it could not connect.
int ConnectFrom(const std::string& address, const std::string& from) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in own{.sin_family = AF_INET};
  inet_pton(AF_INET, from.c_str(), &own.sin_addr);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(PortOf(address)))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  if (bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
      connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

// Whether the server closed the connection within the time.
bool ClosedByServer(int socket, int milliseconds) {
  pollfd ready{socket, POLLIN, 0};
  if (poll(&ready, 1, milliseconds) <= 0) return false;
  char byte = 0;
  return read(socket, &byte, 1) <= 0;
}

// One keep-alive connection that sends requests as fast as the answers come, from 127.0.0.1 or another
// loopback address, as from another machine.
class Client {
 public:
  explicit Client(const std::string& address, const std::string& from = "127.0.0.1") : stream(context) {
    const int socket = ConnectFrom(address, from);
    if (socket < 0) throw std::runtime_error("Cannot connect from " + from);
    stream.socket().assign(tcp::v4(), socket);
  }

  // The HTTP status of the answer.
  int Send(const Json& call, const std::string& token = "") { return Exchange(call.Dump(), token).first; }

  // Any text as a request: the answer's HTTP status and body, or 0 when none came.
  std::pair<int, std::string> Exchange(const std::string& text, const std::string& token = "") {
    http::request<http::string_body> request{http::verb::post, "/v1/request", 11};
    request.set(http::field::host, "127.0.0.1");
    if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
    request.body() = text;
    request.prepare_payload();
    beast::error_code error;
    http::write(stream, request, error);
    http::response<http::string_body> response;
    if (!error) http::read(stream, buffer, response, error);
    if (error) return {0, error.message()};
    return {response.result_int(), response.body()};
  }

  // The answer as the service gave it.
  Response Answer(const Json& call, const std::string& token = "") {
    const auto [status, body] = Exchange(call.Dump(), token);
    if (status == 0) return {Status::Cancelled, body};
    const Json answer = Json::Parse(body);
    return {FromJson<Status>(answer["status"]), answer["message"].AsString(), answer["body"]};
  }

 private:
  asio::io_context context;
  beast::tcp_stream stream;
  beast::flat_buffer buffer;
};

Json Call(Operation operation, const backend::Path& path = {}, Json body = Json::EmptyObject()) {
  return Json::Members{{"operation", EnumName(operation)},
                       {"path", Json::Array(path.begin(), path.end())},
                       {"body", std::move(body)}};
}

Json Fields(Json::Members fields) { return Json::Members{{"fields", std::move(fields)}}; }

// A push connection whose every message is a listen, sent without waiting for anything; what comes back is
// read and thrown away on a thread of its own, so that the server never waits for this end.
class ListenFlood {
 public:
  explicit ListenFlood(const std::string& address) : socket(ConnectFrom(address, "127.0.0.1")) {
    const std::string upgrade =
        "GET /v1/listen HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    Write(upgrade);
    reader = std::thread([this] {
      char buffer[65536];
      while (read(socket, buffer, sizeof buffer) > 0) {
      }
      cut = true;
    });
  }
  ~ListenFlood() {
    shutdown(socket, SHUT_RDWR);
    reader.join();
    close(socket);
  }

  // Sends listen messages on a node that needs no sign-in, the same few ids again and again.
  void Flood(Seconds seconds) {
    const auto end = std::chrono::steady_clock::now() + seconds;
    for (int i = 0; std::chrono::steady_clock::now() < end && !cut; ++i) {
      if (!Write(FrameOf(i))) break;
    }
  }

  // So many listen messages, sent at once.
  void Flood(int messages) {
    std::string all;
    for (int i = 0; i < messages; ++i) all += FrameOf(i);
    Write(all);
  }

  std::atomic<bool> cut = false;

 private:
  static std::string FrameOf(int i) {
    const std::string message = Format(R"({{"listen":{0},"path":["main","config"],"token":""}})", i % 50);
    // A text frame from a client, masked with a key of zeros, which leaves the text as it is.
    return std::string{'\x81', static_cast<char>(0x80 | message.size()), 0, 0, 0, 0} + message;
  }

  bool Write(const std::string& bytes) {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  int socket;
  std::thread reader;
};

class Attack : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "PostgreSQL" && scratch.address().empty())
      GTEST_SKIP() << "No PostgreSQL server: run ./check";
    ServerProcess::Prepare(folder.path());
  }

  std::unique_ptr<ServerProcess> Start(ServerProcess::Limits limits = {}) {
    auto started = std::make_unique<ServerProcess>(folder.path(), scratch.address(), "0", std::move(limits));
    line = std::make_unique<RemoteBackend::Requests>(started->address());
    return started;
  }

  // Beside the server, on its store, as those who run it would.
  backend::Service& Operator() {
    if (!operating)
      operating = std::make_unique<backend::Service>(
          backend::ServiceOptions{.folder = folder.path(), .database = scratch.address(), .prepare = false});
    return *operating;
  }
  Response Operate(Operation operation, std::string_view path, Json body = Json::EmptyObject()) {
    return Operator().HandleForOperator(
        {operation, Strings::Split(path, '/', Strings::SplitMode::SkipEmpty), std::move(body)});
  }

  Response Ask(const Player& player, Operation operation, std::string_view path,
               Json body = Json::EmptyObject()) {
    return line->Handle(
        {operation, Strings::Split(path, '/', Strings::SplitMode::SkipEmpty), std::move(body), player.token});
  }

  Player SignIn(std::string_view account, RemoteBackend::Requests* through = nullptr) {
    const Json credential = Json::Members{
        {"provider", "games"}, {"proof", backend::StandInProof::Sign(ServerProcess::Key, account)}};
    const Response answer =
        (through ? *through : *line).Handle({Operation::SignInWithCredential, {}, credential});
    EXPECT_EQ(answer.status, Status::Ok) << answer.message;
    return {answer.body["account"]["uid"].AsString(), answer.body["token"].AsString(), ""};
  }

  // A player with the friend code that the counter's value `number` makes, filed as the game files it.
  Player WithCode(std::string_view account, int number) {
    Player player = SignIn(account);
    player.code = Format("0000-{0:0000}-0042-{1:0000}", number / 10000, number % 10000);
    EXPECT_EQ(
        Ask(player, Operation::SetDocument, "uid_to_sns_id/" + player.uid, Fields({{"sns_id", player.code}}))
            .status,
        Status::Ok);
    return player;
  }

  void SetCounter(int64_t value) {
    ASSERT_EQ(Operate(Operation::SetDocument, "id/sns_id", Fields({{"idseed", value}})).status, Status::Ok);
  }

  TempFolder folder;
  ScratchDatabase scratch{GetParam() == "PostgreSQL"};
  std::unique_ptr<RemoteBackend::Requests> line;
  std::unique_ptr<backend::Service> operating;
};

// Requests with a made-up token are the address's, and an account's sessions share one allowance. A refusal
// comes after a pause, so each client stops at its first few.
TEST_P(Attack, RateLimitsAreKeptByAccountOrAddressNotByToken) {
  if (GetParam() == "PostgreSQL") GTEST_SKIP() << "The store plays no part in it";
  const auto server = Start();
  std::atomic<int> through = 0;
  std::atomic<int> refused = 0;
  std::vector<std::thread> floods;
  for (int t = 0; t < 4; ++t) {
    floods.emplace_back([&] {
      Client client(server->address());
      for (int i = 0, mine = 0; i < 6000 && mine < 5; ++i) {
        const int status = client.Send(Call(Operation::GetTime), Crypto::ToHex(Crypto::SecureRandom(16)));
        status == 200 ? ++through : (++refused, ++mine);
      }
    });
  }
  for (auto& flood : floods) flood.join();
  // An address may send 8,000 at once and 2,000 a second after.
  EXPECT_GE(refused, 5) << through << " went through";
  EXPECT_LT(through, 20000);

  std::vector<Player> sessions;
  for (int i = 0; i < 4; ++i) sessions.push_back(SignIn("ann"));
  ASSERT_EQ(sessions[0].uid, sessions[3].uid);
  int answered = 0;
  for (const Player& session : sessions) {
    Client client(server->address());
    for (int i = 0; i < 150; ++i) {
      if (client.Send(Call(Operation::GetTime), session.token) != 200) break;
      ++answered;
    }
  }
  // One account may send 200 at once and 50 a second after, whichever session it uses.
  EXPECT_LT(answered, 400);
  EXPECT_GE(answered, 200);
}

// Those who run the server may give each player another allowance.
TEST_P(Attack, TheSettingsSetOnePlayersAllowanceOfRequests) {
  if (GetParam() == "PostgreSQL") GTEST_SKIP() << "The store plays no part in it";
  ServerProcess::Prepare(folder.path(),
                         ServerProcess::Settings(R"("requests_per_second":1,"requests_at_once":20)"));
  const auto server = Start();
  const Player ann = SignIn("ann");
  Client client(server->address());
  int answered = 0;
  while (answered < 100 && client.Send(Call(Operation::GetTime), ann.token) == 200) ++answered;
  EXPECT_GE(answered, 20);
  EXPECT_LE(answered, 22);
}

// A caller who sends on after being refused gets a refusal at a time, each after a pause, and costs the
// server little meanwhile.
TEST_P(Attack, ACallerPastTheLimitIsRefusedSlowlyAndCheaply) {
  if (GetParam() == "PostgreSQL") GTEST_SKIP() << "The store plays no part in it";
  const auto server = Start();
  const Player ann = SignIn("ann");
  Client spend(server->address());
  while (spend.Send(Call(Operation::GetTime), ann.token) == 200) {
  }
  const double before = server->ProcessorSeconds();
  std::atomic<int> refused = 0;
  std::vector<std::thread> floods;
  for (int t = 0; t < 8; ++t) {
    floods.emplace_back([&] {
      Client client(server->address());
      const auto end = std::chrono::steady_clock::now() + Seconds(1);
      while (std::chrono::steady_clock::now() < end)
        refused += client.Send(Call(Operation::GetTime), ann.token) != 200;
    });
  }
  for (auto& flood : floods) flood.join();
  // 50 a second come back to the account; the rest are refused, each a quarter of a second late.
  EXPECT_LE(refused, 8 * 5);
  EXPECT_GE(refused, 8);
  EXPECT_LT(server->ProcessorSeconds() - before, 0.3);
}

// A write larger than the writer's whole allowance still goes through, and its writer then waits; a refused
// write costs nothing.
TEST_P(Attack, WhatOneCallerWritesIsMeteredOnceKept) {
  if (GetParam() == "PostgreSQL") GTEST_SKIP() << "The store plays no part in it";
  const auto server = Start();
  const Player ann = SignIn("ann");
  const std::string save = "users/" + ann.uid;
  const Json tooLarge = Fields({{"save_data", std::string(backend::MaxDocumentBytes, 'x')}});
  EXPECT_EQ(Ask(ann, Operation::SetDocument, save, tooLarge).status, Status::TooLarge);
  const Json large = Fields({{"save_data", std::string(1'500'000, 'x')}});
  EXPECT_EQ(Ask(ann, Operation::SetDocument, save, large).status, Status::Ok);
  EXPECT_EQ(Ask(ann, Operation::SetDocument, save, Fields({{"save_data", "{}"}})).status,
            Status::Unavailable);
}

// A token that was signed out, or whose account's sessions were all ended, can do nothing more, nor does it
// keep the account's allowance: it counts against its address, as a made-up one does.
TEST_P(Attack, AnEndedSessionCanDoNothingMore) {
  const auto server = Start();
  const Player old = SignIn("ann");
  const Player now = SignIn("ann");
  ASSERT_EQ(old.uid, now.uid);
  const std::string save = "users/" + old.uid;
  const std::string channel = "chat/English/1";
  // Twice, so that the server remembers the document and the session, and a third write could go the
  // quick way that trusts what it remembers.
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(Ask(old, Operation::SetDocument, save, Fields({{"save_data", "{}"}})).status, Status::Ok);
  RemoteBackend::Pushes pushes(server->address());
  pushes.Listen(1, Strings::Split(channel, '/'), old.token);
  const auto hear = [&](size_t count) {
    std::vector<RemoteBackend::Heard> heard;
    const auto end = std::chrono::steady_clock::now() + Seconds(10);
    while (heard.size() < count && std::chrono::steady_clock::now() < end) {
      for (auto& news : pushes.Take()) heard.push_back(std::move(news));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return heard;
  };
  ASSERT_EQ(hear(1).at(0).response.status, Status::Ok);
  // Far more requests than an account may send at once, all answered while the account's allowance is whole.
  const auto refusedOf = [&](const std::string& token, int count, const ServerProcess& through) {
    Client client(through.address());
    int refused = 0;
    for (int i = 0; i < count; ++i) refused += client.Send(Call(Operation::GetTime), token) != 200;
    return refused;
  };
  // Another server on the database knows the session too, and hears of its end.
  std::unique_ptr<ServerProcess> other;
  if (GetParam() == "PostgreSQL") {
    other = std::make_unique<ServerProcess>(folder.path(), scratch.address());
    ASSERT_EQ(refusedOf(old.token, 1, *other), 0);
  }

  ASSERT_EQ(Ask(old, Operation::SignOut, "").status, Status::Ok);
  EXPECT_EQ(Ask(old, Operation::GetDocument, save).status, Status::Unauthenticated);
  EXPECT_EQ(Ask(old, Operation::SetDocument, save, Fields({{"save_data", "{\"a\":1}"}})).status,
            Status::Unauthenticated);
  EXPECT_EQ(Operate(Operation::GetDocument, save).body["fields"]["save_data"].AsString(), "{}");
  const Json line = Json::Members{{"children", Json::Members{{"x", "hi"}}}};
  EXPECT_NE(Ask(old, Operation::UpdateTree, channel, line).status, Status::Ok);
  // The listener that it held hears the node again when it changes, and is refused; so is a new one. (A
  // server on a file hears only its own writes, and the test writes beside it.)
  if (GetParam() == "PostgreSQL") {
    ASSERT_EQ(Operate(Operation::UpdateTree, channel, line).status, Status::Ok);
    const auto heard = hear(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].response.status, Status::Unauthenticated);
  }
  pushes.Listen(2, Strings::Split(channel, '/'), old.token);
  const auto refused = hear(1);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].listener, 2);
  EXPECT_EQ(refused[0].response.status, Status::Unauthenticated);

  EXPECT_EQ(refusedOf(old.token, 500, *server), 0);
  EXPECT_EQ(refusedOf(now.token, 150, *server), 0);
  if (other) EXPECT_EQ(refusedOf(old.token, 500, *other), 0);

  // Every session of the account ended by those who run the server, from a process of its own.
  const auto [code, said] = ServerProcess::RunToEnd(
      GetParam() == "PostgreSQL"
          ? std::vector<std::string>{"--folder", folder.path().string(), "--database", scratch.address(),
                                     "--revoke-sessions", now.uid}
          : std::vector<std::string>{"--folder", folder.path().string(), "--revoke-sessions", now.uid});
  ASSERT_EQ(code, 0) << said;
  EXPECT_EQ(Ask(now, Operation::GetDocument, save).status, Status::Unauthenticated);
  // A server on a file hears of it within a second.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(refusedOf(now.token, 500, *server), 0);
}

// However many listen messages arrive, the player's own reads are answered at once.
TEST_P(Attack, ListenMessagesAreMeteredAndWaitApartFromPlayersReads) {
  const auto server = Start();
  const Player ann = SignIn("ann");
  ASSERT_EQ(Ask(ann, Operation::SetDocument, "users/" + ann.uid, Fields({{"save_data", "{}"}})).status,
            Status::Ok);
  ListenFlood flood(server->address());
  std::thread attack([&] { flood.Flood(Seconds(3)); });
  std::vector<double> waits;
  const auto end = std::chrono::steady_clock::now() + Seconds(2);
  while (std::chrono::steady_clock::now() < end) {
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(Ask(ann, Operation::GetDocument, "users/" + ann.uid).status, Status::Ok);
    waits.push_back(Seconds(std::chrono::steady_clock::now() - asked).count());
    // As often as a game reads, well within a player's allowance.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  attack.join();
  EXPECT_TRUE(flood.cut) << "a connection that keeps listening past its allowance is cut off";
  EXPECT_GE(waits.size(), 20u);
  EXPECT_LT(std::ranges::max(waits), 0.5);
}

// A visitor's query reads only the batches that it gives; a diary holds so many batches, of so much.
TEST_P(Attack, ADiaryIsReadOnlyAsFarAsAskedAndHoldsNoMoreThanItsCap) {
  const auto server = Start();
  SetCounter(10);
  const Player ann = WithCode("ann", 1);
  const Player bob = SignIn("bob");
  const std::string diary = "catChat/" + ann.uid + "/mimi";
  const auto batch = [](int64_t time) {
    return Fields({{"chatHistory", R"({"chatList":[]})"}, {"chatTime", time}});
  };
  // Old batches that nobody can read, as a query that read them all would fail on them; then twelve new.
  Operator().database().Transaction([&] {
    for (int i = 1; i <= 500; ++i)
      Operator().database().Run(
          "INSERT INTO documents (collection, id, version, fields, chat_time) VALUES (?, ?, 1, 'not json', "
          "?)",
          {diary, std::to_string(i), int64_t{i}});
  });
  for (int64_t time = 1001; time <= 1012; ++time)
    ASSERT_EQ(Ask(ann, Operation::SetDocument, Format("{0}/{1}", diary, time), batch(time)).status,
              Status::Ok);
  // Whatever time the query names, the least one too.
  for (const int64_t after : {int64_t{0}, std::numeric_limits<int64_t>::min()}) {
    const Json query = Json::Members{{"field", "chatTime"},
                                     {"comparison", "Greater"},
                                     {"value", after},
                                     {"descending", true},
                                     {"limit", 10}};
    const Response newest = Ask(bob, Operation::QueryDocuments, diary, query);
    ASSERT_EQ(newest.status, Status::Ok) << newest.message;
    const Json::Array& found = newest.body["documents"].items();
    ASSERT_EQ(found.size(), 10u);
    EXPECT_EQ(found.front()["id"].AsString(), "1012");
    EXPECT_EQ(found.back()["id"].AsString(), "1003");
  }
  const Json one = Json::Members{{"field", "chatTime"}, {"comparison", "Equal"}, {"value", 1005}};
  EXPECT_EQ(Ask(ann, Operation::QueryDocuments, diary, one).body["documents"].items().size(), 1u);

  const Json big =
      Fields({{"chatHistory", std::string(backend::MaxDiaryBatchBytes, 'x')}, {"chatTime", 2000}});
  EXPECT_EQ(Ask(ann, Operation::SetDocument, diary + "/2000", big).status, Status::TooLarge);
  Operator().database().Transaction([&] {
    for (size_t i = 501; i <= backend::MaxDiaryBatches - 12; ++i)
      Operator().database().Run(
          "INSERT INTO documents (collection, id, version, fields) VALUES (?, ?, 1, '{}')",
          {diary, std::to_string(i)});
  });
  EXPECT_EQ(Ask(ann, Operation::SetDocument, diary + "/2001", batch(2001)).status, Status::TooLarge);
  EXPECT_EQ(Ask(ann, Operation::SetDocument, diary + "/1012", batch(1012)).status, Status::Ok);
}

// A friend code is the first profile's that names it, from the moment it does, and only once drawn.
TEST_P(Attack, AFriendCodeBelongsToTheFirstProfileThatNamesIt) {
  const auto server = Start();
  SetCounter(10);
  const Player ann = WithCode("ann", 5);
  Player bob = SignIn("bob");
  const Json annsCode = Fields({{"sns_id", ann.code}});
  // Between Ann's profile and her way back, as the game writes them, or had the second write failed.
  EXPECT_EQ(Ask(bob, Operation::SetDocument, "uid_to_sns_id/" + bob.uid, annsCode).status,
            Status::PermissionDenied);
  EXPECT_EQ(Ask(bob, Operation::SetDocument, "sns_id_to_uid/" + ann.code, Fields({{"uid", bob.uid}})).status,
            Status::PermissionDenied);
  EXPECT_EQ(Ask(ann, Operation::SetDocument, "sns_id_to_uid/" + ann.code, Fields({{"uid", ann.uid}})).status,
            Status::Ok);
  EXPECT_EQ(Ask(bob, Operation::GetDocument, "sns_id_to_uid/" + ann.code).body["fields"]["uid"].AsString(),
            ann.uid);
  // Held before the counter hands it out, or Ann's number with another random group.
  for (const std::string& code :
       {std::string("0000-0000-0042-0011"), ann.code.substr(0, 10) + "9999" + ann.code.substr(14)}) {
    EXPECT_EQ(Ask(bob, Operation::SetDocument, "uid_to_sns_id/" + bob.uid, Fields({{"sns_id", code}})).status,
              Status::PermissionDenied)
        << code;
  }

  // Many name one code at once: one gets it.
  const std::string code = "0000-0000-0043-0007";
  std::atomic<int> got = 0;
  std::vector<std::thread> players;
  for (int i = 0; i < 8; ++i) {
    players.emplace_back([&, i] {
      RemoteBackend::Requests own(server->address());
      const Player player = SignIn(Format("racer{0}", i), &own);
      got += own.Handle({Operation::SetDocument,
                         {"uid_to_sns_id", player.uid},
                         Fields({{"sns_id", code}}),
                         player.token})
                 .status == Status::Ok;
    });
  }
  for (auto& player : players) player.join();
  EXPECT_EQ(got, 1);

  // A code filed before the server filed numbers has its number once the server starts again.
  Operator().database().Run("DELETE FROM documents WHERE collection = 'sns_numbers'");
  Operator().database().Run("DELETE FROM counters WHERE name = 'code numbers filed'");
  server->Kill();
  const auto again = Start();
  Player cid = SignIn("cid");
  EXPECT_EQ(Ask(cid, Operation::SetDocument, "uid_to_sns_id/" + cid.uid,
                Fields({{"sns_id", code.substr(0, 10) + "0044" + code.substr(14)}}))
                .status,
            Status::PermissionDenied);
}

// One sender can't fill another player's friend actions alone, and so can't push the others out.
TEST_P(Attack, OneSenderCannotDropTheOtherSendersFriendActions) {
  if (GetParam() == "PostgreSQL") GTEST_SKIP() << "The store plays no part in it";
  const auto server = Start();
  SetCounter(10);
  const Player ann = WithCode("ann", 1);
  const Player bob = WithCode("bob", 2);
  const Player eve = WithCode("eve", 3);
  struct Form {
    std::string collection;
    std::function<std::string(const Player&, size_t)> entry;
  };
  const Form forms[] = {
      {"friendAction",
       [](const Player& who, size_t length) {
         const Json action = Json::Members{{"actionType", "Visit"},
                                           {"uid", who.uid},
                                           {"snsId", who.code},
                                           {"value1", std::string(length, 'x')}};
         return Json(Json::Members{{"actions", Json::Array{action}}}).Dump();
       }},
      {"friendActionOpt",
       [](const Player& who, size_t length) {
         return Json(Json::Members{{"u", who.uid}, {"s", who.code}, {"n", std::string(length, 'x')}}).Dump();
       }},
  };
  for (const Form& form : forms) {
    const std::string document = form.collection + "/" + ann.uid;
    const auto merge = [&](const Player& who, size_t length) {
      return Ask(who, Operation::MergeDocument, document, Fields({{who.code, form.entry(who, length)}}))
          .status;
    };
    ASSERT_EQ(merge(bob, 100), Status::Ok);
    EXPECT_EQ(merge(eve, 930'000), Status::PermissionDenied) << form.collection;
    ASSERT_EQ(merge(eve, 60'000), Status::Ok);
    const Json alone = Fields({{eve.code, form.entry(eve, 60'000)}});
    EXPECT_EQ(Ask(eve, Operation::SetDocument, document, alone).status, Status::PermissionDenied);
    EXPECT_TRUE(Ask(ann, Operation::GetDocument, document).body["fields"].Find(bob.code)) << form.collection;

    // Once the others' entries fill it, the game's own sending starts it anew, as it always did.
    Json::Members full;
    for (int i = 0; i < 15; ++i) full.emplace_back(Format("code{0}", i), std::string(60'000, 'y'));
    ASSERT_EQ(Operate(Operation::SetDocument, document, Fields(std::move(full))).status, Status::Ok);
    EXPECT_EQ(Ask(eve, Operation::SetDocument, document, alone).status, Status::Ok) << form.collection;
  }
}

// Nobody can push the others' reports out of a sink by adding their own, nor by many accounts' of their own:
// a full sink lets the oldest of the largest share go.
TEST_P(Attack, OneCallerCannotFlushTheCrashReports) {
  const auto server = Start();
  const Player ann = SignIn("ann");
  ASSERT_EQ(Ask(ann, Operation::Report, "crashes",
                Json::Members{{"entries", Json::Array{Json::Members{{"what", "a real crash"}}}}})
                .status,
            Status::Ok);
  Json::Array entries;
  for (int i = 0; i < 500; ++i) entries.push_back(Json::Members{{"what", "noise"}});
  Client flood(server->address());
  int refused = 0;
  for (int i = 0; i < 21; ++i)
    refused += flood.Send(Call(Operation::Report, {"crashes"}, Json::Members{{"entries", entries}})) == 429;
  EXPECT_GE(refused, 19);
  const auto kept = [&] {
    return Operator()
        .database()
        .Run("SELECT COUNT(*) FROM reports WHERE sink = 'crashes' AND uid = ?", {ann.uid})
        .at(0)
        .Integer(0);
  };
  EXPECT_EQ(kept(), 1);

  for (int account = 0; account < 12; ++account) {
    const Player flooder = SignIn(Format("flooder{0}", account));
    for (int i = 0; i < 2; ++i)
      ASSERT_EQ(Ask(flooder, Operation::Report, "crashes", Json::Members{{"entries", entries}}).status,
                Status::Ok);
  }
  EXPECT_EQ(kept(), 1);
  const auto shares = Operator().database().Run(
      "SELECT COUNT(*), MAX(c), MIN(c) FROM (SELECT uid, COUNT(*) AS c FROM reports WHERE sink = 'crashes' "
      "AND "
      "uid <> ? AND uid <> '' GROUP BY uid) AS held",
      {ann.uid});
  EXPECT_EQ(shares.at(0).Integer(0), 12);
  EXPECT_LE(shares.at(0).Integer(1) - shares.at(0).Integer(2), 1) << "the shares are even";
  EXPECT_EQ(Operator().database().Run("SELECT COUNT(*) FROM reports WHERE sink = 'crashes'").at(0).Integer(0),
            backend::MaxReportsPerSink);
}

// Connections beyond an address's share, or beyond what the descriptors allow, are turned away at once,
// and the server does not spin on them.
TEST_P(Attack, ConnectionsAreCappedBelowTheDescriptorLimit) {
  if (GetParam() == "PostgreSQL") GTEST_SKIP() << "The store plays no part in it";
  const auto server = Start({{RLIMIT_NOFILE, 512}});
  const Player ann = SignIn("ann");
  std::vector<int> held;
  // Every connection is made first, and those that the server closed at once are counted after.
  const auto open = [&](const std::string& from, int count) {
    std::vector<int> opened;
    for (int i = 0; i < count; ++i)
      if (const int socket = ConnectFrom(server->address(), from); socket >= 0) opened.push_back(socket);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (const int socket : opened) {
      if (ClosedByServer(socket, 0)) {
        close(socket);
      } else {
        held.push_back(socket);
      }
    }
  };
  open("127.0.0.2", 300);
  EXPECT_EQ(held.size(), 256u);
  EXPECT_EQ(Ask(ann, Operation::GetTime, "").status, Status::Ok);
  open("127.0.0.3", 256);
  open("127.0.0.4", 100);
  // The descriptors that the server keeps for its database and files.
  EXPECT_LE(held.size(), 512u - 128u);
  const double before = server->ProcessorSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_LT(server->ProcessorSeconds() - before, 0.3);
  for (const int socket : held) close(socket);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Ask(ann, Operation::GetTime, "").status, Status::Ok);
}

// A write past the limit of a file's size is refused as on a full disk, and the server serves on.
TEST_P(Attack, AFileSizeLimitIsRefusedAsAFullDisk) {
  if (GetParam() == "PostgreSQL") GTEST_SKIP() << "The database server keeps its own files";
  Player ann;
  int kept = 0;
  {
    const auto server = Start({{RLIMIT_FSIZE, 4 << 20}});
    ann = SignIn("ann");
    Status refusal = Status::Ok;
    for (int i = 0; i < 60 && refusal == Status::Ok; ++i) {
      // What can't be told shorter, as a save isn't.
      const Json fields =
          Fields({{"save_data", Format("{0}:{1}", i, Crypto::ToHex(Crypto::SecureRandom(100'000)))}});
      refusal = Ask(ann, Operation::SetDocument, "users/" + ann.uid, fields).status;
      if (refusal == Status::Ok) kept = i;
    }
    EXPECT_NE(refusal, Status::Ok);
    EXPECT_EQ(Ask(ann, Operation::GetDocument, "users/" + ann.uid).status, Status::Ok);
  }
  const auto server = Start();
  const std::string save =
      Ask(ann, Operation::GetDocument, "users/" + ann.uid).body["fields"]["save_data"].AsString();
  EXPECT_TRUE(save.starts_with(Format("{0}:", kept))) << save.substr(0, 10);
}

// Days are real ones, and the audit log takes only this month.
TEST_P(Attack, KeysNamedForTimesAreRealAndCurrent) {
  if (GetParam() == "PostgreSQL") GTEST_SKIP() << "The store plays no part in it";
  const auto server = Start();
  SetCounter(10);
  const Player ann = WithCode("ann", 1);
  const Json entry = Fields(
      {{ann.code, Json(Json::Members{{"uid", ann.uid}, {"snsId", ann.code}, {"timeStamp", 1}}).Dump()}});
  const std::string month = Clock::TrueUtcNow().ToString("yyyy-MM");
  const std::string lastYear = (Clock::TrueUtcNow() - TimeSpan::FromDays(40)).ToString("yyyy-MM");
  struct Case {
    Operation operation;
    std::string path;
    Status expected;
  };
  const Case cases[] = {
      {Operation::SetDocument, "recommandFriend/2027-99-99", Status::PermissionDenied},
      {Operation::SetDocument, "recommandFriend/2027-02-29", Status::PermissionDenied},
      {Operation::SetDocument, "recommandFriend/2028-02-29", Status::Ok},
      {Operation::SetDocument, "travelCat/2026-13-01", Status::PermissionDenied},
      {Operation::UpdateTree, "log/log/not-a-month/" + ann.uid, Status::PermissionDenied},
      {Operation::UpdateTree, "log/log/" + lastYear + "/" + ann.uid, Status::PermissionDenied},
      {Operation::UpdateTree, "log/log/" + month + "/" + ann.uid, Status::Ok},
  };
  for (const Case& attempt : cases) {
    const Json body =
        attempt.operation == Operation::UpdateTree
            ? Json(Json::Members{{"children", Json::Members{{"e1", Json::Members{{"p0", "x"}}}}}})
            : entry;
    EXPECT_EQ(EnumName(Ask(ann, attempt.operation, attempt.path, body).status), EnumName(attempt.expected))
        << attempt.path;
  }
}

// Every operation, with each member of its request and of its body in turn of every kind of JSON, or
// missing: the server answers each one, signed in or not, and still serves a player after.
TEST_P(Attack, EveryRequestIsAnsweredWhateverItsShape) {
  const auto server = Start();
  SetCounter(1000);
  // Each request goes once signed out and once with a session of its own, on the caller's own documents,
  // as an account may send only so many at once.
  std::vector<Player> sessions{WithCode("fuzz", 1)};
  struct Shape {
    Operation operation;
    std::string path;
    Json body;
  };
  const auto shapesOf = [](const Player& who) {
    const std::string picture = Format("thumbnail/{0}/{1}", who.uid.substr(0, 1), who.uid);
    const Json line = Json::Members{{"chat", Json(Json::Members{{"uid", who.uid},
                                                                {"snsId", who.code},
                                                                {"nickname", "Ann"},
                                                                {"chatData", "hi"},
                                                                {"chatType", 0}})
                                                 .Dump()},
                                    {"timestamp", backend::ServerTimestamp()}};
    const Json credential = Json::Members{{"provider", "games"}, {"proof", "made up"}};
    return std::vector<Shape>{
        {Operation::GetTime, "", Json::EmptyObject()},
        {Operation::SignInAnonymously, "", Json::EmptyObject()},
        {Operation::SignInWithCredential, "", credential},
        {Operation::LinkCredential, "", credential},
        {Operation::SignOut, "", Json::EmptyObject()},
        {Operation::DeleteAccount, "", Json::EmptyObject()},
        {Operation::GetDocument, "users/" + who.uid, Json::EmptyObject()},
        {Operation::SetDocument, "users/" + who.uid,
         Json::Members{{"fields", Json::Members{{"save_data", "{}"}}}, {"ifVersion", 0}, {"writeId", "w"}}},
        {Operation::MergeDocument, "friendAction/" + who.uid,
         Json::Members{{"fields", Json::Members{{who.code, "{}"}}}, {"writeId", "w"}}},
        {Operation::UpdateDocument, "uid_to_sns_id/" + who.uid,
         Json::Members{{"fields", Json::Members{{"nickname", "Ann"}}}, {"ifVersion", 1}}},
        {Operation::DeleteDocument, "users/" + who.uid, Json::Members{{"ifVersion", 1}}},
        {Operation::QueryDocuments, "catChat/" + who.uid + "/mimi",
         Json::Members{{"field", "chatTime"},
                       {"comparison", "Greater"},
                       {"value", 0},
                       {"descending", true},
                       {"limit", 10}}},
        {Operation::ReadTree, "main/config", Json::EmptyObject()},
        {Operation::UpdateTree, "chat/English/1", Json::Members{{"children", Json::Members{{"k1", line}}}}},
        {Operation::GetFile, picture, Json::Members{{"maxBytes", 100}}},
        {Operation::PutFile, picture, Json::Members{{"content", "AAAA"}}},
        {Operation::Report, "crashes", Json::Members{{"entries", Json::Array{Json::Members{{"what", "x"}}}}}},
    };
  };
  const std::vector<Json> kinds = {Json(),
                                   Json(false),
                                   Json(true),
                                   Json(0),
                                   Json(-1),
                                   Json(std::numeric_limits<int64_t>::min()),
                                   Json(1.5),
                                   Json(1e300),
                                   Json(""),
                                   Json("x\n\x01"),
                                   Json::EmptyArray(),
                                   Json(Json::Array{Json(), Json(7)}),
                                   Json::EmptyObject(),
                                   Json(Json::Members{{"x", Json::EmptyObject()}})};
  // A change of one member: of the request, or of its body (`inBody`); none for `kind` takes it out.
  struct Change {
    bool inBody;
    std::string member;
    std::optional<Json> kind;
  };
  const auto build = [](const Shape& shape, const Change& change) {
    const auto path = Strings::Split(shape.path, '/', Strings::SplitMode::SkipEmpty);
    Json call = Json::Members{{"operation", EnumName(shape.operation)},
                              {"path", Json::Array(path.begin(), path.end())},
                              {"body", shape.body}};
    Json& changed = change.inBody ? *call.Find("body") : call;
    if (change.kind) {
      changed.Set(change.member, *change.kind);
    } else {
      std::erase_if(changed.members(), [&](const Json::Member& one) { return one.first == change.member; });
    }
    return call.Dump();
  };
  Client client(server->address());
  size_t sent = 0;
  const auto send = [&](const std::string& text, const std::string& token) {
    const auto [status, body] = client.Exchange(text, token);
    ++sent;
    ASSERT_NE(status, 0) << "no answer to " << text << ": " << body;
    ASSERT_TRUE(Json::Parse(body)["status"].isString()) << text << ": " << body;
  };
  const std::vector<Shape> signedOut = shapesOf(sessions[0]);
  for (size_t s = 0; s < signedOut.size(); ++s) {
    std::vector<Change> changes;
    for (const std::string member : {"operation", "path", "body", "asOperator"}) {
      if (member != "asOperator") changes.push_back({false, member, std::nullopt});
      for (const Json& kind : kinds) changes.push_back({false, member, kind});
    }
    for (const auto& [member, value] : signedOut[s].body.members()) {
      changes.push_back({true, member, std::nullopt});
      for (const Json& kind : kinds) changes.push_back({true, member, kind});
    }
    // Ending the session or the account would end the other requests': those go signed out only.
    const bool ends =
        signedOut[s].operation == Operation::SignOut || signedOut[s].operation == Operation::DeleteAccount;
    for (const Change& change : changes) {
      send(build(signedOut[s], change), "");
      if (ends) continue;
      // An account may send 200 at once.
      if (sent / 150 >= sessions.size())
        sessions.push_back(
            WithCode(Format("fuzz{0}", sessions.size()), static_cast<int>(sessions.size()) + 1));
      const Player& session = sessions.back();
      send(build(shapesOf(session)[s], change), session.token);
    }
  }
  // And some that are no request at all.
  for (const std::string& text : {std::string(), std::string("{"), std::string("[]"), std::string("null"),
                                  std::string("\"GetTime\""), std::string(R"({"operation":"NoSuchThing"})")})
    send(text, "");
  EXPECT_GT(sent, 2000u);

  // What a caller sends is read as the names it gives, never as numbers, and a report needs its list.
  const Player bob = SignIn("bob");
  Client asBob(server->address());
  const auto [status, body] = asBob.Exchange(R"({"operation":5})", bob.token);
  EXPECT_EQ(status, 400) << body;
  EXPECT_EQ(asBob.Answer(Call(Operation::Report, {"crashes"})).status, Status::InvalidArgument);
  const backend::Path picture{"thumbnail", bob.uid.substr(0, 1), bob.uid};
  EXPECT_EQ(
      asBob.Answer(Call(Operation::PutFile, picture, Json::Members{{"content", "not Base64!"}}), bob.token)
          .status,
      Status::InvalidArgument);
  // The server is there still, for a player who plays by the rules.
  EXPECT_EQ(Ask(bob, Operation::SetDocument, "users/" + bob.uid, Fields({{"save_data", "{}"}})).status,
            Status::Ok);
  EXPECT_EQ(Ask(bob, Operation::GetDocument, "users/" + bob.uid).body["fields"]["save_data"].AsString(),
            "{}");
}

// A burst of listens on many push connections costs the address its allowance once: once that has refilled,
// its sign-ins and new push connections are served again.
TEST_P(Attack, AListenBurstLocksTheAddressOutOnlyUntilItsAllowanceRefills) {
  if (GetParam() == "PostgreSQL") GTEST_SKIP() << "The store plays no part in it";
  const auto server = Start();
  {
    std::vector<std::unique_ptr<ListenFlood>> floods;
    for (int i = 0; i < 20; ++i) floods.push_back(std::make_unique<ListenFlood>(server->address()));
    for (auto& flood : floods) flood->Flood(200);
    const auto end = std::chrono::steady_clock::now() + Seconds(5);
    while (std::chrono::steady_clock::now() < end &&
           !std::ranges::all_of(floods, [](const auto& flood) { return flood->cut.load(); }))
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::ranges::all_of(floods, [](const auto& flood) { return flood->cut.load(); }));
  }
  // An address's allowance refills within 4 s (8,000 at 2,000 a second).
  std::this_thread::sleep_for(std::chrono::milliseconds(4500));
  Client client(server->address());
  EXPECT_EQ(client.Send(Call(Operation::GetTime)), 200);
  SignIn("ann");
  RemoteBackend::Pushes pushes(server->address());
  pushes.Listen(1, {"main", "config"}, "");
  const auto end = std::chrono::steady_clock::now() + Seconds(5);
  std::vector<RemoteBackend::Heard> heard;
  while (heard.empty() && std::chrono::steady_clock::now() < end) {
    heard = pushes.Take();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard[0].response.status, Status::Ok) << heard[0].response.message;
}

// Anonymous accounts only where the settings allow them, and few new accounts of any kind from one address,
// while its old accounts sign in as ever and another address makes its own.
TEST_P(Attack, OneAddressMakesFewAccounts) {
  if (GetParam() == "PostgreSQL") GTEST_SKIP() << "The store plays no part in it";
  {
    const auto server = Start();
    EXPECT_EQ(line->Handle({Operation::SignInAnonymously}).status, Status::PermissionDenied);
  }
  ServerProcess::Prepare(folder.path(), std::string(R"({"game_service_key":")") + ServerProcess::Key +
                                            R"(","anonymous_sign_in":true,"new_accounts_at_once":3})");
  const auto server = Start();
  Client here(server->address(), "127.0.0.2");
  const auto signIn = [&](Client& client, const std::string& account) {
    const Json credential = Json::Members{
        {"provider", "games"}, {"proof", backend::StandInProof::Sign(ServerProcess::Key, account)}};
    return client.Answer(Call(Operation::SignInWithCredential, {}, credential));
  };
  EXPECT_EQ(signIn(here, "ann").status, Status::Ok);
  EXPECT_EQ(here.Answer(Call(Operation::SignInAnonymously)).status, Status::Ok);
  EXPECT_EQ(signIn(here, "bob").status, Status::Ok);
  EXPECT_EQ(signIn(here, "cid").status, Status::Unavailable);
  EXPECT_EQ(here.Answer(Call(Operation::SignInAnonymously)).status, Status::Unavailable);
  EXPECT_EQ(signIn(here, "ann").status, Status::Ok) << "an account that there is signs in";
  Client there(server->address(), "127.0.0.3");
  EXPECT_EQ(signIn(there, "cid").status, Status::Ok);
}

// A full chat node lets its oldest line go for a new one, so that a few accounts can't silence the chat.
TEST_P(Attack, AFullChatNodeLetsItsOldestLineGo) {
  const auto server = Start();
  SetCounter(10);
  const std::string node = "chat/English/1";
  const auto say = [&](const Player& who, const std::string& key) {
    const Json record = Json::Members{
        {"uid", who.uid}, {"snsId", who.code}, {"nickname", "Cat"}, {"chatData", key}, {"chatType", 0}};
    const Json children = Json::Members{
        {key, Json::Members{{"chat", record.Dump()}, {"timestamp", backend::ServerTimestamp()}}}};
    return Ask(who, Operation::UpdateTree, node, Json::Members{{"children", children}}).status;
  };
  for (int p = 0; p < 5; ++p) {
    const Player flooder = WithCode(Format("flooder{0}", p), p + 1);
    for (int i = 0; i < backend::MaxChatLinesPerSender; ++i)
      ASSERT_EQ(say(flooder, Format("f{0}-{1:00}", p, i)), Status::Ok);
    EXPECT_EQ(say(flooder, Format("f{0}-more", p)), Status::TooLarge) << "one sender keeps to their share";
  }
  const Player ann = WithCode("ann", 9);
  ASSERT_EQ(say(ann, "ann"), Status::Ok);
  const Json lines = Operate(Operation::ReadTree, node).body["value"];
  EXPECT_EQ(lines.members().size(), static_cast<size_t>(backend::MaxChatLinesPerNode));
  EXPECT_TRUE(lines.Find("ann"));
  EXPECT_FALSE(lines.Find("f0-00")) << "the oldest line went";
  EXPECT_TRUE(lines.Find("f0-01"));
}

// What a caller puts in a path goes into the log escaped and cut short: no forged line, no giant one.
TEST_P(Attack, RefusedPathsAreLoggedEscapedAndShort) {
  if (GetParam() == "PostgreSQL") GTEST_SKIP() << "The store plays no part in it";
  ServerProcess server(folder.path(), "", "0", {}, true);
  Client client(server.address());
  const std::string forged = "The database server is back: connected again";
  for (const std::string& key : {"x\n" + forged, std::string(64 << 10, 'k'), std::string("cut\0short", 9)}) {
    const Json call = Json::Members{{"operation", "GetDocument"}, {"path", Json::Array{"users", key}}};
    EXPECT_EQ(client.Send(call), 200);
  }
  EXPECT_EQ(client.Send(Call(Operation::GetDocument, {"users", "the end"})), 200);
  std::vector<std::string> logged;
  for (std::string line; logged.empty() || logged.back().find("the end") == std::string::npos;) {
    line = server.ReadLine(std::chrono::seconds(5));
    if (line.empty()) break;
    logged.push_back(line);
  }
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.back().find("the end"), std::string::npos);
  int refusals = 0;
  for (const std::string& line : logged) {
    EXPECT_FALSE(line.starts_with(forged)) << line;
    EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
    refusals += line.find("Refused GetDocument") != std::string::npos;
  }
  EXPECT_EQ(refusals, 4);
  EXPECT_TRUE(std::ranges::any_of(
      logged, [](const std::string& line) { return line.find("cut\\x00short") != std::string::npos; }));
}

// A PostgreSQL server of the test's own, in a scratch folder, which the test may restart as a crash, a
// failover to the same address or maintenance would.
class OwnPostgres {
 public:
  OwnPostgres() {
    std::vector<std::filesystem::path> found;
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql"))
      found.push_back(version.path() / "bin");
    std::ranges::sort(found);
    bin = found.back();
    char name[] = "plovertide-postgres.XXXXXX";
    const std::string pattern = (std::filesystem::temp_directory_path() / name).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    folder = mkdtemp(buffer.data());
    // The server refuses to run as root, so root runs it as the user that the package made.
    if (geteuid() == 0) {
      as = "runuser -u postgres -- ";
      Run("chown postgres: " + folder.string());
    }
    port = 20000 + static_cast<int>(Crypto::SecureRandom(2)[0]) * 64 + static_cast<int>(getpid() % 64);
    Run(Format(
        "{0}{1}/initdb -D {2}/data --username=postgres --auth=trust --locale=C --encoding=UTF8 >/dev/null",
        as, bin.string(), folder.string()));
    Run(Format(
        "{0}{1}/pg_ctl -D {2}/data -l {2}/server.log -w -t 60 start -o \"-c listen_addresses=127.0.0.1 "
        "-p {3} -c unix_socket_directories='{2}'\" >/dev/null",
        as, bin.string(), folder.string(), port));
  }
  ~OwnPostgres() {
    std::system(Format("{0}{1}/pg_ctl -D {2}/data -m immediate -w stop >/dev/null 2>&1", as, bin.string(),
                       folder.string())
                    .c_str());
    std::filesystem::remove_all(folder);
  }

  std::string address() const { return Format("postgresql://postgres@127.0.0.1:{0}/", port); }

  // A new database on it, by its address.
  std::string NewDatabase(const std::string& name) const {
    Database::ConnectTo(address() + "postgres")->Run(("CREATE DATABASE " + name).c_str());
    return address() + name;
  }

  // At once, without a checkpoint, as after a crash.
  void Restart() {
    Run(Format("{0}{1}/pg_ctl -D {2}/data -m immediate -w -t 60 restart >/dev/null", as, bin.string(),
               folder.string()));
  }

 private:
  static void Run(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
  }

  std::filesystem::path bin;
  std::filesystem::path folder;
  std::string as;
  int port = 0;
};

// The database restarts under load: the servers serve again within seconds, answering meanwhile as
// without a network, keep every write they acknowledged, and hear each other's writes again.
TEST(AttackOnTheDatabase, TheServersComeBackSoonAfterThePostgresqlServerRestarts) {
  if (ScratchDatabase::Server().empty()) GTEST_SKIP() << "No PostgreSQL server: run ./check";
  OwnPostgres postgres;
  const std::string database = postgres.NewDatabase("game");
  TempFolder folder;
  ServerProcess::Prepare(folder.path());
  const ServerProcess first(folder.path(), database);
  const ServerProcess second(folder.path(), database);

  struct Writer {
    Player player;
    std::atomic<int64_t> acknowledged = 0;
    std::atomic<int64_t> lastOk = 0;
    std::vector<std::string> failures;
  };
  constexpr int Writers = 4;
  std::vector<Writer> writers(Writers);
  std::atomic<bool> stopping = false;
  std::vector<std::thread> threads;
  const auto now = [] { return std::chrono::steady_clock::now().time_since_epoch().count(); };
  for (int w = 0; w < Writers; ++w) {
    threads.emplace_back([&, w] {
      Writer& writer = writers[static_cast<size_t>(w)];
      RemoteBackend::Requests line(first.address());
      const Json credential =
          Json::Members{{"provider", "games"},
                        {"proof", backend::StandInProof::Sign(ServerProcess::Key, Format("w{0}", w))}};
      const Response signIn = line.Handle({Operation::SignInWithCredential, {}, credential});
      writer.player = {signIn.body["account"]["uid"].AsString(), signIn.body["token"].AsString(), ""};
      for (int64_t n = 1; !stopping; ++n) {
        const Response answer = line.Handle({Operation::SetDocument,
                                             {"users", writer.player.uid},
                                             Fields({{"save_data", std::to_string(n)}}),
                                             writer.player.token});
        if (answer.status == Status::Ok) {
          writer.acknowledged = n;
          writer.lastOk = now();
        } else {
          writer.failures.push_back(EnumName(answer.status) + ": " + answer.message);
        }
        // Within a player's allowance.
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
      }
    });
  }
  RemoteBackend::Pushes pushes(second.address());
  pushes.Listen(1, {"main", "config", "halloween"}, "");
  const auto hear = [&](const std::string& wanted) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      for (const auto& heard : pushes.Take())
        if (wanted.empty() || heard.response.body["value"].Dump() == wanted) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  };
  EXPECT_TRUE(hear(""));
  std::this_thread::sleep_for(std::chrono::seconds(1));

  postgres.Restart();
  const int64_t back = now();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < end &&
         !std::ranges::all_of(writers, [&](const Writer& writer) { return writer.lastOk > back; }))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  stopping = true;
  for (auto& thread : threads) thread.join();
  for (const Writer& writer : writers) {
    const double late = static_cast<double>(writer.lastOk - back) * std::chrono::steady_clock::period::num /
                        std::chrono::steady_clock::period::den;
    EXPECT_TRUE(writer.lastOk > back && late < 5)
        << "a writer was not served again within 5 s of the database";
    for (const std::string& failure : writer.failures)
      EXPECT_TRUE(failure.starts_with("Unavailable")) << failure;
  }

  backend::Service beside({.folder = folder.path(), .database = database, .prepare = false});
  for (const Writer& writer : writers) {
    const Response stored = beside.HandleForOperator({Operation::GetDocument, {"users", writer.player.uid}});
    EXPECT_GE(std::stoll(stored.body["fields"]["save_data"].AsString()), writer.acknowledged.load());
  }
  beside.HandleForOperator(
      {Operation::UpdateTree, {"main", "config"}, Json::Parse(R"({"children":{"halloween":{"start":7}}})")});
  EXPECT_TRUE(hear(R"({"start":7})")) << "a write through another server was not heard";
}

// A writer that sat idle while the database restarted finds its connection ended: its next write goes on a
// new connection, and is answered as kept.
TEST(AttackOnTheDatabase, TheFirstWriteAfterARestartIsKept) {
  if (ScratchDatabase::Server().empty()) GTEST_SKIP() << "No PostgreSQL server: run ./check";
  OwnPostgres postgres;
  const std::string database = postgres.NewDatabase("game");
  TempFolder folder;
  ServerProcess::Prepare(folder.path());
  const ServerProcess server(folder.path(), database);
  RemoteBackend::Requests line(server.address());
  const Json credential =
      Json::Members{{"provider", "games"}, {"proof", backend::StandInProof::Sign(ServerProcess::Key, "ann")}};
  const Response signIn = line.Handle({Operation::SignInWithCredential, {}, credential});
  ASSERT_EQ(signIn.status, Status::Ok);
  const std::string uid = signIn.body["account"]["uid"].AsString();
  const std::string token = signIn.body["token"].AsString();
  const auto write = [&](const std::string& save) {
    return line.Handle({Operation::SetDocument, {"users", uid}, Fields({{"save_data", save}}), token});
  };
  // With a profile, and twice, so that the server remembers all that the next write is judged on, which may
  // then go the quick way, in one statement that commits by itself.
  ASSERT_EQ(
      line.Handle({Operation::SetDocument, {"uid_to_sns_id", uid}, Fields({{"nickname", "Ann"}}), token})
          .status,
      Status::Ok);
  for (const std::string save : {"1", "2"}) ASSERT_EQ(write(save).status, Status::Ok);

  postgres.Restart();
  // Once the server has heard the database again, and forgotten what it knew of sessions, a read (on a
  // reader of its own) tells it the session again, and the write may go the quick way on the writer that
  // sat idle all along.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  ASSERT_EQ(line.Handle({Operation::GetDocument, {"users", uid}, Json::EmptyObject(), token}).status,
            Status::Ok);
  const Response after = write("3");
  EXPECT_EQ(after.status, Status::Ok) << after.message;
  backend::Service beside({.folder = folder.path(), .database = database, .prepare = false});
  EXPECT_EQ(beside.HandleForOperator({Operation::GetDocument, {"users", uid}})
                .body["fields"]["save_data"]
                .AsString(),
            after.status == Status::Ok ? "3" : "2");
}

// A server that starts on a database with its tables says nothing of them.
TEST(AttackOnTheDatabase, AStartOnAnExistingDatabaseLogsNoNotices) {
  if (ScratchDatabase::Server().empty()) GTEST_SKIP() << "No PostgreSQL server: run ./check";
  const ScratchDatabase scratch(true);
  TempFolder folder;
  ServerProcess::Prepare(folder.path());
  for (int start = 0; start < 2; ++start) {
    const auto [code, said] = ServerProcess::RunToEnd(
        {"--folder", folder.path().string(), "--database", scratch.address(), "--revoke-sessions", "nobody"});
    ASSERT_EQ(code, 0) << said;
    EXPECT_EQ(said.find("NOTICE"), std::string::npos) << said;
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, Attack, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& store) { return store.param; });

}  // namespace
}  // namespace pt
