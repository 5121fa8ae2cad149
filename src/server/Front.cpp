#include "server/Front.h"

#include <array>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

#include "backend/Limits.h"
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

// One player may send so many requests a second, with room for a burst, and one address so many while
// signed out, as many players may share it. The rest are refused, so that nobody starves the others.
constexpr double RequestsPerSecond = 50;
constexpr double BurstRequests = 200;
constexpr double SignedOutScale = 40;
constexpr size_t MaxCallers = 200'000;

class CallerLimits {
 public:
  bool Allow(const std::string& caller, bool signedOut) {
    const double scale = signedOut ? SignedOutScale : 1;
    const auto now = std::chrono::steady_clock::now();
    // A caller's key is built in a buffer of the thread's, as most requests find their bucket already there.
    thread_local std::string key;
    key.assign(signedOut ? "@" : "");
    key += caller;
    const std::scoped_lock lock(mutex);
    if (buckets.size() > MaxCallers) Prune(now);
    auto [bucket, fresh] = buckets.try_emplace(key, Bucket{BurstRequests * scale, now});
    Bucket& held = bucket->second;
    held.tokens =
        std::min(BurstRequests * scale, held.tokens + Seconds(now - held.filled) * RequestsPerSecond * scale);
    held.filled = now;
    if (held.tokens < 1) return false;
    held.tokens -= 1;
    return true;
  }

 private:
  struct Bucket {
    double tokens;
    std::chrono::steady_clock::time_point filled;
  };

  static double Seconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double>(span).count();
  }

  // A bucket that would be full again is the same as none.
  void Prune(std::chrono::steady_clock::time_point now) {
    std::erase_if(buckets, [&](const auto& entry) {
      const double scale = entry.first.starts_with('@') ? SignedOutScale : 1;
      return entry.second.tokens + Seconds(now - entry.second.filled) * RequestsPerSecond * scale >=
             BurstRequests * scale;
    });
  }

  std::mutex mutex;
  std::unordered_map<std::string, Bucket> buckets;
};

std::string BearerOf(const http::request<http::string_body>& request) {
  const beast::string_view field = request[http::field::authorization];
  const std::string_view header(field.data(), field.size());
  return header.starts_with("Bearer ") ? std::string(header.substr(7)) : std::string();
}

// A refusal in the log says what was asked and why, never who asked with what token.
void LogRefusal(backend::Operation operation, const backend::Path& path, const backend::Response& response) {
  Log::Info(Format("Refused {0} {1}: {2}: {3}", EnumName(operation), backend::JoinPath(path),
                   EnumName(response.status), response.message));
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
      : committer(committer), push(push), options(options) {}

  Committer& committer;
  Push& push;
  FrontOptions options;
  CallerLimits limits;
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
};

namespace {

class PushConnection : public PushSink, public std::enable_shared_from_this<PushConnection> {
 public:
  PushConnection(Front::State& front, beast::tcp_stream&& stream) : front(front), socket(std::move(stream)) {}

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
      if (self->outbox.size() >= MaxUnsentPushes) return self->Close();
      self->outbox.push_back(std::move(message));
      if (self->outbox.size() == 1) self->WriteNext();
    });
  }

 private:
  void Close() {
    asio::post(socket.get_executor(), [self = shared_from_this()] {
      beast::error_code ignored;
      beast::get_lowest_layer(self->socket).socket().shutdown(tcp::socket::shutdown_both, ignored);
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
    try {
      const Json message = Json::Parse(text);
      if (message.Find("stop")) return front.push.StopListening(this, message["stop"].AsInt64());
      const int64_t id = message["listen"].AsInt64();
      backend::Path path = FromJson<backend::Path>(message["path"]);
      if (front.push.CountOf(this) >= MaxListenersPerConnection) {
        return Refuse(
            id, "A connection may hold at most " + std::to_string(MaxListenersPerConnection) + " listeners");
      }
      front.push.Listen(shared_from_this(), id, std::move(path), message["token"].AsString());
    } catch (const std::exception&) {
      Log::Info("Refused a push message: it is malformed");
    }
  }

  void Refuse(int64_t id, const std::string& why) {
    Log::Info("Refused a listener: " + why);
    Deliver(Json(Json::Members{
                     {"listener", id}, {"status", EnumName(backend::Status::TooLarge)}, {"message", why}})
                .Dump());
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
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;
};

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(Front::State& front, tcp::socket&& socket) : front(front), stream(std::move(socket)) {
    beast::error_code ignored;
    const auto remote = stream.socket().remote_endpoint(ignored);
    address = remote.address().to_string();
  }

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
      std::make_shared<PushConnection>(front, std::move(stream))->Start(std::move(request));
      return;
    }
    if (request.method() != http::verb::post || request.target() != "/v1/request") {
      return Reply(http::status::not_found, {backend::Status::NotFound, "There is no such address"},
                   request.keep_alive());
    }
    backend::Request call;
    try {
      Json body = Json::Parse(request.body());
      call.operation = FromJson<backend::Operation>(body["operation"]);
      if (const Json* path = body.Find("path")) call.path = FromJson<backend::Path>(*path);
      if (Json* given = body.Find("body")) call.body = std::move(*given);
      if (const Json* operating = body.Find("asOperator")) call.asOperator = operating->AsBool();
      path = call.path;
    } catch (const std::exception&) {
      Log::Info("Refused a request: it is malformed");
      return Reply(http::status::bad_request, {backend::Status::InvalidArgument, "The request is malformed"},
                   request.keep_alive());
    }
    call.token = BearerOf(request);
    if (!front.limits.Allow(call.token.empty() ? address : call.token, call.token.empty())) {
      const backend::Response refused{backend::Status::Unavailable, "Too many requests: wait a moment"};
      LogRefusal(call.operation, call.path, refused);
      return Reply(http::status::too_many_requests, refused, request.keep_alive());
    }
    busy = true;
    stream.expires_never();
    const bool keepAlive = request.keep_alive();
    const backend::Operation operation = call.operation;
    // The answer goes out from this thread when the request ran here, and is handed to it otherwise.
    front.committer.SubmitHere(
        std::move(call),
        [self = shared_from_this(), operation, keepAlive](backend::Response response) {
          asio::dispatch(self->stream.get_executor(),
                         [self, operation, response = std::move(response), keepAlive] {
                           if (response.status != backend::Status::Ok) {
                             LogRefusal(operation, self->path, response);
                           }
                           self->Reply(http::status::ok, response, keepAlive);
                         });
        },
        front.quiet());
  }

  // One answer is on its way at a time, so the connection keeps it.
  void Reply(http::status status, const backend::Response& response, bool keepAlive) {
    busy = true;
    keepingAlive = keepAlive && !front.stopping;
    answerBody = AnswerText(response);
    answerHead = HeadOf(status, answerBody.size(), keepingAlive);
    stream.expires_after(AnswerTimeout);
    const std::array<asio::const_buffer, 2> answer{asio::buffer(answerHead), asio::buffer(answerBody)};
    asio::async_write(stream, answer, [self = shared_from_this()](beast::error_code error, size_t) {
      self->busy = false;
      if (error || !self->keepingAlive) {
        beast::error_code ignored;
        self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        return self->stream.close();
      }
      self->ReadNext();
    });
  }

  Front::State& front;
  beast::tcp_stream stream;
  beast::flat_buffer buffer;
  std::optional<http::request_parser<http::string_body>> parser;
  std::string answerHead;
  std::string answerBody;
  bool keepingAlive = false;
  // What the request under way asked for, for the log.
  backend::Path path;
  std::string address;
  bool busy = false;
};

}  // namespace

void Front::State::Accept(tcp::acceptor& acceptor, asio::io_context& loop) {
  // Each loop runs on one thread of its own, which keeps a connection's work in order without a strand.
  acceptor.async_accept(loop.get_executor(),
                        [this, &acceptor, &loop](beast::error_code error, tcp::socket socket) {
                          if (stopping) return;
                          if (!error) {
                            socket.set_option(tcp::no_delay(true));
                            std::make_shared<HttpConnection>(*this, std::move(socket))->Start();
                          }
                          Accept(acceptor, loop);
                        });
}

Front::Front(Committer& committer, Push& push, const FrontOptions& options)
    : state(std::make_unique<State>(committer, push, options)) {
  const auto address = asio::ip::make_address(options.host);
  uint16_t port = options.port;
  for (int i = 0; i < std::max(options.threads, 1); ++i) {
    auto& loop = *state->loops.emplace_back(std::make_unique<asio::io_context>(1));
    auto& acceptor = *state->acceptors.emplace_back(std::make_unique<tcp::acceptor>(loop));
    const tcp::endpoint endpoint(address, port);
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    // Each loop accepts for itself on the one port, and the kernel shares the connections out.
    const int yes = 1;
    ::setsockopt(acceptor.native_handle(), SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
    acceptor.bind(endpoint);
    acceptor.listen(asio::socket_base::max_listen_connections);
    port = acceptor.local_endpoint().port();
    state->Accept(acceptor, loop);
  }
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
      acceptor.close(ignored);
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
