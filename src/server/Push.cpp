/*
 * Keeps clients told of the nodes they listen to: a write under, at or above a node makes it be
 * read again, and a listener is sent the result when it differs from the last one sent to it.
 * Listeners due at the same time share one operator read per node, and each listener's own right
 * is then judged against the rules, or by a read with its token when its session is not
 * remembered. The mutex guards the list and the flags that let a listener have one read under way.
 * Attach must come before the first Listen, as a listener's first read goes through the committer.
 */
#include "server/Push.h"

#include <algorithm>
#include <unordered_map>

#include "backend/Accounts.h"
#include "backend/DocumentCache.h"
#include "backend/Limits.h"
#include "backend/Refusal.h"
#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/EnumNames.h"
#include "server/Committer.h"

namespace pt::server {

namespace {

// A change of a node is a change of every node above and below it.
bool Touches(std::string_view listened, std::string_view changed) {
  // The slash check keeps siblings apart: a/b/c is under a/b, but a/bc is not. The size check
  // comes first so that the index stays in range.
  const auto under = [](std::string_view path, std::string_view node) {
    return path.size() > node.size() && path.starts_with(node) && path[node.size()] == '/';
  };
  return listened == changed || under(changed, listened) || under(listened, changed);
}

// What a listener is sent after its id: the same for everyone who hears the same of the node.
std::shared_ptr<const std::string> TailOf(backend::Status status, const std::string& message,
                                          const std::string& value) {
  // The text starts with a comma because Heard puts the opening brace and the listener's id before
  // it. The value goes in as it is, so it must already be JSON; status and message are escaped
  // here.
  std::string tail;
  tail.reserve(64 + message.size() + value.size());
  tail += R"(,"status":)";
  tail += Json(EnumName(status)).Dump();
  tail += R"(,"message":)";
  tail += Json(message).Dump();
  tail += R"(,"value":)";
  tail += value;
  tail += '}';
  return std::make_shared<const std::string>(std::move(tail));
}

std::string ValueOf(const backend::Response& response) {
  const Json* value = response.body.isObject() ? response.body.Find("value") : nullptr;
  return value ? value->Dump() : "null";
}

}  // namespace

Push::SessionOf Push::Remembered(std::shared_ptr<backend::DocumentCache> sessions) {
  return [sessions = std::move(sessions)](const std::string& hash) {
    return sessions->UidOfSession(hash, Clock::TrueUtcNow().Ticks());
  };
}

// The committer and the rules are referred to, not copied, so both must outlive this object.
void Push::Attach(Committer& committer, std::span<const backend::AccessRule> rules, SessionOf sessionOf) {
  this->committer = &committer;
  this->rules = rules;
  this->sessionOf = std::move(sessionOf);
}

void Push::Listen(const std::shared_ptr<PushSink>& sink, int64_t id, backend::Path path, std::string token) {
  auto listener = std::make_shared<Listener>();
  listener->sink = sink;
  listener->owner = sink.get();
  listener->id = id;
  // The path is joined and the token hashed before each is moved from.
  listener->joined = backend::JoinPath(path);
  listener->path = std::move(path);
  listener->hash = backend::Accounts::HashOfToken(token);
  listener->token = std::move(token);
  {
    const std::scoped_lock lock(mutex);
    // A second Listen with the same sink and id replaces the first.
    StopListeningLocked(sink.get(), id);
    listeners.push_back(listener);
    // Set under the same lock that adds the listener, so that a change arriving before Hear marks
    // it to read again and starts no second read.
    listener->reading = true;
  }
  Hear({listener});
}

void Push::StopListeningLocked(const PushSink* sink, int64_t id) {
  // The assignment in the condition is meant: it marks just the matching listeners, so that a read
  // still under way for one drops its answer in Heard. The caller holds the mutex.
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
  Listeners due;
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
  // Called with the mutex released, since the answers take it again in Heard.
  Hear(due);
}

// Every listener passed in must already be marked as reading. Three listeners on a/b and one on
// a/c make two reads.
void Push::Hear(const Listeners& due) {
  std::unordered_map<std::string, Listeners> nodes;
  for (const auto& listener : due) nodes[listener->joined].push_back(listener);
  for (auto& [joined, group] : nodes) {
    // The operator's read sees what any caller's would, and each listener's right is judged apart.
    backend::Path path = group.front()->path;
    committer->SubmitForPush(
        {backend::Operation::ReadTree, std::move(path)},
        [this, group = std::move(group)](const backend::Response& response) { OnShared(group, response); },
        true);
  }
}

// Reads with the listener's own token, so the response already carries the verdict for that caller
// and Judge is not needed.
void Push::ReadAlone(const std::shared_ptr<Listener>& listener) {
  committer->SubmitForPush({backend::Operation::ReadTree, listener->path, {}, listener->token},
                           [this, listener](const backend::Response& response) {
                             PushSink::News news;
                             const bool again =
                                 Heard(listener, TailOf(response.status, response.message, ValueOf(response)),
                                       news);
                             Send(std::move(news));
                             if (again) Hear({listener});
                           });
}

// Keeps the verdict until the uid or the UTC day changes. It writes to the listener without the
// mutex, which holds because a listener has one read under way at a time.
void Push::Judge(Listener& listener, const std::string& uid) {
  const int64_t day = Clock::TrueUtcNow().Ticks() / TimeSpan::TicksPerDay;
  if (listener.judgedDay == day && listener.judgedUid == uid) return;
  listener.judgedUid = uid;
  listener.judgedDay = day;
  // Demand reports a refusal by throwing and success by returning, so an earlier refusal has to be
  // cleared first.
  listener.verdict = backend::Status::Ok;
  listener.refusal.clear();
  try {
    backend::Caller(uid, rules).Demand(backend::Rights::Read, backend::Store::Trees, listener.path);
  } catch (const backend::Refusal& refusal) {
    listener.verdict = refusal.status;
    listener.refusal = refusal.what();
  }
}

void Push::OnShared(const Listeners& group, const backend::Response& response) {
  // A refusal of the path itself, or a database out of reach, is the same for every caller.
  const bool read = response.status == backend::Status::Ok;
  const auto shared = TailOf(response.status, response.message, read ? ValueOf(response) : "null");
  // The listeners of one node who may not read it are all refused in the same words.
  std::shared_ptr<const std::string> refused;
  Listeners again;
  PushSink::News news;
  news.reserve(group.size());
  for (const auto& listener : group) {
    auto tail = shared;
    if (read) {
      std::optional<std::string> uid;
      if (listener->token.empty()) {
        // An empty uid stands for a caller without a token; no uid at all means the session is
        // unknown.
        uid.emplace();
      } else if (sessionOf && !listener->hash.empty()) {
        uid = sessionOf(listener->hash);
      }
      // A session that has ended, or that this server has not seen, is looked up as a request's is.
      if (!uid) {
        ReadAlone(listener);
        // The listener stays marked as reading, and its own read ends that through Heard.
        continue;
      }
      Judge(*listener, *uid);
      if (listener->verdict != backend::Status::Ok) {
        if (!refused) refused = TailOf(listener->verdict, listener->refusal, "null");
        tail = refused;
      }
    }
    if (Heard(listener, std::move(tail), news)) again.push_back(listener);
  }
  Send(std::move(news));
  // If two of five listeners were touched during this read, one more read serves those two.
  if (!again.empty()) Hear(again);
}

void Push::Send(PushSink::News news) {
  if (news.size() == 1) return news.front().first->Deliver(std::move(news.front().second));
  // News is grouped by the thread of its sink, so each thread is handed its share in one call.
  std::unordered_map<const void*, PushSink::News> threads;
  for (auto& one : news) threads[one.first->Thread()].push_back(std::move(one));
  for (auto& [thread, together] : threads) together.front().first->DeliverTogether(std::move(together));
}

// Ends a read and adds to the news what is to be sent. When it returns true the listener is still
// marked as reading, and the caller must start the next read or the listener would hear nothing
// more.
bool Push::Heard(const std::shared_ptr<Listener>& listener, std::shared_ptr<const std::string> tail,
                 PushSink::News& news) {
  bool again = false;
  bool fresh = false;
  {
    const std::scoped_lock lock(mutex);
    if (listener->stopped) return false;
    // However many changes came during the read, they lead to one further read.
    again = std::exchange(listener->again, false);
    listener->reading = again;
    // Compares the text, not the pointer, as each read builds a new tail. The first answer always
    // goes out.
    fresh = !listener->delivered || *listener->delivered != *tail;
    if (fresh) listener->delivered = tail;
  }
  if (fresh) {
    // The listener does not keep its sink alive; if the connection is gone, nothing is sent.
    if (auto sink = listener->sink.lock()) {
      std::string text;
      text.reserve(16 + tail->size());
      text += R"({"listener":)";
      text += std::to_string(listener->id);
      text += *tail;
      news.emplace_back(std::move(sink), std::move(text));
    }
  }
  return again;
}

}  // namespace pt::server
