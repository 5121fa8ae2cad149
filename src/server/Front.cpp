#include "server/Front.h"

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <limits>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

#include "backend/Accounts.h"
#include "backend/DocumentCache.h"
#include "backend/Limits.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "server/Committer.h"
#include "server/Push.h"

namespace pt::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

// A request holds at most a whole document, or a file in Base64, and a little more.
constexpr size_t MaxRequestBytes = backend::MaxDocumentBytes + (backend::MaxDocumentBytes >> 2);
constexpr uint32_t MaxHeaderBytes = 16 << 10;
constexpr size_t MaxPushMessageBytes = 64 << 10;
constexpr size_t MaxListenersPerConnection = 100;
// A game that reads no pushes for this long is cut off, rather than have them pile up.
constexpr size_t MaxUnsentPushes = 2000;
// The whole of a request must arrive within this, and an idle connection is closed after it.
constexpr auto RequestTimeout = 60s;
constexpr auto AnswerTimeout = 30s;

// One player may send so many requests a second, with room for a burst (the front's options), and one
// address so many times that while signed out, as many players may share it. The rest are refused, so that
// nobody starves the others. A listen message on a push connection counts as a request, as it reads the
// node it names.
struct Rate {
  double perSecond;
  double burst;
  // For callers without a valid session, keyed by their address.
  double signedOutScale;
};
constexpr double SignedOutRequestsScale = 40;
// What one caller adds to the sinks of crashes and analytics, entry by entry: an address is held to what one
// player may add, so that no flood pushes the others' reports out of a sink.
constexpr Rate ReportEntries{2, 1000, 1};
// What one caller writes, in bytes: far more than a game's saves and friend actions, and little enough that
// nobody fills the database's journal for the others, whose writes share its commits.
constexpr Rate WrittenBytes{64 << 10, 1 << 20, 1};
// What one caller's answers hold, in bytes, as a player reads friends' islands and diaries.
constexpr Rate AnsweredBytes{1 << 20, 16 << 20, 40};
// A caller whose answers held more than this, beyond what the allowance has got back since, reads in the
// line of heavy readers, apart from everyone else's reads.
constexpr double HeavyReaderBytes = 1 << 20;
// A push connection listens to a few nodes, and now and then to another.
constexpr Rate ListensOfAConnection{20, 100, 1};
// A request refused as one too many is answered after this long.
constexpr auto RefusalPause = 250ms;
// A connection that keeps sending listen messages after so many refusals is cut off.
constexpr int MaxListenRefusals = 20;
constexpr size_t MaxCallers = 200'000;

// Connections held at once by one address, and by all: below the limit of the process's descriptors, which
// the database's connections and files need too.
constexpr size_t MaxConnectionsPerAddress = 256;
constexpr size_t DescriptorsKept = 128;
// After an accept fails, as when the descriptors have run out, the loop waits this long before the next.
constexpr auto AcceptPause = 100ms;

double Seconds(std::chrono::steady_clock::duration span) {
  return std::chrono::duration<double>(span).count();
}

// A bucket of one caller's requests, which refills at the rate.
struct Bucket {
  double tokens;
  std::chrono::steady_clock::time_point filled;

  // Taken anyway, the cost may take the tokens below nothing, but never below `floor`.
  bool Take(const Rate& rate, double scale, double cost, std::chrono::steady_clock::time_point now,
            bool anyway = false, double floor = -std::numeric_limits<double>::infinity()) {
    tokens = std::min(rate.burst * scale, tokens + Seconds(now - filled) * rate.perSecond * scale);
    filled = now;
    if (tokens < cost && !anyway) return false;
    tokens = std::max(tokens - cost, std::min(floor, tokens));
    return true;
  }
};

class CallerLimits {
 public:
  explicit CallerLimits(Rate rate) : rate(rate) {}

  bool Allow(const std::string& caller, bool signedOut, double cost = 1) {
    return Use(caller, signedOut, cost, false);
  }
  // Takes the cost whatever is left, so that the allowance may fall below nothing.
  void Charge(const std::string& caller, bool signedOut, double cost) { Use(caller, signedOut, cost, true); }
  // Takes the whole allowance, however often it is taken: it falls at most one whole allowance below
  // nothing, so that the caller is served again once it has refilled.
  void ChargeWhole(const std::string& caller, bool signedOut) {
    const double whole = rate.burst * (signedOut ? rate.signedOutScale : 1);
    Use(caller, signedOut, whole, true, -whole);
  }
  // How much of the allowance the caller has used and not yet got back.
  double Used(const std::string& caller, bool signedOut) {
    const double scale = signedOut ? rate.signedOutScale : 1;
    const auto now = std::chrono::steady_clock::now();
    const std::string& key = KeyOf(caller, signedOut);
    const std::scoped_lock lock(mutex);
    const auto found = buckets.find(key);
    if (found == buckets.end()) return 0;
    const Bucket& bucket = found->second;
    return std::max(
        0.0, rate.burst * scale - bucket.tokens - Seconds(now - bucket.filled) * rate.perSecond * scale);
  }

 private:
  bool Use(const std::string& caller, bool signedOut, double cost, bool anyway,
           double floor = -std::numeric_limits<double>::infinity()) {
    const double scale = signedOut ? rate.signedOutScale : 1;
    const auto now = std::chrono::steady_clock::now();
    const std::string& key = KeyOf(caller, signedOut);
    const std::scoped_lock lock(mutex);
    if (buckets.size() > MaxCallers) Prune(now);
    auto [bucket, fresh] = buckets.try_emplace(key, Bucket{rate.burst * scale, now});
    return bucket->second.Take(rate, scale, cost, now, anyway, floor);
  }

  // A caller's key is built in a buffer of the thread's, as most requests find their bucket already there.
  static const std::string& KeyOf(const std::string& caller, bool signedOut) {
    thread_local std::string key;
    key.assign(signedOut ? "@" : "");
    key += caller;
    return key;
  }

  // A bucket that would be full again is the same as none.
  void Prune(std::chrono::steady_clock::time_point now) {
    std::erase_if(buckets, [&](const auto& entry) {
      const double scale = entry.first.starts_with('@') ? rate.signedOutScale : 1;
      return entry.second.tokens + Seconds(now - entry.second.filled) * rate.perSecond * scale >=
             rate.burst * scale;
    });
  }

  const Rate rate;
  std::mutex mutex;
  std::unordered_map<std::string, Bucket> buckets;
};

bool Writes(backend::Operation operation) {
  using enum backend::Operation;
  return operation == SetDocument || operation == MergeDocument || operation == UpdateDocument ||
         operation == UpdateTree || operation == PutFile;
}

std::string BearerOf(const http::request<http::string_body>& request) {
  const beast::string_view field = request[http::field::authorization];
  const std::string_view header(field.data(), field.size());
  return header.starts_with("Bearer ") ? std::string(header.substr(7)) : std::string();
}

// The log takes so many refusals a second; of a flood, it says how many more there were, as writing each
// out would cost the server more than refusing it.
constexpr int RefusalsLoggedPerSecond = 20;

void LogRefused(const std::string& line) {
  static std::mutex mutex;
  static int64_t second = 0;
  static int64_t logged = 0;
  static int64_t unlogged = 0;
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  std::string skipped;
  bool logging = true;
  {
    const std::scoped_lock lock(mutex);
    if (now != second) {
      if (unlogged > 0) skipped = Format("Refused {0} more in the second before, unlogged", unlogged);
      second = now;
      logged = 0;
      unlogged = 0;
    }
    logging = logged < RefusalsLoggedPerSecond;
    ++(logging ? logged : unlogged);
  }
  if (!skipped.empty()) Log::Info(skipped);
  if (logging) Log::Info(line);
}

// What a caller chose, as a path, goes into the log so that it can't forge a line or cut one short: its
// control characters as escapes, and no more than a few hundred characters of it.
constexpr size_t MaxLoggedBytes = 300;

std::string Loggable(std::string_view text) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(std::min(text.size(), MaxLoggedBytes) + 16);
  size_t i = 0;
  for (; i < text.size() && out.size() < MaxLoggedBytes; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += Digits[c >> 4];
      out += Digits[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (i < text.size()) {
    // Not in the middle of a character.
    while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
    if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
    out += Format("... ({0} bytes in all)", text.size());
  }
  return out;
}

// A refusal in the log says what was asked and why, never who asked with what token.
void LogRefusal(backend::Operation operation, const backend::Path& path, const backend::Response& response) {
  LogRefused(Format("Refused {0} {1}: {2}: {3}", EnumName(operation), Loggable(backend::JoinPath(path)),
                    EnumName(response.status), Loggable(response.message)));
}

// A request's operation is named: a number is no name, whatever operation it would count as.
backend::Operation OperationOf(const Json& named) {
  if (!named.isString()) throw JsonError("The operation is named by a text");
  return FromJson<backend::Operation>(named);
}

// How many entries a report holds, as far as the front can tell: the service refuses one that holds no list.
size_t EntriesOf(const Json& body) {
  const Json* entries = body.Find("entries");
  return entries && entries->isArray() ? entries->items().size() : 0;
}

bool SignsIn(backend::Operation operation) {
  return operation == backend::Operation::SignInAnonymously ||
         operation == backend::Operation::SignInWithCredential;
}

// Written straight from the answer, without a copy of its body.
std::string AnswerText(const backend::Response& response) {
  JsonWriter writer;
  writer.Reserve(64 + response.message.size());
  writer.BeginObject();
  writer.PlainKey("status");
  writer.String(EnumName(response.status));
  writer.PlainKey("message");
  writer.String(response.message);
  writer.PlainKey("body");
  writer.Value(response.body);
  writer.EndObject();
  return writer.Take();
}

// Every answer has the same few fields, so its head is written straight out rather than through a
// general serializer, which costs more than the rest of a small answer's way out.
std::string HeadOf(http::status status, size_t bodyBytes, bool keepAlive) {
  const beast::string_view reason = http::obsolete_reason(status);
  std::string head;
  head.reserve(128);
  head += "HTTP/1.1 ";
  head += std::to_string(static_cast<unsigned>(status));
  head += ' ';
  head.append(reason.data(), reason.size());
  head += "\r\nContent-Type: application/json\r\nContent-Length: ";
  head += std::to_string(bodyBytes);
  head += keepAlive ? "\r\n\r\n" : "\r\nConnection: close\r\n\r\n";
  return head;
}

}  // namespace

struct Front::State {
  State(Committer& committer, Push& push, const FrontOptions& options)
      : committer(committer), push(push), options(options) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const size_t most = files.rlim_cur == RLIM_INFINITY ? 1 << 20 : static_cast<size_t>(files.rlim_cur);
    maxConnections = most > 2 * DescriptorsKept ? most - DescriptorsKept : most / 2;
  }

  Committer& committer;
  Push& push;
  FrontOptions options;
  CallerLimits limits{{options.requestsPerSecond, options.requestsAtOnce, SignedOutRequestsScale}};
  CallerLimits reports{ReportEntries};
  CallerLimits written{WrittenBytes};
  CallerLimits answered{AnsweredBytes};
  // The accounts that each address makes, whatever the way in.
  CallerLimits newAccounts{{options.newAccountsPerHour / 3600, options.newAccountsAtOnce, 1}};
  size_t maxConnections = 0;
  std::vector<std::unique_ptr<asio::io_context>> loops;
  // A loop whose connections all wait for the database has nothing else to do, and must not end.
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
  std::vector<std::unique_ptr<tcp::acceptor>> acceptors;
  std::vector<std::thread> threads;
  uint16_t port = 0;

  std::mutex mutex;
  std::atomic<bool> stopping = false;
  // Each connection's way to close itself when it is idle.
  std::unordered_map<const void*, std::function<void()>> closers;
  std::atomic<size_t> open = 0;
  std::condition_variable allClosed;

  void Enrol(const void* connection, std::function<void()> close) {
    const std::scoped_lock lock(mutex);
    closers.emplace(connection, std::move(close));
    open = closers.size();
  }
  void Leave(const void* connection) {
    const std::scoped_lock lock(mutex);
    closers.erase(connection);
    open = closers.size();
    if (closers.empty()) allClosed.notify_all();
  }
  // With at most one connection a thread on average, a write that holds up its thread for the sync to the
  // disk holds up next to nobody else.
  bool quiet() const { return open <= loops.size(); }

  void Accept(tcp::acceptor& acceptor, asio::io_context& loop);

  // Whom a request is counted against: the account of a session that the server knows to be open, and
  // otherwise the address, so that a made-up, ended or expired token gets no allowance of its own.
  std::pair<std::string, bool> Who(const std::string& token, const std::string& address) const {
    if (!token.empty() && options.sessions) {
      if (auto uid = options.sessions->UidOfSession(backend::Accounts::HashOfToken(token),
                                                    Clock::TrueUtcNow().Ticks()))
        return {std::move(*uid), false};
    }
    return {address, true};
  }

  // The connections of each address, counted from their accepting to their closing.
  std::mutex admitting;
  std::unordered_map<std::string, size_t> admitted;
  size_t admittedInAll = 0;
  std::chrono::steady_clock::time_point lastTurnedAway;

  std::shared_ptr<const std::string> Admit(const std::string& address) {
    const std::scoped_lock lock(admitting);
    size_t& count = admitted[address];
    if (admittedInAll >= maxConnections || count >= MaxConnectionsPerAddress) {
      if (count == 0) admitted.erase(address);
      const auto now = std::chrono::steady_clock::now();
      if (now - lastTurnedAway > 1s) {
        Log::Info(Format("Turned a connection away: {0} are open, {1} of them from its address",
                         admittedInAll, count));
        lastTurnedAway = now;
      }
      return nullptr;
    }
    ++count;
    ++admittedInAll;
    return {new std::string(address), [this](const std::string* gone) {
              {
                const std::scoped_lock lock(admitting);
                --admittedInAll;
                if (--admitted[*gone] == 0) admitted.erase(*gone);
              }
              delete gone;
            }};
  }
};

namespace {

class PushConnection : public PushSink, public std::enable_shared_from_this<PushConnection> {
 public:
  PushConnection(Front::State& front, beast::tcp_stream&& stream,
                 std::shared_ptr<const std::string> admission)
      : front(front),
        socket(std::move(stream)),
        admission(std::move(admission)),
        loop(&asio::query(socket.get_executor(), asio::execution::context)) {}

  ~PushConnection() override { front.Leave(this); }

  void Start(http::request<http::string_body> upgrade) {
    front.Enrol(this, [weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->Close();
    });
    beast::get_lowest_layer(socket).expires_never();
    socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    socket.read_message_max(MaxPushMessageBytes);
    socket.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
      if (!error) self->ReadNext();
    });
  }

  void Deliver(std::string message) override {
    asio::post(socket.get_executor(), [self = shared_from_this(), message = std::move(message)]() mutable {
      self->Queue(std::move(message));
    });
  }

  // Each connection stays on the loop that accepted it.
  const void* Thread() const override { return loop; }

  void DeliverTogether(News news) override {
    asio::post(socket.get_executor(), [news = std::move(news)]() mutable {
      for (auto& [sink, message] : news) static_cast<PushConnection&>(*sink).Queue(std::move(message));
    });
  }

 private:
  // On the connection's loop.
  void Queue(std::string message) {
    if (outbox.size() >= MaxUnsentPushes) return Close();
    outbox.push_back(std::move(message));
    if (outbox.size() == 1) WriteNext();
  }

  void Close() {
    asio::post(socket.get_executor(), [self = shared_from_this()] {
      beast::error_code ignored;
      (void)beast::get_lowest_layer(self->socket).socket().shutdown(tcp::socket::shutdown_both, ignored);
      beast::get_lowest_layer(self->socket).close();
    });
  }

  void ReadNext() {
    socket.async_read(buffer, [self = shared_from_this()](beast::error_code error, size_t) {
      if (error) return self->front.push.Forget(self.get());
      self->Take(beast::buffers_to_string(self->buffer.data()));
      self->buffer.consume(self->buffer.size());
      self->ReadNext();
    });
  }

  // {"listen": id, "path": [...], "token": "..."} or {"stop": id}.
  void Take(const std::string& text) {
    // What was read before the cut comes to nothing, and costs nothing more.
    if (cut) return;
    try {
      const Json message = Json::Parse(text);
      if (message.Find("stop")) return front.push.StopListening(this, message["stop"].AsInt64());
      const int64_t id = message["listen"].AsInt64();
      backend::Path path = FromJson<backend::Path>(message["path"]);
      std::string token = message["token"].AsString();
      const auto [caller, signedOut] = front.Who(token, *admission);
      if (!listens.Take(ListensOfAConnection, 1, 1, std::chrono::steady_clock::now()) ||
          !front.limits.Allow(caller, signedOut)) {
        // It costs its caller the whole allowance of requests, so that it can't come back at once.
        if (++refusals > MaxListenRefusals) {
          cut = true;
          front.limits.ChargeWhole(caller, signedOut);
          return Close();
        }
        return Refuse(id, backend::Status::Unavailable, "Too many listen messages: wait a moment");
      }
      if (front.push.CountOf(this) >= MaxListenersPerConnection) {
        return Refuse(
            id, backend::Status::TooLarge,
            "A connection may hold at most " + std::to_string(MaxListenersPerConnection) + " listeners");
      }
      front.push.Listen(shared_from_this(), id, std::move(path), std::move(token));
    } catch (const std::exception&) {
      LogRefused("Refused a push message: it is malformed");
    }
  }

  void Refuse(int64_t id, backend::Status status, const std::string& why) {
    LogRefused("Refused a listener: " + why);
    Deliver(Json(Json::Members{{"listener", id}, {"status", EnumName(status)}, {"message", why}}).Dump());
  }

  void WriteNext() {
    socket.text(true);
    socket.async_write(asio::buffer(outbox.front()),
                       [self = shared_from_this()](beast::error_code error, size_t) {
                         if (error) return;
                         self->outbox.pop_front();
                         if (!self->outbox.empty()) self->WriteNext();
                       });
  }

  Front::State& front;
  websocket::stream<beast::tcp_stream> socket;
  // The address that the connection counts against while it is open.
  std::shared_ptr<const std::string> admission;
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;
  Bucket listens{ListensOfAConnection.burst, std::chrono::steady_clock::now()};
  int refusals = 0;
  bool cut = false;
  const void* loop;
};

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(Front::State& front, tcp::socket&& socket, std::shared_ptr<const std::string> admission)
      : front(front),
        stream(std::move(socket)),
        pause(stream.get_executor()),
        admission(std::move(admission)) {}

  ~HttpConnection() { front.Leave(this); }

  void Start() {
    front.Enrol(this, [weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->CloseIfIdle();
    });
    ReadNext();
  }

 private:
  void CloseIfIdle() {
    asio::post(stream.get_executor(), [self = shared_from_this()] {
      if (!self->busy) self->stream.close();
    });
  }

  void ReadNext() {
    if (front.stopping) return stream.close();
    parser.emplace();
    parser->body_limit(MaxRequestBytes);
    parser->header_limit(MaxHeaderBytes);
    stream.expires_after(RequestTimeout);
    http::async_read(stream, buffer, *parser,
                     [self = shared_from_this()](beast::error_code error, size_t) { self->OnRead(error); });
  }

  void OnRead(beast::error_code error) {
    if (error == http::error::body_limit) {
      return Reply(
          http::status::payload_too_large,
          {backend::Status::TooLarge, "The request is larger than " + std::to_string(MaxRequestBytes)},
          false);
    }
    if (error) return stream.close();
    http::request<http::string_body> request = parser->release();
    if (websocket::is_upgrade(request) && request.target() == "/v1/listen") {
      // A push connection counts as a request of its address, so that one cut off can't come back at once.
      if (!front.limits.Allow(*admission, true))
        return RefuseLater({backend::Status::Unavailable, "Too many requests: wait a moment"}, false);
      std::make_shared<PushConnection>(front, std::move(stream), admission)->Start(std::move(request));
      return;
    }
    if (request.method() != http::verb::post || request.target() != "/v1/request") {
      return Reply(http::status::not_found, {backend::Status::NotFound, "There is no such address"},
                   request.keep_alive());
    }
    backend::Request call;
    try {
      Json body = Json::Parse(request.body());
      call.operation = OperationOf(body["operation"]);
      if (const Json* path = body.Find("path")) call.path = FromJson<backend::Path>(*path);
      if (Json* given = body.Find("body")) call.body = std::move(*given);
      if (const Json* operating = body.Find("asOperator")) call.asOperator = operating->AsBool();
      path = call.path;
    } catch (const std::exception&) {
      LogRefused("Refused a request: it is malformed");
      return Reply(http::status::bad_request, {backend::Status::InvalidArgument, "The request is malformed"},
                   request.keep_alive());
    }
    call.token = BearerOf(request);
    const auto [caller, signedOut] = front.Who(call.token, *admission);
    const bool tooMany = !front.limits.Allow(caller, signedOut);
    const bool tooManyReports =
        !tooMany && call.operation == backend::Operation::Report &&
        !front.reports.Allow(caller, signedOut, static_cast<double>(EntriesOf(call.body)));
    // A write goes through while something is left of the writer's allowance, and once it is kept, it is
    // charged its whole size: a large one may take the allowance below nothing, and its writer waits the
    // longer after. What is refused adds nothing to the journal, and costs nothing.
    const bool tooMuchWritten =
        !tooMany && !tooManyReports && Writes(call.operation) && !front.written.Allow(caller, signedOut, 0);
    const double written = Writes(call.operation) ? static_cast<double>(request.body().size()) : 0;
    // What a caller's answers held so far counts too, as reading and sending it cost the server: a request
    // goes through while something is left of the allowance, and its answer is charged once it is known.
    const bool tooMuchRead =
        !tooMany && !tooManyReports && !tooMuchWritten && !front.answered.Allow(caller, signedOut);
    if (tooMany || tooManyReports || tooMuchWritten || tooMuchRead) {
      const backend::Response refused{backend::Status::Unavailable,
                                      tooMany          ? "Too many requests: wait a moment"
                                      : tooManyReports ? "Too many reports: wait a moment"
                                      : tooMuchWritten ? "Too much written: wait a moment"
                                                       : "Too much read: wait a moment"};
      LogRefusal(call.operation, call.path, refused);
      return RefuseLater(refused, request.keep_alive());
    }
    // A sign-in may make an account while its address has some left of its allowance of new ones, and
    // what it does not make is given back.
    const bool signsIn = SignsIn(call.operation);
    if (signsIn) call.mayMakeAccount = front.newAccounts.Allow(*admission, true);
    const bool mayMakeAccount = call.mayMakeAccount;
    busy = true;
    stream.expires_never();
    const bool keepAlive = request.keep_alive();
    const backend::Operation operation = call.operation;
    const bool heavy = front.answered.Used(caller, signedOut) > HeavyReaderBytes;
    // The answer goes out from this thread when the request ran here, and is handed to it otherwise,
    // written out first on the worker's thread, as a large one takes a while.
    front.committer.SubmitHere(
        std::move(call),
        [self = shared_from_this(), operation, keepAlive, caller, signedOut, written, signsIn,
         mayMakeAccount](backend::Response response) {
          if (response.status != backend::Status::Ok) LogRefusal(operation, self->path, response);
          if (signsIn && mayMakeAccount && !response.madeAccount)
            self->front.newAccounts.Charge(*self->admission, true, -1);
          if (response.status == backend::Status::Ok && written > 0)
            self->front.written.Charge(caller, signedOut, written);
          std::string text = AnswerText(response);
          asio::dispatch(self->stream.get_executor(),
                         [self, text = std::move(text), keepAlive, caller, signedOut]() mutable {
                           const double bytes = static_cast<double>(text.size());
                           self->Reply(http::status::ok, std::move(text), keepAlive);
                           self->front.answered.Charge(caller, signedOut, bytes);
                         });
        },
        front.quiet(), heavy);
  }

  void Reply(http::status status, const backend::Response& response, bool keepAlive) {
    Reply(status, AnswerText(response), keepAlive);
  }

  // A request refused as one too many is answered after a while, so that a caller who sends on regardless
  // gets few refusals a second, each of which costs the server nearly what an answer would.
  void RefuseLater(const backend::Response& refused, bool keepAlive) {
    busy = true;
    pause.expires_after(RefusalPause);
    pause.async_wait([self = shared_from_this(), refused, keepAlive](beast::error_code error) {
      if (error) return self->stream.close();
      self->Reply(http::status::too_many_requests, refused, keepAlive);
    });
  }

  // One answer is on its way at a time, so the connection keeps it.
  void Reply(http::status status, std::string text, bool keepAlive) {
    busy = true;
    keepingAlive = keepAlive && !front.stopping;
    answerBody = std::move(text);
    answerHead = HeadOf(status, answerBody.size(), keepingAlive);
    stream.expires_after(AnswerTimeout);
    const std::array<asio::const_buffer, 2> answer{asio::buffer(answerHead), asio::buffer(answerBody)};
    asio::async_write(stream, answer, [self = shared_from_this()](beast::error_code error, size_t) {
      self->busy = false;
      if (error || !self->keepingAlive) {
        beast::error_code ignored;
        (void)self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        return self->stream.close();
      }
      self->ReadNext();
    });
  }

  Front::State& front;
  beast::tcp_stream stream;
  asio::steady_timer pause;
  beast::flat_buffer buffer;
  std::optional<http::request_parser<http::string_body>> parser;
  std::string answerHead;
  std::string answerBody;
  bool keepingAlive = false;
  // What the request under way asked for, for the log.
  backend::Path path;
  // The caller's address, which the connection counts against while it is open.
  std::shared_ptr<const std::string> admission;
  bool busy = false;
};

}  // namespace

void Front::State::Accept(tcp::acceptor& acceptor, asio::io_context& loop) {
  // Each loop runs on one thread of its own, which keeps a connection's work in order without a strand.
  acceptor.async_accept(
      loop.get_executor(), [this, &acceptor, &loop](beast::error_code error, tcp::socket socket) {
        if (stopping) return;
        if (error) {
          // Accepting again at once would find the same, as long as it lasts.
          auto pause = std::make_shared<asio::steady_timer>(loop, AcceptPause);
          pause->async_wait([this, &acceptor, &loop, pause](beast::error_code) {
            if (!stopping) Accept(acceptor, loop);
          });
          return;
        }
        beast::error_code unknown;
        const auto remote = socket.remote_endpoint(unknown);
        if (auto admission = Admit(remote.address().to_string())) {
          (void)socket.set_option(tcp::no_delay(true), unknown);
          std::make_shared<HttpConnection>(*this, std::move(socket), std::move(admission))->Start();
        }
        Accept(acceptor, loop);
      });
}

Front::Front(Committer& committer, Push& push, const FrontOptions& options)
    : state(std::make_unique<State>(committer, push, options)) {
  const auto address = asio::ip::make_address(options.host);
  // One listening socket, bound without sharing its port: another server that listens there already makes
  // the bind fail, and none can join it later. Each loop accepts on a copy of it.
  const tcp::endpoint endpoint(address, options.port);
  int listening = -1;
  for (int i = 0; i < std::max(options.threads, 1); ++i) {
    auto& loop = *state->loops.emplace_back(std::make_unique<asio::io_context>(1));
    auto& acceptor = *state->acceptors.emplace_back(std::make_unique<tcp::acceptor>(loop));
    if (listening < 0) {
      acceptor.open(endpoint.protocol());
      // Only lets a restart bind at once over connections of the last run that are still closing.
      acceptor.set_option(asio::socket_base::reuse_address(true));
      beast::error_code taken;
      if (acceptor.bind(endpoint, taken))
        throw std::runtime_error(Format("{0}:{1} is in use by another program", options.host, options.port));
      acceptor.listen(asio::socket_base::max_listen_connections);
      listening = acceptor.native_handle();
    } else {
      const int copy = ::dup(listening);
      if (copy < 0) throw std::runtime_error("The listening socket cannot be shared between the loops");
      acceptor.assign(endpoint.protocol(), copy);
    }
    state->Accept(acceptor, loop);
  }
  const uint16_t port = state->acceptors.front()->local_endpoint().port();
  state->port = port;
  for (auto& loop : state->loops) {
    state->keepRunning.push_back(asio::make_work_guard(*loop));
    state->threads.emplace_back([&loop = *loop] { loop.run(); });
  }
}

Front::~Front() { Finish(0); }

uint16_t Front::port() const { return state->port; }

void Front::StopTaking() {
  state->stopping = true;
  for (size_t i = 0; i < state->acceptors.size(); ++i) {
    asio::post(*state->loops[i], [&acceptor = *state->acceptors[i]] {
      beast::error_code ignored;
      (void)acceptor.close(ignored);
    });
  }
  std::vector<std::function<void()>> closes;
  {
    const std::scoped_lock lock(state->mutex);
    for (const auto& entry : state->closers) closes.push_back(entry.second);
  }
  for (const auto& close : closes) close();
}

void Front::Finish(double seconds) {
  if (state->threads.empty()) return;
  StopTaking();
  {
    std::unique_lock lock(state->mutex);
    if (!state->allClosed.wait_for(lock, std::chrono::duration<double>(seconds),
                                   [this] { return state->closers.empty(); })) {
      Log::Warning(Format("{0} connections were still open when the time was up", state->closers.size()));
    }
  }
  state->keepRunning.clear();
  for (auto& loop : state->loops) loop->stop();
  for (std::thread& thread : state->threads) thread.join();
  state->threads.clear();
}

}  // namespace pt::server
