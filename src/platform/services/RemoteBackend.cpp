/*
 * Carries requests and realtime pushes between the game and a server. Requests::Handle blocks its
 * caller: it posts JSON over a kept HTTP connection, opens a new one where needed, and turns
 * exceptions into Unreachable. Pushes has a thread that runs Channel's chain of callbacks:
 * Connect, then ReadNext after each message, and Lost with a pause before the next Connect. Listen
 * and StopListening post their work to that thread, and Take collects what it heard. Both halves
 * clear the flag reachable on a failure; a request that gets through sets it again.
 */
#include "platform/services/RemoteBackend.h"

#include <QUrl>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/storage/Settings.h"

namespace pt::RemoteBackend {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

constexpr auto ConnectTimeout = 3s;
// A whole document may be on its way.
constexpr auto AnswerTimeout = 20s;
constexpr size_t MaxAnswerBytes = 16 << 20;
constexpr auto ReconnectPause = 2s;

std::atomic<bool> reachable = true;

struct Place {
  std::string host;
  std::string port;
};

// Takes plain http only. A missing port becomes 80, and a path in the address is ignored.
std::optional<Place> PlaceOf(const std::string& address) {
  const QUrl url(QString::fromStdString(address));
  if (!url.isValid() || url.scheme() != "http" || url.host().isEmpty()) return std::nullopt;
  return Place{url.host().toStdString(), std::to_string(url.port(80))};
}

const backend::Response Unreachable{backend::Status::Unavailable, "Can't reach the server"};

}  // namespace

std::string Address() { return Settings::Get(Settings::BackendUrl); }

bool IsReachable() { return reachable; }

void StartAfresh() { reachable = true; }

struct Requests::Connection {
  asio::io_context loop;
  std::optional<beast::tcp_stream> stream;
  std::optional<Place> place;
  // May hold bytes read beyond one answer, so it belongs to the present stream and is cleared with
  // it after a failure.
  beast::flat_buffer buffer;

  void Open() {
    stream.emplace(loop);
    tcp::resolver resolver(loop);
    const auto endpoints = resolver.resolve(place->host, place->port);
    stream->expires_after(ConnectTimeout);
    Run([&](auto done) {
      stream->async_connect(endpoints, [done](beast::error_code error, auto) { done(error); });
    });
    stream->socket().set_option(tcp::no_delay(true));
  }

  // Runs one asynchronous step to its end, so that the stream's time limit holds for it.
  template <class Start>
  void Run(Start start) {
    beast::error_code result;
    start([&result](beast::error_code error) { result = error; });
    // A loop that has run out of work counts as stopped. Without restart the next run would return
    // at once, and the step would look like a success.
    loop.restart();
    loop.run();
    if (result) throw beast::system_error(result);
  }

  backend::Response Exchange(const backend::Request& request) {
    http::request<http::string_body> message(http::verb::post, "/v1/request", 11);
    message.set(http::field::host, place->host);
    message.set(http::field::content_type, "application/json");
    if (!request.token.empty()) message.set(http::field::authorization, "Bearer " + request.token);
    message.keep_alive(true);
    Json text = Json::Members{{"operation", EnumName(request.operation)},
                              {"path", Json::Parse(ToJsonText(request.path))},
                              {"body", request.body}};
    if (request.asOperator) text.Set("asOperator", true);
    message.body() = text.Dump();
    message.prepare_payload();
    // One limit of 20 seconds covers both the writing and the reading, as it is not set again
    // between them.
    stream->expires_after(AnswerTimeout);
    Run([&](auto done) {
      http::async_write(*stream, message, [done](beast::error_code error, size_t) { done(error); });
    });
    http::response_parser<http::string_body> parser;
    parser.body_limit(MaxAnswerBytes);
    Run([&](auto done) {
      http::async_read(*stream, buffer, parser, [done](beast::error_code error, size_t) { done(error); });
    });
    const auto& answer = parser.get();
    if (!answer.keep_alive()) stream.reset();
    const Json body = Json::Parse(answer.body());
    // The outcome is the status inside the JSON; the HTTP status code is not looked at.
    return {FromJson<backend::Status>(body["status"]), body["message"].AsString(), body["body"]};
  }
};

Requests::Requests(std::string address) : connection(std::make_unique<Connection>()) {
  connection->place = PlaceOf(address);
  if (!connection->place) Log::Error("The setting backend_url must be an address http://host:port");
  reachable = true;
}

Requests::~Requests() = default;

backend::Response Requests::Handle(const backend::Request& request) {
  if (!connection->place) return Unreachable;
  // A kept connection that the server has closed meanwhile fails at once: then a new one is tried.
  for (int attempt = 1;; ++attempt) {
    const bool fresh = !connection->stream;
    try {
      if (fresh) connection->Open();
      backend::Response response = connection->Exchange(request);
      reachable = true;
      return response;
    } catch (const std::exception& error) {
      connection->stream.reset();
      connection->buffer.clear();
      // A kept connection that fails on the first attempt leads to a second with a new stream; a
      // new one that fails ends the loop, so there are at most two attempts.
      if (!fresh && attempt == 1) continue;
      // The exchange lets only the change from reachable to unreachable into the log, not every
      // failed request.
      if (reachable.exchange(false)) Log::Warning(std::string("Can't reach the server: ") + error.what());
      return Unreachable;
    }
  }
}

// The push connection runs its own event loop on a thread of its own.
struct Pushes::Channel {
  // Declared first and so destroyed last, after the socket and the timer that are built on it.
  asio::io_context loop;
  std::optional<Place> place;
  std::thread thread;
  std::optional<websocket::stream<beast::tcp_stream>> socket;
  beast::flat_buffer buffer;
  asio::steady_timer pause{loop};
  bool open = false;
  std::deque<std::string> outbox;

  std::mutex mutex;
  struct Listening {
    backend::Path path;
    std::string token;
  };
  // Touched only by the loop's thread.
  std::map<int, Listening> listening;
  // Filled by the loop's thread and emptied by the caller of Take, hence the mutex.
  std::vector<Heard> heard;

  void Connect() {
    open = false;
    socket.emplace(loop);
    auto resolver = std::make_shared<tcp::resolver>(loop);
    resolver->async_resolve(
        place->host, place->port, [this, resolver](beast::error_code error, auto endpoints) {
          if (error) return Lost();
          beast::get_lowest_layer(*socket).expires_after(ConnectTimeout);
          beast::get_lowest_layer(*socket).async_connect(endpoints, [this](beast::error_code error, auto) {
            if (error) return Lost();
            // The websocket stream has timeouts of its own, which must not run beside those of the
            // TCP stream.
            beast::get_lowest_layer(*socket).expires_never();
            socket->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            socket->read_message_max(MaxAnswerBytes);
            socket->async_handshake(place->host, "/v1/listen", [this](beast::error_code error) {
              if (error) return Lost();
              // Set first, as Send drops messages while it is false. The loop then tells the
              // server of every listener, also those added while there was no connection.
              open = true;
              for (const auto& [id, entry] : listening) Send(ListenMessage(id, entry));
              ReadNext();
            });
          });
        });
  }

  static std::string ListenMessage(int id, const Listening& entry) {
    return Json(Json::Members{
                    {"listen", id}, {"path", Json::Parse(ToJsonText(entry.path))}, {"token", entry.token}})
        .Dump();
  }

  void ReadNext() {
    socket->async_read(buffer, [this](beast::error_code error, size_t) {
      if (error) return Lost();
      try {
        const Json message = Json::Parse(beast::buffers_to_string(buffer.data()));
        const int id = message["listener"].AsInt();
        // A push may still be on its way for a listener that has been stopped.
        if (listening.contains(id)) {
          const std::scoped_lock lock(mutex);
          heard.push_back({id,
                           {FromJson<backend::Status>(message["status"]), message["message"].AsString(),
                            Json::Members{{"value", message["value"]}}}});
        }
      } catch (const std::exception& error) {
        Log::Warning(std::string("A push from the server cannot be read: ") + error.what());
      }
      // Reading appends to the buffer, so a message left in it would run into the next one.
      buffer.consume(buffer.size());
      ReadNext();
    });
  }

  void Send(std::string message) {
    if (!open) return;
    outbox.push_back(std::move(message));
    // A websocket stream allows one write at a time. With three messages the first starts writing,
    // and the handler in WriteNext sends the other two in turn.
    if (outbox.size() == 1) WriteNext();
  }

  void WriteNext() {
    socket->text(true);
    socket->async_write(asio::buffer(outbox.front()), [this](beast::error_code error, size_t) {
      // The outbox is left alone here, since Lost may have emptied it already.
      if (error) return;
      outbox.pop_front();
      if (!outbox.empty()) WriteNext();
    });
  }

  // Each listener hears of it once, and the connection is tried again after a pause. Until a request gets
  // through again, the network counts as unreachable.
  void Lost() {
    reachable = false;
    if (std::exchange(open, false) || !outbox.empty()) outbox.clear();
    {
      const std::scoped_lock lock(mutex);
      for (const auto& [id, entry] : listening) heard.push_back({id, Unreachable});
    }
    pause.expires_after(ReconnectPause);
    pause.async_wait([this](beast::error_code error) {
      if (!error) Connect();
    });
  }
};

Pushes::Pushes(std::string address) : channel(std::make_unique<Channel>()) {
  channel->place = PlaceOf(address);
  if (!channel->place) return;
  asio::post(channel->loop, [channel = channel.get()] { channel->Connect(); });
  channel->thread = std::thread([channel = channel.get()] {
    // Keeps run from returning when nothing is pending.
    const auto guard = asio::make_work_guard(channel->loop);
    channel->loop.run();
  });
}

Pushes::~Pushes() {
  // Stopping makes run return in spite of the work guard, and the join must come before the
  // channel is freed, as its callbacks use a bare pointer. After a bad address there is no thread
  // to join.
  channel->loop.stop();
  if (channel->thread.joinable()) channel->thread.join();
}

void Pushes::Listen(int listener, backend::Path path, std::string token) {
  asio::post(channel->loop,
             [channel = channel.get(), listener, path = std::move(path), token = std::move(token)] {
               // A known number gets the new path and token in place of the old, which is how a
               // new session listens anew.
               const auto& entry = channel->listening[listener] = {path, token};
               channel->Send(Channel::ListenMessage(listener, entry));
             });
}

void Pushes::StopListening(int listener) {
  asio::post(channel->loop, [channel = channel.get(), listener] {
    channel->listening.erase(listener);
    channel->Send(Json(Json::Members{{"stop", listener}}).Dump());
  });
}

std::vector<Heard> Pushes::Take() {
  const std::scoped_lock lock(channel->mutex);
  return std::exchange(channel->heard, {});
}

}  // namespace pt::RemoteBackend
