// bench --server's chat figures: the lines of one channel pushed to its 2,000 listeners while 3,000 listen to
// other channels, against bare WebSocket sends of the same bytes from this process; and a listener that stops
// reading, which the server cuts while the others hear on as before.

#include <fmt/format.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <mutex>
#include <thread>

#include "bench/Bench.h"
#include "platform/base/Json.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/services/RemoteBackend.h"

namespace pt::bench {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr int ChannelListeners = 2000;
constexpr int OtherListeners = 3000;
constexpr int Writers = 10;
constexpr double LineSeconds = 0.1;
constexpr int Lines = 200;
// Each writer takes its line back this long after the server answered, as the game does after its own
// lifetime, so that the channel holds about ten lines at a time.
constexpr double LineLifeSeconds = 1.0;
// The stalled game holds as many listeners on the channel as one connection may.
constexpr int StalledListeners = 100;
const Json Channel = Json::Array{"chat", "English", "1"};
const Json OtherChannels[] = {Json::Array{"chat", "English", "2"}, Json::Array{"chat", "English", "3"},
                              Json::Array{"chat", "Japanese", "1"}};

double Now() {
  return std::chrono::duration<double, std::milli>(Clockwork::now().time_since_epoch()).count();
}

// The numbers of the bench's lines in a pushed node: keys "b" and six digits.
template <class Found>
void EachLine(const std::string& text, Found found) {
  for (size_t at = text.find("\"b"); at != std::string::npos; at = text.find("\"b", at + 1)) {
    if (at + 9 >= text.size() || text[at + 8] != '"') continue;
    int number = 0;
    bool digits = true;
    for (size_t i = at + 2; i < at + 8; ++i) {
      digits &= text[i] >= '0' && text[i] <= '9';
      number = number * 10 + (text[i] - '0');
    }
    if (digits) found(number);
  }
}

// What every listener heard: when each line last arrived, how many of the channel heard it, and whether any
// other channel did.
struct Hearing {
  std::vector<std::atomic<double>> last = std::vector<std::atomic<double>>(Lines);
  std::vector<std::atomic<int>> heard = std::vector<std::atomic<int>>(Lines);
  std::atomic<int> strays = 0;
  std::vector<std::string> sample = std::vector<std::string>(Lines);
  std::mutex sampleMutex;

  void Heard(int number, bool onChannel, const std::string& message) {
    const int line = number % Lines;
    if (!onChannel) {
      ++strays;
      return;
    }
    ++heard[static_cast<size_t>(line)];
    const double now = Now();
    double seen = last[static_cast<size_t>(line)].load();
    while (now > seen && !last[static_cast<size_t>(line)].compare_exchange_weak(seen, now)) {
    }
    const std::scoped_lock lock(sampleMutex);
    if (sample[static_cast<size_t>(line)].empty()) sample[static_cast<size_t>(line)] = message;
  }
};

// One game's push connection, with its listeners on one node.
struct Listener : std::enable_shared_from_this<Listener> {
  Listener(asio::io_context& loop, Hearing& hearing, bool onChannel)
      : socket(loop), hearing(&hearing), onChannel(onChannel), seen(2 * Lines) {}

  void Start(const tcp::endpoint& endpoint, const std::string& token, const Json& path, int listeners,
             bool reads, std::atomic<int>& ready) {
    // Games come from many addresses, as a server takes only so many connections from one.
    static std::atomic<int> games = 0;
    beast::error_code ignored;
    (void)socket.next_layer().socket().open(tcp::v4(), ignored);
    (void)socket.next_layer().socket().bind(
        {asio::ip::make_address(fmt::format("127.0.2.{}", 1 + games++ % 64)), 0}, ignored);
    socket.next_layer().async_connect(endpoint, [=, this, self = shared_from_this(),
                                                 &ready](beast::error_code e) {
      if (e) return;
      socket.async_handshake("127.0.0.1", "/v1/listen", [=, this, &ready](beast::error_code e) {
        if (e) return;
        auto messages = std::make_shared<std::vector<std::string>>();
        for (int i = 1; i <= listeners; ++i)
          messages->push_back(Json(Json::Members{{"listen", i}, {"path", path}, {"token", token}}).Dump());
        Send(messages, 0, reads, ready);
      });
    });
  }

  void Send(std::shared_ptr<std::vector<std::string>> messages, size_t next, bool reads,
            std::atomic<int>& ready) {
    if (next == messages->size()) {
      ++ready;
      if (reads) Read();
      return;
    }
    socket.async_write(asio::buffer((*messages)[next]),
                       [=, this, self = shared_from_this(), &ready](beast::error_code e, size_t) {
                         if (!e) Send(messages, next + 1, reads, ready);
                       });
  }

  void Read() {
    socket.async_read(buffer, [this, self = shared_from_this()](beast::error_code e, size_t) {
      if (e) {
        closed = true;
        return;
      }
      const std::string text = beast::buffers_to_string(buffer.data());
      buffer.consume(buffer.size());
      EachLine(text, [&](int number) {
        if (number < 2 * Lines && !std::exchange(seen[static_cast<size_t>(number)], char{1}))
          hearing.load()->Heard(number, onChannel, text);
      });
      Read();
    });
  }

  websocket::stream<beast::tcp_stream> socket;
  beast::flat_buffer buffer;
  // Each round of lines has its own.
  std::atomic<Hearing*> hearing;
  bool onChannel;
  std::vector<char> seen;
  std::atomic<bool> closed = false;
};

struct Account {
  std::string uid;
  std::string token;
};

std::vector<Account> SignUp(const std::string& address, int count, bool withCodes) {
  std::vector<Account> accounts(static_cast<size_t>(count));
  std::vector<std::thread> threads;
  std::atomic<int> next = 0;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      RemoteBackend::Requests line(address);
      for (int i = next++; i < count; i = next++) {
        const backend::Response answer = line.Handle({backend::Operation::SignInAnonymously});
        if (answer.status != backend::Status::Ok)
          throw std::runtime_error("a sign-in failed: " + answer.message);
        Account& account = accounts[static_cast<size_t>(i)];
        account = {answer.body["account"]["uid"].AsString(), answer.body["token"].AsString()};
        if (!withCodes) continue;
        const std::string code = fmt::format("0000-7777-{:04}-{:04}", 1 + i, i);
        line.Handle({backend::Operation::MergeDocument,
                     {"uid_to_sns_id", account.uid},
                     Json::Members{{"fields", Json::Members{{"sns_id", code}}}},
                     account.token});
      }
    });
  }
  for (auto& thread : threads) thread.join();
  return accounts;
}

// Writes a line every 100 ms, in turn as each writer, and takes each back a while after its answer. Returns
// when each line's answer came.
std::vector<double> WriteLines(const std::string& address, const std::vector<Account>& writers, int first) {
  std::vector<double> answered(Lines, 0);
  RemoteBackend::Requests line(address);
  RemoteBackend::Requests taking(address);
  std::vector<std::pair<double, int>> toTake;
  const auto takeBack = [&] {
    if (!toTake.empty() && toTake.front().first <= Now()) {
      const int old = toTake.front().second;
      toTake.erase(toTake.begin());
      const Account& writer = writers[static_cast<size_t>(old % Writers)];
      taking.Handle({backend::Operation::UpdateTree, Strings::Split("chat/English/1", '/'),
                     Json::Members{{"children", Json::Members{{fmt::format("b{:06}", first + old), Json()}}}},
                     writer.token});
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  };
  const double start = Now();
  for (int i = 0; i < Lines; ++i) {
    while (Now() < start + i * LineSeconds * 1000) takeBack();
    const Account& writer = writers[static_cast<size_t>(i % Writers)];
    const std::string record =
        Json(Json::Members{
                 {"uid", writer.uid},
                 {"snsId", fmt::format("0000-7777-{:04}-{:04}", 1 + i % Writers, i % Writers)},
                 {"nickname", "Bench"},
                 {"chatType", 0},
                 {"chatData", fmt::format("Line {} of the bench, about as long as players write", i)}})
            .Dump();
    const Json children = Json::Members{
        {fmt::format("b{:06}", first + i),
         Json::Members{{"chat", record}, {"timestamp", Json::Members{{".serverValue", "timestamp"}}}}}};
    const backend::Response answer =
        line.Handle({backend::Operation::UpdateTree, Strings::Split("chat/English/1", '/'),
                     Json::Members{{"children", children}}, writer.token});
    answered[static_cast<size_t>(i)] = answer.status == backend::Status::Ok ? Now() : -1;
    toTake.emplace_back(Now() + LineLifeSeconds * 1000, i);
  }
  // The last lines go as the others did, so that the next round begins on a channel as empty as this one.
  while (!toTake.empty()) takeBack();
  return answered;
}

struct Round {
  double p99 = 0;
  int missed = 0;
  int strays = 0;
  int refused = 0;
};

Round Measure(const std::vector<double>& answered, const Hearing& hearing, int listeners) {
  // The last lines may still be on their way when the last answer comes.
  for (int wait = 0; wait < 200; ++wait) {
    bool all = true;
    for (int i = 0; i < Lines && all; ++i)
      all = answered[static_cast<size_t>(i)] < 0 || hearing.heard[static_cast<size_t>(i)] >= listeners;
    if (all) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Round round;
  std::vector<double> delays;
  // The first second's lines meet listeners that are still settling.
  for (int i = static_cast<int>(1 / LineSeconds); i < Lines; ++i) {
    if (answered[static_cast<size_t>(i)] < 0) {
      ++round.refused;
      continue;
    }
    if (hearing.heard[static_cast<size_t>(i)] < listeners) ++round.missed;
    delays.push_back(std::max(0.0, hearing.last[static_cast<size_t>(i)] - answered[static_cast<size_t>(i)]));
  }
  round.p99 = delays.empty() ? 0 : Percentile(delays, 0.99);
  if (std::getenv("CHAT_DEBUG")) {
    std::string all;
    for (size_t i = 0; i < delays.size(); ++i)
      if (delays[i] > 30) all += fmt::format(" {}:{:.0f}", i + 10, delays[i]);
    Note("slow lines:" + all);
  }
  round.strays = hearing.strays;
  return round;
}

// The floor: the same messages, sent bare from one process to as many sockets, timed from the first send
// to the last arrival.
double FloorP99(const std::vector<std::string>& messages) {
  asio::io_context loop;
  tcp::acceptor acceptor(loop, {asio::ip::make_address("127.0.0.1"), 0});
  std::vector<std::shared_ptr<websocket::stream<beast::tcp_stream>>> servers;
  std::vector<std::shared_ptr<Listener>> clients;
  Hearing hearing;
  std::atomic<int> ready = 0;
  std::function<void()> accept = [&] {
    acceptor.async_accept([&](beast::error_code e, tcp::socket socket) {
      if (e) return;
      auto server = std::make_shared<websocket::stream<beast::tcp_stream>>(std::move(socket));
      servers.push_back(server);
      server->async_accept([&ready](beast::error_code) { ++ready; });
      if (static_cast<int>(servers.size()) < ChannelListeners) accept();
    });
  };
  accept();
  const tcp::endpoint endpoint = acceptor.local_endpoint();
  for (int i = 0; i < ChannelListeners; ++i) {
    auto client = std::make_shared<Listener>(loop, hearing, true);
    clients.push_back(client);
    client->socket.next_layer().async_connect(endpoint, [client](beast::error_code e) {
      if (e) return;
      client->socket.async_handshake("127.0.0.1", "/", [client](beast::error_code e) {
        if (!e) client->Read();
      });
    });
  }
  std::vector<std::thread> threads;
  std::atomic<bool> done = false;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      while (!done) loop.run_for(std::chrono::milliseconds(100));
    });
  while (ready < ChannelListeners) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  std::vector<double> delays;
  for (size_t i = 0; i < messages.size(); ++i) {
    if (messages[i].empty()) continue;
    const auto text = std::make_shared<std::string>(messages[i]);
    const double sent = Now();
    for (auto& server : servers)
      asio::post(server->get_executor(), [server, text] {
        server->async_write(asio::buffer(*text), [server, text](beast::error_code, size_t) {});
      });
    const int line = static_cast<int>(i);
    while (hearing.heard[static_cast<size_t>(line)] < ChannelListeners && Now() < sent + 5000)
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    delays.push_back(hearing.last[static_cast<size_t>(line)] - sent);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  done = true;
  loop.stop();
  for (auto& thread : threads) thread.join();
  return delays.empty() ? 0 : Percentile(delays, 0.99);
}

}  // namespace

void BenchChatFanOut(const std::string& address, int port) {
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port));
  const std::vector<Account> writers = SignUp(address, Writers, true);
  const std::vector<Account> readers = SignUp(address, ChannelListeners + OtherListeners + 1, false);

  asio::io_context loop;
  Hearing first;
  Hearing second;
  std::atomic<int> ready = 0;
  std::vector<std::shared_ptr<Listener>> listeners;
  for (int i = 0; i < ChannelListeners + OtherListeners; ++i) {
    const bool onChannel = i < ChannelListeners;
    auto listener = std::make_shared<Listener>(loop, first, onChannel);
    listeners.push_back(listener);
    listener->Start(endpoint, readers[static_cast<size_t>(i)].token,
                    onChannel ? Channel : OtherChannels[i % 3], 1, true, ready);
  }
  std::vector<std::thread> threads;
  std::atomic<bool> done = false;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      while (!done) loop.run_for(std::chrono::milliseconds(100));
    });
  for (int wait = 0; ready < ChannelListeners + OtherListeners && wait < 3000; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::seconds(2));

  const Round calm = Measure(WriteLines(address, writers, 0), first, ChannelListeners);
  std::vector<std::string> messages = first.sample;

  // The same again, with one more game on the channel that never reads what it is sent.
  for (auto& listener : listeners) listener->hearing = &second;
  Hearing unread;
  auto stalled = std::make_shared<Listener>(loop, unread, true);
  stalled->Start(endpoint, readers.back().token, Channel, StalledListeners, false, ready);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const Round stalledRound = Measure(WriteLines(address, writers, Lines), second, ChannelListeners);
  // What the stalled game was sent is waiting for it; once it reads, it meets the end of the connection.
  stalled->Read();
  for (int wait = 0; !stalled->closed && wait < 500; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const bool cut = stalled->closed;
  done = true;
  loop.stop();
  for (auto& thread : threads) thread.join();

  const double floor = FloorP99(messages);
  Note(fmt::format(
      "chat: {} listeners on a channel and {} on others, a line every {} ms: p99 from the write's answer to "
      "the "
      "last delivery {:.2f} ms ({} lines missed by someone, {} heard elsewhere, {} refused); bare WebSocket "
      "sends of the same bytes {:.2f} ms; with a listener that stops reading, p99 {:.2f} ms ({} missed), and "
      "the server {} it",
      ChannelListeners, OtherListeners, LineSeconds * 1000, calm.p99, calm.missed, calm.strays, calm.refused,
      floor, stalledRound.p99, stalledRound.missed, cut ? "cut" : "did not cut"));
  Print("chat_fanout_p99_ms", calm.p99);
  Print("chat_fanout_vs_floor", calm.p99 / std::max(floor, 0.001));
  Print("chat_fanout_missed", calm.missed + calm.strays + calm.refused);
  Print("chat_stalled_p99_vs_calm", stalledRound.p99 / std::max(calm.p99, 0.001));
  Print("chat_stalled_listener_cut", cut ? 1 : 0);
}

}  // namespace pt::bench
