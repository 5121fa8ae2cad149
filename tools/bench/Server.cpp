// bench --server: the backend server against the bare database, in one run, and under many players at once.
// Every client talks to 127.0.0.1 only, and every loop is bounded in count and in time.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <ctime>
#include <limits>
#include <mutex>
#include <random>
#include <thread>

#include "backend/Service.h"
#include "backend/StandInProof.h"
#include "bench/Bench.h"
#include "foundation/save/FriendAction.h"
#include "foundation/save/FriendActionOptimized.h"
#include "platform/base/Assets.h"
#include "platform/base/Format.h"
#include "platform/base/Record.h"
#include "platform/services/RemoteBackend.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

namespace pt::bench {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using backend::Operation;
using backend::Status;

constexpr char Key[] = "the bench's key of the game service";
constexpr int OneClientWrites = 400;
// One client writes in turn as this many players into one friend's document, each within the limit per
// player.
constexpr int OneClientSenders = 20;
constexpr double ManyClientsSeconds = 4;
constexpr int ManyClients = 64;
constexpr int CrowdPlayers = 5000;
constexpr double CrowdSeconds = 25;
constexpr double WarmUpSeconds = 8;
// Each player sends one write in this many seconds, on average: a friend action, then a save.
constexpr double CrowdPauseSeconds = 3;
constexpr int SignIns = 2000;
// The crowd again, shorter, while one attacker floods listen messages and another pads a diary that
// visitors of theirs page through.
constexpr double AttackedCrowdSeconds = 16;
constexpr int DiaryVisitors = 4;
// The crowd again, while so many accounts page through a diary at its cap from the very first time on,
// and while so many push connections of one address burst listen messages, again and again.
constexpr int PaddedDiaryReaders = 8;
constexpr int BurstConnections = 20;
constexpr int ListensABurst = 200;
// So many players share an address, as behind one network, each with two connections.
constexpr int CrowdAddresses = 64;
// The counter of friend codes starts beyond every code that the bench makes.
constexpr int64_t CodesDrawn = 100'000'000;

// A 300-byte answer or so: the friend action's text.
struct Player {
  std::string uid;
  std::string token;
  std::string code;
};

// A friend action as the game writes it, with the sender's uid and code inside, about 300 bytes.
std::string ActionText(const Player& from, int n) {
  return Json(Json::Members{{"actions", Json::Array{Json::Members{{"uid", from.uid},
                                                                  {"snsId", from.code},
                                                                  {"actionType", 2},
                                                                  {"value1", std::to_string(n)},
                                                                  {"value2", std::string(160, 'x')}}}}})
      .Dump();
}

// A save of an island some days in, about 12 KB, as a visit reads it.
std::string SaveText(int n) {
  return Json(Json::Members{{"version", 22}, {"playingTime", n}, {"facilities", std::string(12'000, 'f')}})
      .Dump();
}

std::atomic<int> codes = 0;

// A code as the game makes it from the counter's value n, with its random group.
std::string CodeOf(int n) {
  return fmt::format("{:04}-{:04}-{:04}-{:04}", n / 100'000'000, n / 10'000 % 10'000, 1 + n % 9998,
                     n % 10'000);
}

// The servers run on cores of their own, and the load generator's threads on the others, so that neither's
// scheduling and caches weigh on the processor time that the other is measured by. With fewer than four
// cores both share them all.
struct Cores {
  cpu_set_t servers{};
  cpu_set_t load{};
  bool apart = false;
};

Cores SplitCores() {
  Cores cores;
  cpu_set_t allowed{};
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return cores;
  std::vector<int> given;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) given.push_back(cpu);
  if (given.size() < 4) return cores;
  for (size_t i = 0; i < given.size(); ++i)
    CPU_SET(given[i], i < given.size() / 2 ? &cores.servers : &cores.load);
  cores.apart = true;
  return cores;
}

const Cores cores = SplitCores();

class Server {
 public:
  Server(const std::filesystem::path& folder, const std::string& database)
      : folder(folder), database(database) {
    std::filesystem::create_directories(folder);
    static_cast<void>(Files::WriteText(folder / "server.json",
                                       std::string(R"({"game_service_key":")") + Key +
                                           R"(","anonymous_sign_in":true,"new_accounts_at_once":1000000})"));
    int pipes[2];
    if (pipe(pipes) != 0) throw std::runtime_error("no pipe");
    const std::string program = (Assets::root().parent_path() / "bin/plovertide-server").string();
    std::vector<std::string> arguments{program, "--folder", folder.string(), "--listen", "127.0.0.1:0"};
    if (!database.empty()) arguments.insert(arguments.end(), {"--database", database});
    pid = fork();
    if (pid == 0) {
      if (cores.apart) sched_setaffinity(0, sizeof cores.servers, &cores.servers);
      dup2(pipes[1], STDOUT_FILENO);
      // A refused request is a line each; the bench counts its own.
      const int quiet = ::open("/dev/null", O_WRONLY);
      dup2(quiet, STDERR_FILENO);
      std::vector<char*> argv;
      for (auto& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(pipes[1]);
    std::string line;
    for (char c; read(pipes[0], &c, 1) == 1 && c != '\n';) line += c;
    close(pipes[0]);
    const size_t colon = line.rfind(':');
    if (!line.starts_with("Listening on") || colon == std::string::npos)
      throw std::runtime_error("the server did not start");
    address = line.substr(line.find("http"));
    port = line.substr(colon + 1);
    // As the players of a live server have drawn their codes from the counter long ago.
    backend::Service beside({.folder = folder, .database = database, .prepare = false});
    beside.HandleForOperator({Operation::SetDocument,
                              {"id", "sns_id"},
                              Json::Members{{"fields", Json::Members{{"idseed", CodesDrawn}}}}});
  }

  ~Server() {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }

  // The processor time that all its threads have used, in seconds, to the nanosecond.
  double ProcessorSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
      throw std::runtime_error("the server's processor time cannot be read");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  }

  pid_t pid = -1;
  std::string address;
  std::string port;
  std::filesystem::path folder;
  std::string database;
};

backend::Response Ask(RemoteBackend::Requests& line, const Player& player, Operation operation,
                      backend::Path path, Json body = {}) {
  return line.Handle({operation, std::move(path), std::move(body), player.token});
}

// A new player with a friend code of their own, which a friend action must carry.
Player SignUp(RemoteBackend::Requests& line) {
  const backend::Response answer = line.Handle({Operation::SignInAnonymously});
  if (answer.status != Status::Ok) throw std::runtime_error("a sign-in failed: " + answer.message);
  const int n = ++codes;
  Player player{answer.body["account"]["uid"].AsString(), answer.body["token"].AsString(), CodeOf(n)};
  const Json fields = Json::Members{{"sns_id", player.code}};
  if (Ask(line, player, Operation::MergeDocument, {"uid_to_sns_id", player.uid},
          Json::Members{{"fields", fields}})
          .status != Status::Ok)
    throw std::runtime_error("a friend code was refused");
  return player;
}

// The write that friends make most: one action into another player's document, under the own code, with its
// access checks.
struct Write {
  backend::Path path;
  std::string field;
};

Write FriendActionOf(const Player& from, const Player& to) { return {{"friendAction", to.uid}, from.code}; }

bool Send(RemoteBackend::Requests& line, const Player& player, const Write& write, int n) {
  const Json fields = Json::Members{{write.field, ActionText(player, n)}};
  const backend::Response answer =
      Ask(line, player, Operation::MergeDocument, write.path, Json::Members{{"fields", fields}});
  if (answer.status != Status::Ok) Note("a write failed: " + answer.message);
  return answer.status == Status::Ok;
}

// The bare database: the receiver's document as the writes through the server leave it, with one entry of
// each sender, committed one by one on a connection of its own.
class Floor {
 public:
  Floor(const std::string& database, const std::filesystem::path& folder)
      : database(database),
        connection(database.empty() ? std::make_unique<Database>(folder / "floor.db")
                                    : Database::ConnectTo(database)) {
    connection->Run(
        "CREATE TABLE IF NOT EXISTS floor (collection TEXT, id TEXT, version BIGINT NOT NULL, fields TEXT "
        "NOT "
        "NULL, PRIMARY KEY (collection, id))");
  }
  ~Floor() {
    if (!database.empty()) connection->Run("DROP TABLE floor");
  }

  void Write(int n) {
    // A uid and a friend code as long as the real ones.
    const Player sender{std::string(28, 'u'), "", "0000-0000-0000-0000"};
    document.Set(fmt::format("0000-{:04}-0001-0000", n % OneClientSenders), ActionText(sender, n));
    connection->Run(
        "INSERT INTO floor VALUES (?, ?, ?, ?) ON CONFLICT (collection, id) DO UPDATE SET version = "
        "excluded.version, fields = excluded.fields",
        {std::string("friendAction"), std::string(28, 'r'), int64_t{n}, document.Dump()});
  }

 private:
  std::string database;
  std::unique_ptr<Database> connection;
  Json document = Json::EmptyObject();
};

struct OneClient {
  double write = 0;
  double floor = 0;
};

// One client writing as fast as it can, in turn as several players into one friend's document, each of
// whom stays within the server's limit per player; and the floor's commits of the same rows. The two take
// turns, a few writes each, so that both meet the disk in the same moments: milliseconds a write.
OneClient OneClientAgainstFloor(const Server& server, const std::string& database,
                                const std::filesystem::path& folder) {
  RemoteBackend::Requests line(server.address);
  constexpr int Senders = OneClientSenders;
  std::vector<Player> players;
  for (int i = 0; i <= Senders; ++i) players.push_back(SignUp(line));
  // Where the time goes: a request that touches no database, and a read of the document that is written.
  const double bare = Time([&] {
                        for (int n = 0; n < OneClientWrites; ++n) line.Handle({Operation::GetTime});
                      }) /
                      OneClientWrites;
  const double read =
      Time([&] {
        for (int n = 0; n < OneClientWrites; ++n)
          Ask(line, players[n % Senders], Operation::GetDocument, {"friendAction", players[Senders].uid});
      }) /
      OneClientWrites;
  Floor floor(database, folder);
  OneClient result;
  for (int turn = 0; turn < OneClientWrites; turn += Senders) {
    result.floor += Time([&] {
      for (int n = turn; n < turn + Senders; ++n) floor.Write(n);
    });
    result.write += Time([&] {
      for (int n = turn; n < turn + Senders; ++n)
        Send(line, players[n % Senders], FriendActionOf(players[n % Senders], players[Senders]), n);
    });
  }
  result.floor /= OneClientWrites;
  result.write /= OneClientWrites;
  Note(fmt::format(
      "at one client: {:.3f} ms a request without the database, {:.3f} ms a read, {:.3f} ms a write, "
      "{:.3f} ms the bare commit",
      bare, read, result.write, result.floor));
  return result;
}

// Writes a second from `clients` players at once for a while, each on a line of its own.
double WritesPerSecond(const std::vector<std::string>& addresses, int clients, int* errors) {
  std::vector<std::thread> threads;
  std::atomic<int> done = 0;
  std::atomic<int> failed = 0;
  const auto end = Clockwork::now() + std::chrono::duration_cast<Clockwork::duration>(
                                          std::chrono::duration<double>(ManyClientsSeconds));
  std::atomic<int> ready = 0;
  for (int i = 0; i < clients; ++i) {
    threads.emplace_back([&, i] {
      RemoteBackend::Requests line(addresses[static_cast<size_t>(i) % addresses.size()]);
      // Each client writes in turn as a few players, each of whom stays within the limit per player.
      constexpr int Senders = 4;
      std::vector<Player> senders;
      for (int k = 0; k < Senders; ++k) senders.push_back(SignUp(line));
      const Player friendOf = SignUp(line);
      ++ready;
      while (ready < clients) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      for (int n = 0; Clockwork::now() < end && n < 100'000; ++n) {
        const Player& me = senders[static_cast<size_t>(n % Senders)];
        if (Send(line, me, FriendActionOf(me, friendOf), n)) {
          ++done;
        } else {
          ++failed;
        }
      }
    });
  }
  const auto start = Clockwork::now();
  for (auto& thread : threads) thread.join();
  if (errors) *errors = failed;
  return done / (MillisecondsSince(start) / 1000);
}

// A push connection to the server from a loopback address of its own, asked for but not waited for; the
// socket, whether it connected or not.
int PushConnectionFrom(const Server& server, const char* address, bool* open) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in from{.sin_family = AF_INET};
  inet_pton(AF_INET, address, &from.sin_addr);
  sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(std::stoi(server.port)))};
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  const std::string upgrade =
      "GET /v1/listen HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
  *open = bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
          connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
          send(socket, upgrade.data(), upgrade.size(), MSG_NOSIGNAL) > 0;
  return socket;
}

// A listen message on a node that needs no sign-in, as a client's text frame, masked with a key of zeros,
// which leaves the text as it is.
std::string ListenFrame(int id) {
  const std::string message = fmt::format(R"({{"listen":{},"path":["main","config"],"token":""}})", id % 50);
  return std::string{'\x81', static_cast<char>(0x80 | message.size()), 0, 0, 0, 0} + message;
}

// One signed-out attacker sends listen messages as fast as a connection takes them, with the same few ids
// again and again, and connects again whenever the server cuts it off. From an address of its own: a flood
// costs its own address its allowance, which the other attacker, as another caller, does not share.
void FloodListens(const Server& server, Clockwork::time_point end) {
  while (Clockwork::now() < end) {
    bool open = false;
    const int socket = PushConnectionFrom(server, "127.0.3.1", &open);
    for (int i = 0; open && Clockwork::now() < end; ++i) {
      const std::string frame = ListenFrame(i);
      open = send(socket, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
    }
    close(socket);
  }
}

// So many readers, each of their own account, page through a diary's newest batches after a time, as
// often as they may.
void PageThroughADiary(const Server& server, const backend::Path& diary, int readers, int64_t after,
                       Clockwork::time_point end) {
  std::vector<std::thread> threads;
  for (int r = 0; r < readers; ++r) {
    threads.emplace_back([&] {
      RemoteBackend::Requests own(server.address);
      const Player reader = SignUp(own);
      const Json query = Json::Members{{"field", "chatTime"},
                                       {"comparison", "Greater"},
                                       {"value", after},
                                       {"descending", true},
                                       {"limit", 10}};
      while (Clockwork::now() < end) Ask(own, reader, Operation::QueryDocuments, diary, query);
    });
  }
  for (auto& thread : threads) thread.join();
}

// One attacker writes their cat's diary full of large batches as fast as they may, while visitors of theirs
// page through its newest, each as often as a player may.
void PadADiary(const Server& server, Clockwork::time_point end) {
  RemoteBackend::Requests line(server.address);
  const Player padder = SignUp(line);
  const backend::Path diary{"catChat", padder.uid, "mimi"};
  std::thread visitors([&] { PageThroughADiary(server, diary, DiaryVisitors, 0, end); });
  const std::string lines(60'000, 'x');
  for (int64_t time = 1; Clockwork::now() < end; ++time) {
    backend::Path batch = diary;
    batch.push_back(std::to_string(time));
    Ask(line, padder, Operation::SetDocument, std::move(batch),
        Json::Members{{"fields", Json::Members{{"chatHistory", lines}, {"chatTime", time}}}});
  }
  visitors.join();
}

// A diary at its cap, of batches as large as they may be, laid by those who run the server, as its owner
// would have written it over days.
backend::Path PadADiaryToItsCap(const Server& server) {
  RemoteBackend::Requests line(server.address);
  const Player owner = SignUp(line);
  const backend::Path diary{"catChat", owner.uid, "mimi"};
  backend::Service beside({.folder = server.folder, .database = server.database, .prepare = false});
  const Json::Members lines{{"chatHistory", std::string(60'000, 'x')}};
  beside.database().Transaction([&] {
    for (int64_t time = 1; time <= static_cast<int64_t>(backend::MaxDiaryBatches); ++time) {
      Json::Members fields = lines;
      fields.emplace_back("chatTime", time);
      beside.database().Run(
          "INSERT INTO documents (collection, id, version, fields, chat_time) VALUES (?, ?, 1, ?, ?)",
          {backend::JoinPath(diary), std::to_string(time), Json(std::move(fields)).Dump(), time});
    }
  });
  return diary;
}

// Push connections of one address each send a burst of listen messages at once, and connect again as soon
// as all are cut off.
void BurstListens(const Server& server, Clockwork::time_point end) {
  std::string burst;
  for (int i = 0; i < ListensABurst; ++i) burst += ListenFrame(i);
  while (Clockwork::now() < end) {
    std::vector<int> sockets;
    for (int c = 0; c < BurstConnections; ++c) {
      bool open = false;
      const int socket = PushConnectionFrom(server, "127.0.3.2", &open);
      if (open) send(socket, burst.data(), burst.size(), MSG_NOSIGNAL);
      sockets.push_back(socket);
    }
    // Until the server has cut them, or a while.
    char buffer[65536];
    const auto wait = Clockwork::now() + std::chrono::seconds(1);
    for (const int socket : sockets) {
      timeval patience{0, 100'000};
      setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
      while (Clockwork::now() < wait && read(socket, buffer, sizeof buffer) > 0) {
      }
      close(socket);
    }
  }
}

enum class Attack { None, FloodAndPad, PaddedDiary, ListenBursts };

// Many players at once on asynchronous connections: each signs in, listens on a pushed node, and sends a
// friend action and a save write now and then.
struct Crowd {
  struct Result {
    int players = 0;
    int listening = 0;
    int requests = 0;
    int errors = 0;
    double p99 = 0;
    double median = 0;
  };

  static Result Run(const Server& server, int players, double seconds, Attack attack = Attack::None,
                    backend::Path diary = {}) {
    Crowd crowd(server);
    crowd.diary = std::move(diary);
    return crowd.Play(players, seconds, attack);
  }

 private:
  explicit Crowd(const Server& server) : server(server) {}

  struct Member : std::enable_shared_from_this<Member> {
    Member(Crowd& crowd, int n)
        : crowd(crowd), n(n), stream(crowd.loop), socket(crowd.loop), pause(crowd.loop) {}

    Crowd& crowd;
    int n;
    Player me;
    std::string target;
    beast::tcp_stream stream;
    websocket::stream<beast::tcp_stream> socket;
    asio::steady_timer pause;
    beast::flat_buffer buffer;
    beast::flat_buffer pushBuffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
    int sent = 0;
    bool heard = false;
    std::atomic<bool> signedIn = false;
    Clockwork::time_point asked;

    // Players come from many addresses, a few dozen of them from each.
    asio::ip::address From() const {
      return asio::ip::make_address(fmt::format("127.0.1.{}", 1 + n % CrowdAddresses));
    }

    void Start() {
      beast::error_code ignored;
      static_cast<void>(stream.socket().open(tcp::v4(), ignored));
      static_cast<void>(stream.socket().bind({From(), 0}, ignored));
      stream.async_connect(crowd.endpoint, [self = shared_from_this()](beast::error_code error) {
        if (error) return self->crowd.Fail();
        self->Post(R"({"operation":"SignInAnonymously"})", "", [self](const Json& answer) {
          const int n = ++codes;
          self->me = {answer["account"]["uid"].AsString(), answer["token"].AsString(), CodeOf(n)};
          const std::string code =
              Json(Json::Members{
                       {"operation", "MergeDocument"},
                       {"path", Json::Array{"uid_to_sns_id", self->me.uid}},
                       {"body", Json::Members{{"fields", Json::Members{{"sns_id", self->me.code}}}}}})
                  .Dump();
          self->Post(code, self->me.token, [self](const Json&) {
            const std::string save =
                Json(Json::Members{
                         {"operation", "MergeDocument"},
                         {"path", Json::Array{"users", self->me.uid}},
                         {"body", Json::Members{{"fields", Json::Members{{"save_data", SaveText(0)}}}}}})
                    .Dump();
            self->Post(save, self->me.token, [self](const Json&) {
              self->signedIn = true;
              self->Listen();
              self->Next();
            });
          });
        });
      });
    }

    void Listen() {
      beast::error_code ignored;
      static_cast<void>(beast::get_lowest_layer(socket).socket().open(tcp::v4(), ignored));
      static_cast<void>(beast::get_lowest_layer(socket).socket().bind({From(), 0}, ignored));
      socket.next_layer().async_connect(crowd.endpoint, [self = shared_from_this()](beast::error_code error) {
        if (error) return self->crowd.Fail();
        self->socket.async_handshake("127.0.0.1", "/v1/listen", [self](beast::error_code error) {
          if (error) return self->crowd.Fail();
          auto message =
              std::make_shared<std::string>(Json(Json::Members{{"listen", 1},
                                                               {"path", Json::Parse(R"(["main","config"])")},
                                                               {"token", self->me.token}})
                                                .Dump());
          self->socket.async_write(asio::buffer(*message), [self, message](beast::error_code error, size_t) {
            if (error) return self->crowd.Fail();
            self->ReadPush();
          });
        });
      });
    }

    void ReadPush() {
      socket.async_read(pushBuffer, [self = shared_from_this()](beast::error_code error, size_t) {
        if (error) return;
        if (!std::exchange(self->heard, true)) ++self->crowd.listening;
        self->pushBuffer.consume(self->pushBuffer.size());
        self->ReadPush();
      });
    }

    // A player's day, one step after each pause: a visit that reads the friend's save, the hearts given
    // there in one batch, a help for a facility, a fetch of what friends left in the own documents with
    // their clearing, and a save of the own island.
    void Next() {
      if (Clockwork::now() >= crowd.end) return Close();
      std::uniform_real_distribution<double> wait(0, 2 * CrowdPauseSeconds);
      pause.expires_after(
          std::chrono::duration_cast<Clockwork::duration>(std::chrono::duration<double>(wait(crowd.draw))));
      pause.async_wait([self = shared_from_this()](beast::error_code) {
        if (Clockwork::now() >= self->crowd.end) return self->Close();
        const std::string friendUid = self->crowd.FriendOf(self->n);
        const auto next = [self] { self->Next(); };
        switch (self->sent++ % 5) {
          case 0:
            return self->Ask("GetDocument", Json::Array{"users", friendUid}, {}, [self](const Json& answer) {
              if (answer["status"].AsString() != "Ok") self->crowd.Fail();
              self->Next();
            });
          case 1: return self->Append(true, friendUid, next);
          case 2: return self->Append(false, friendUid, next);
          case 3: return self->Fetch(next);
          default:
            return self->Ask("MergeDocument", Json::Array{"users", self->me.uid},
                             Json::Members{{"fields", Json::Members{{"save_data", SaveText(self->sent)}}}},
                             [self](const Json& answer) {
                               if (answer["status"].AsString() != "Ok") self->crowd.Fail();
                               self->Next();
                             });
        }
      });
    }

    // One request, timed from its sending to its whole answer, which `then` gets with its status.
    void Ask(const char* operation, Json path, Json body, std::function<void(const Json&)> then) {
      Json::Members request{{"operation", operation}, {"path", std::move(path)}};
      if (!body.isNull()) request.emplace_back("body", std::move(body));
      asked = Clockwork::now();
      Exchange(Json(std::move(request)).Dump(), me.token,
               [self = shared_from_this(), then](const Json& answer) {
                 self->crowd.Record(MillisecondsSince(self->asked));
                 then(answer);
               });
    }

    // As the game changes a shared document: read it, change it, and write it only if nobody wrote it
    // meanwhile; otherwise again, a few times.
    void Transaction(const std::string& collection, const std::string& id,
                     std::function<Json::Members(const Json& fields)> change, std::string writeId,
                     std::function<void()> then, int attempt = 1) {
      const Json path = Json::Array{collection, id};
      Ask("GetDocument", path, {},
          [self = shared_from_this(), collection, id, change, writeId, then, attempt,
           path](const Json& read) {
            if (read["status"].AsString() != "Ok") {
              self->crowd.Fail();
              return then();
            }
            Json::Members fields = change(read["body"]["fields"]);
            if (fields.empty()) return then();
            Json::Members body{{"fields", std::move(fields)}, {"ifVersion", read["body"]["version"]}};
            if (!writeId.empty()) body.emplace_back("writeId", writeId);
            self->Ask("MergeDocument", path, Json(std::move(body)),
                      [self, collection, id, change, writeId, then, attempt](const Json& written) {
                        const std::string& status = written["status"].AsString();
                        if (status == "Aborted" && attempt < 10)
                          return self->Transaction(collection, id, change, writeId, then, attempt + 1);
                        if (status != "Ok") self->crowd.Fail();
                        then();
                      });
          });
    }

    // The sender's own entry in the friend's document gains the actions, in the friend's form, as the
    // game writes it: the hearts given on a visit in one batch, in the compact form, and a facility's help
    // in the plain one. A long entry starts again, as the friend clears it now and then.
    void Append(bool compact, const std::string& friendUid, std::function<void()> then) {
      const Player me = this->me;
      const int n = sent;
      const auto action = [me, n](FriendActionType type, std::string value1, std::string value3) {
        std::string guid = fmt::format("{}-{}-{}", me.uid, n, value1 + value3);
        return FriendAction{type,         me.uid, me.code, "Crowd",        std::move(value1),
                            "2026-12-30", value3, "",      std::move(guid)};
      };
      Transaction(
          compact ? "friendActionOpt" : "friendAction", friendUid,
          [me, compact, action](const Json& fields) {
            const Json* entry = fields.Find(me.code);
            const std::string before =
                entry && entry->isString() && entry->AsString().size() < 3000 ? entry->AsString() : "";
            std::string text;
            if (compact) {
              auto list = before.empty() ? nullptr : FromJsonText<FriendActionListOptimized>(before);
              if (!list) list = std::make_shared<FriendActionListOptimized>(me.uid, me.code, "Crowd");
              for (const char* cat : {"tabbycat", "ashort", "calico"})
                list->Add(action(FriendActionType::GiveHeartToIslandCat, "", cat));
              text = ToJsonText(*list);
            } else {
              auto list = before.empty() ? nullptr : FromJsonText<FriendActionList>(before);
              if (!list) list = std::make_shared<FriendActionList>();
              list->actions.push_back(
                  std::make_shared<FriendAction>(action(FriendActionType::FacilityHelp, "drinkShop", "")));
              text = ToJsonText(*list);
            }
            return Json::Members{{me.code, text}};
          },
          "", std::move(then));
    }

    // Both own documents are read, and each then loses in a named transaction exactly the entries that
    // were read, as a fetch clears what it credited.
    void Fetch(std::function<void()> then) {
      const auto clearing = fmt::format("{}-{}", me.uid, sent);
      const auto clear = [self = shared_from_this(), clearing](const std::string& collection,
                                                               const Json& read, std::function<void()> done) {
        if (read.members().empty()) return done();
        self->Transaction(
            collection, self->me.uid,
            [read](const Json& fields) {
              Json::Members gone;
              for (const auto& [sender, text] : read.members())
                if (const Json* now = fields.Find(sender); now && *now == text)
                  gone.emplace_back(sender, Json());
              return gone;
            },
            clearing, std::move(done));
      };
      Ask("GetDocument", Json::Array{"friendAction", me.uid}, {},
          [self = shared_from_this(), clear, then](const Json& plain) {
            if (plain["status"].AsString() != "Ok") {
              self->crowd.Fail();
              return then();
            }
            self->Ask("GetDocument", Json::Array{"friendActionOpt", self->me.uid}, {},
                      [self, clear, then, plainFields = plain["body"]["fields"]](const Json& compact) {
                        if (compact["status"].AsString() != "Ok") {
                          self->crowd.Fail();
                          return then();
                        }
                        clear("friendActionOpt", compact["body"]["fields"],
                              [clear, plainFields, then] { clear("friendAction", plainFields, then); });
                      });
          });
    }

    void Post(const std::string& body, const std::string& token, std::function<void(const Json&)> then) {
      Exchange(body, token, [self = shared_from_this(), then](const Json& answer) {
        if (answer["status"].AsString() != "Ok") {
          self->crowd.Fail();
          return self->Next();
        }
        then(answer["body"]);
      });
    }

    void Exchange(const std::string& body, const std::string& token, std::function<void(const Json&)> then) {
      request = {http::verb::post, "/v1/request", 11};
      request.set(http::field::host, "127.0.0.1");
      if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
      request.keep_alive(true);
      request.body() = body;
      request.prepare_payload();
      http::async_write(stream, request,
                        [self = shared_from_this(), then = std::move(then)](beast::error_code error, size_t) {
                          if (error) return self->crowd.Fail();
                          self->response = {};
                          http::async_read(self->stream, self->buffer, self->response,
                                           [self, then](beast::error_code error, size_t) {
                                             if (error) return self->crowd.Fail();
                                             then(Json::Parse(self->response.body()));
                                           });
                        });
    }

    void Close() {
      beast::error_code ignored;
      static_cast<void>(stream.socket().close(ignored));
      static_cast<void>(beast::get_lowest_layer(socket).socket().close(ignored));
    }
  };

  // The next player's uid, once they have signed in; until then the own.
  std::string FriendOf(int n) {
    const auto& other = members[static_cast<size_t>((n + 1) % static_cast<int>(members.size()))];
    return other->signedIn ? other->me.uid : members[static_cast<size_t>(n)]->me.uid;
  }

  void Fail() { ++errors; }

  // The answers of the first seconds, while thousands sign in and connect at once, are not counted.
  void Record(double milliseconds) {
    if (Clockwork::now() < warm) return;
    const std::scoped_lock lock(mutex);
    latencies.push_back(milliseconds);
  }

  Result Play(int players, double seconds, Attack attack) {
    endpoint =
        tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(std::stoi(server.port)));
    end = Clockwork::now() +
          std::chrono::duration_cast<Clockwork::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> attackers;
    if (attack == Attack::FloodAndPad) {
      attackers.emplace_back([this] { FloodListens(server, end); });
      attackers.emplace_back([this] { PadADiary(server, end); });
    }
    if (attack == Attack::PaddedDiary) {
      attackers.emplace_back([this] {
        PageThroughADiary(server, diary, PaddedDiaryReaders, std::numeric_limits<int64_t>::min(), end);
      });
    }
    if (attack == Attack::ListenBursts) attackers.emplace_back([this] { BurstListens(server, end); });
    warm = Clockwork::now() +
           std::chrono::duration_cast<Clockwork::duration>(std::chrono::duration<double>(WarmUpSeconds));
    for (int i = 0; i < players; ++i) members.push_back(std::make_shared<Member>(*this, i));
    for (auto& member : members) member->Start();
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
      threads.emplace_back(
          [this, seconds] { loop.run_for(std::chrono::seconds(static_cast<int>(seconds) + 30)); });
    for (auto& thread : threads) thread.join();
    for (auto& thread : attackers) thread.join();
    Result result{
        players,          listening, static_cast<int>(latencies.size()), errors, Percentile(latencies, 0.99),
        Median(latencies)};
    return result;
  }

  const Server& server;
  backend::Path diary;
  asio::io_context loop;
  tcp::endpoint endpoint;
  Clockwork::time_point end;
  Clockwork::time_point warm;
  std::mutex mutex;
  std::vector<std::shared_ptr<Member>> members;
  std::vector<double> latencies;
  std::atomic<int> errors = 0;
  std::atomic<int> listening = 0;
  std::minstd_rand draw{1};
};

// New accounts and sign-ins a second for each second of the server's processor time, at as many clients
// at once as the writes above. A new account is an anonymous sign-in, which makes it and opens its first
// session; a sign-in proves a game-service account with a signed proof and opens a session of it.
std::pair<double, double> SignInsPerCore(const Server& server) {
  std::atomic<int> failed = 0;
  const auto per = [&](const std::function<backend::Response(RemoteBackend::Requests&, int)>& work) {
    const double before = server.ProcessorSeconds();
    std::vector<std::thread> threads;
    for (int t = 0; t < ManyClients; ++t) {
      threads.emplace_back([&, t] {
        RemoteBackend::Requests line(server.address);
        for (int i = t; i < SignIns; i += ManyClients) failed += work(line, i).status != Status::Ok;
      });
    }
    for (auto& thread : threads) thread.join();
    return SignIns / std::max(server.ProcessorSeconds() - before, 1e-6);
  };
  const double accounts =
      per([](RemoteBackend::Requests& line, int) { return line.Handle({Operation::SignInAnonymously}); });
  const auto signIn = [](RemoteBackend::Requests& line, int i) {
    const Json credential = Json::Members{
        {"provider", "games"}, {"proof", backend::StandInProof::Sign(Key, fmt::format("player{}", i))}};
    return line.Handle({Operation::SignInWithCredential, {}, credential});
  };
  // The first round makes the accounts; the second signs in to them.
  per(signIn);
  const double signIns = per(signIn);
  if (failed > 0) Note(fmt::format("{} sign-ins failed", failed.load()));
  return {accounts, signIns};
}

void RaiseOpenFiles() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = std::min<rlim_t>(files.rlim_max, 65536);
  setrlimit(RLIMIT_NOFILE, &files);
}

void NoteCrowd(const Crowd::Result& crowd, const char* store) {
  Note(
      fmt::format("{}: {} players for {} s, each visiting, giving hearts and a help, fetching and saving: {} "
                  "listening, {} "
                  "requests, {} errors, median {:.2f} ms, p99 {:.2f} ms",
                  store, crowd.players, CrowdSeconds, crowd.listening, crowd.requests, crowd.errors,
                  crowd.median, crowd.p99));
}

// With a store named, the figures are noted first; the SQLite run's figures are noted where it runs.
void PrintCrowd(const Crowd::Result& crowd, const char* store, const std::string& prefix) {
  if (*store) NoteCrowd(crowd, store);
  Print((prefix + "crowd_errors").c_str(), crowd.errors);
  Print((prefix + "crowd_p99_ms").c_str(), crowd.p99);
}

}  // namespace

int BenchServer(const std::string& given, const std::string& postgres) {
  // For 5,000 players, each with two connections, in this process and in the server it starts.
  RaiseOpenFiles();
  // The threads that this one starts from now on keep to the load's cores.
  if (cores.apart) sched_setaffinity(0, sizeof cores.load, &cores.load);
  Note(cores.apart ? fmt::format("the servers run on {} cores, the load on {}", CPU_COUNT(&cores.servers),
                                 CPU_COUNT(&cores.load))
                   : std::string("the servers and the load share the machine's few cores"));
  QTemporaryDir scratch;
  const std::filesystem::path folder = scratch.path().toStdString();

  Server server(folder / "server", "");
  const auto [one, floor] = OneClientAgainstFloor(server, "", folder);
  int errors = 0;
  const double many = WritesPerSecond({server.address}, ManyClients, &errors);
  Note(fmt::format(
      "SQLite: the bare database commits a write in {:.3f} ms ({:.0f} a second); the server takes {:.3f} ms "
      "a write at one client, and {:.0f} writes a second at {} clients ({} errors)",
      floor, 1000 / floor, one, many, ManyClients, errors));
  const auto [accounts, signIns] = SignInsPerCore(server);
  Note(fmt::format(
      "{:.0f} new accounts and {:.0f} sign-ins a second for each second of the server's processor time",
      accounts, signIns));
  // Every simulated player signs in from the one address, which the sign-ins above have used up to its
  // limit for callers without a session: it fills again meanwhile.
  std::this_thread::sleep_for(std::chrono::seconds(5));
  const Crowd::Result crowd = Crowd::Run(server, CrowdPlayers, CrowdSeconds);
  NoteCrowd(crowd, "SQLite");
  const Crowd::Result attacked = Crowd::Run(server, CrowdPlayers, AttackedCrowdSeconds, Attack::FloodAndPad);
  Note(fmt::format(
      "the same players for {} s while one floods listen messages and another pads a diary that {} visitors "
      "page through: {} requests, {} errors, median {:.2f} ms, p99 {:.2f} ms",
      AttackedCrowdSeconds, DiaryVisitors, attacked.requests, attacked.errors, attacked.median,
      attacked.p99));
  Note(fmt::format("the attackers took the crowd's p99 to {:.2f} times what it was without them",
                   attacked.p99 / std::max(crowd.p99, 1e-6)));
  std::this_thread::sleep_for(std::chrono::seconds(5));
  const Crowd::Result padded =
      Crowd::Run(server, CrowdPlayers, AttackedCrowdSeconds, Attack::PaddedDiary, PadADiaryToItsCap(server));
  Note(
      fmt::format("the same players for {} s while {} accounts page through a diary of {} batches of 60 KB "
                  "from the least "
                  "time on: {} requests, {} errors, median {:.2f} ms, p99 {:.2f} ms",
                  AttackedCrowdSeconds, PaddedDiaryReaders, backend::MaxDiaryBatches, padded.requests,
                  padded.errors, padded.median, padded.p99));
  std::this_thread::sleep_for(std::chrono::seconds(5));
  const Crowd::Result bursts = Crowd::Run(server, CrowdPlayers, AttackedCrowdSeconds, Attack::ListenBursts);
  Note(fmt::format(
      "the same players for {} s while {} push connections of one address burst {} listen messages each, "
      "again and again: {} requests, {} errors, median {:.2f} ms, p99 {:.2f} ms",
      AttackedCrowdSeconds, BurstConnections, ListensABurst, bursts.requests, bursts.errors, bursts.median,
      bursts.p99));

  std::this_thread::sleep_for(std::chrono::seconds(5));
  BenchChatFanOut(server.address, std::stoi(server.port));
  BenchFriendReads(server.address, "");

  Print("server_write_vs_floor", one / floor);
  Print("server_64_rate_vs_floor", many / (1000 / floor));
  Print("accounts_per_core_vs_400", accounts / 400);
  Print("sign_ins_per_core_vs_900", signIns / 900);
  PrintCrowd(crowd, "", "");
  Print("crowd_p99_attacked_ms", attacked.p99);
  Print("crowd_p99_padded_diary_ms", padded.p99);
  Print("crowd_p99_listen_bursts_ms", bursts.p99);

  if (given.empty() && postgres.empty()) {
    Note("no PostgreSQL server named (--database or PLOVERTIDE_TEST_POSTGRESQL): its figures are left out");
    return 0;
  }
  // A database of the bench's own, on the server that the environment names.
  const std::string name = "bench_" + std::to_string(getpid());
  if (given.empty()) Database::ConnectTo(postgres + "postgres")->Run(("CREATE DATABASE " + name).c_str());
  const std::string database = given.empty() ? postgres + name : given;
  OneClient pg;
  double oneServer = 0;
  double twoServers = 0;
  {
    Server first(folder / "first", database);
    pg = OneClientAgainstFloor(first, database, folder);
    oneServer = WritesPerSecond({first.address}, ManyClients * 2, nullptr);
    Server second(folder / "second", database);
    twoServers = WritesPerSecond({first.address, second.address}, ManyClients * 2, &errors);
    BenchFriendReads(first.address, "postgresql_");
    std::this_thread::sleep_for(std::chrono::seconds(5));
    PrintCrowd(Crowd::Run(first, CrowdPlayers, CrowdSeconds), "PostgreSQL", "postgresql_");
  }
  Note(fmt::format(
      "PostgreSQL: the bare database commits a write in {:.3f} ms; the server takes {:.3f} ms at one client; "
      "at {} clients one server commits {:.0f} writes a second, two servers {:.0f} ({} errors)",
      pg.floor, pg.write, ManyClients * 2, oneServer, twoServers, errors));
  Print("postgresql_write_vs_floor", pg.write / pg.floor);
  Print("postgresql_two_servers_vs_one", twoServers / oneServer);
  if (given.empty())
    Database::ConnectTo(postgres + "postgres")->Run(("DROP DATABASE " + name + " WITH (FORCE)").c_str());
  return 0;
}

// The crowd alone, on SQLite and, when a PostgreSQL server is named, on it too.
int BenchCrowdAlone(const std::string& given, const std::string& postgres) {
  RaiseOpenFiles();
  if (cores.apart) sched_setaffinity(0, sizeof cores.load, &cores.load);
  QTemporaryDir scratch;
  const std::filesystem::path folder = scratch.path().toStdString();
  {
    const Server server(folder / "server", "");
    PrintCrowd(Crowd::Run(server, CrowdPlayers, CrowdSeconds), "SQLite", "");
  }
  if (given.empty() && postgres.empty()) return 0;
  const std::string name = "bench_" + std::to_string(getpid());
  if (given.empty()) Database::ConnectTo(postgres + "postgres")->Run(("CREATE DATABASE " + name).c_str());
  {
    const Server server(folder / "first", given.empty() ? postgres + name : given);
    PrintCrowd(Crowd::Run(server, CrowdPlayers, CrowdSeconds), "PostgreSQL", "postgresql_");
  }
  if (given.empty())
    Database::ConnectTo(postgres + "postgres")->Run(("DROP DATABASE " + name + " WITH (FORCE)").c_str());
  return 0;
}

// The chat's figures alone, on a server of their own.
int BenchChatAlone() {
  RaiseOpenFiles();
  if (cores.apart) sched_setaffinity(0, sizeof cores.load, &cores.load);
  QTemporaryDir scratch;
  const Server server(std::filesystem::path(scratch.path().toStdString()) / "server", "");
  BenchChatFanOut(server.address, std::stoi(server.port));
  return 0;
}

}  // namespace pt::bench
