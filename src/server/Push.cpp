#include "server/Push.h"

#include <algorithm>

#include "backend/Limits.h"
#include "platform/base/EnumNames.h"
#include "server/Committer.h"

namespace pt::server {

namespace {

// A change of a node is a change of every node above and below it.
bool Touches(std::string_view listened, std::string_view changed) {
  const auto under = [](std::string_view path, std::string_view node) {
    return path.size() > node.size() && path.starts_with(node) && path[node.size()] == '/';
  };
  return listened == changed || under(changed, listened) || under(listened, changed);
}

}  // namespace

void Push::Listen(const std::shared_ptr<PushSink>& sink, int64_t id, backend::Path path, std::string token) {
  auto listener = std::make_shared<Listener>();
  listener->sink = sink;
  listener->owner = sink.get();
  listener->id = id;
  listener->joined = backend::JoinPath(path);
  listener->path = std::move(path);
  listener->token = std::move(token);
  {
    const std::scoped_lock lock(mutex);
    StopListeningLocked(sink.get(), id);
    listeners.push_back(listener);
    listener->reading = true;
  }
  Read(listener);
}

void Push::StopListeningLocked(const PushSink* sink, int64_t id) {
  std::erase_if(listeners, [&](const auto& listener) {
    return listener->owner == sink && listener->id == id && (listener->stopped = true);
  });
}

void Push::StopListening(const PushSink* sink, int64_t id) {
  const std::scoped_lock lock(mutex);
  StopListeningLocked(sink, id);
}

void Push::Forget(const PushSink* sink) {
  const std::scoped_lock lock(mutex);
  std::erase_if(listeners,
                [&](const auto& listener) { return listener->owner == sink && (listener->stopped = true); });
}

size_t Push::CountOf(const PushSink* sink) {
  const std::scoped_lock lock(mutex);
  return static_cast<size_t>(
      std::ranges::count_if(listeners, [&](const auto& listener) { return listener->owner == sink; }));
}

void Push::Changed(const std::string& path) {
  ReadAgain([&](const Listener& listener) { return Touches(listener.joined, path); });
}

void Push::ChangedEverywhere() {
  ReadAgain([](const Listener&) { return true; });
}

void Push::ReadAgain(const std::function<bool(const Listener&)>& touched) {
  std::vector<std::shared_ptr<Listener>> due;
  {
    const std::scoped_lock lock(mutex);
    for (const auto& listener : listeners) {
      if (!touched(*listener)) continue;
      // A read under way may have begun before this write: it reads once more when it ends.
      if (listener->reading) {
        listener->again = true;
      } else {
        listener->reading = true;
        due.push_back(listener);
      }
    }
  }
  for (const auto& listener : due) Read(listener);
}

void Push::Read(const std::shared_ptr<Listener>& listener) {
  committer->SubmitForPush(
      {backend::Operation::ReadTree, listener->path, {}, listener->token},
      [this, listener](const backend::Response& response) { OnRead(listener, response); });
}

void Push::OnRead(const std::shared_ptr<Listener>& listener, const backend::Response& response) {
  const Json message = Json::Members{{"listener", listener->id},
                                     {"status", EnumName(response.status)},
                                     {"message", response.message},
                                     {"value", response.body["value"]}};
  std::string text = message.Dump();
  bool again = false;
  bool fresh = false;
  {
    const std::scoped_lock lock(mutex);
    if (listener->stopped) return;
    again = std::exchange(listener->again, false);
    listener->reading = again;
    fresh = text != listener->delivered;
    if (fresh) listener->delivered = text;
  }
  if (fresh) {
    if (const auto sink = listener->sink.lock()) sink->Deliver(std::move(text));
  }
  if (again) Read(listener);
}

}  // namespace pt::server
