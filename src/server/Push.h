#pragma once

// Realtime listeners of the games connected to this server. A listener hears its node once at the start and
// again after each committed write that touches it, whichever server on the database made it. A node that
// many listen to is read once for all of them, and each hears it only as far as the access rules let its
// own session read it: a listener whose session the server does not know to be valid reads in its own
// name, as a request would.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "backend/AccessRules.h"
#include "backend/Protocol.h"

namespace pt::backend {
class DocumentCache;
}

namespace pt::server {

class Committer;

// Where a listener's news goes: one game's push connection.
class PushSink {
 public:
  virtual ~PushSink() = default;
  // From any thread.
  virtual void Deliver(std::string message) = 0;

  // Sinks that deliver on one thread name the same one here, and take news for all of them in one
  // hand-over, as a change that many hear would otherwise wake that thread once for each of them.
  virtual const void* Thread() const = 0;
  using News = std::vector<std::pair<std::shared_ptr<PushSink>, std::string>>;
  // From any thread, for sinks of this one's thread.
  virtual void DeliverTogether(News news) = 0;
};

class Push {
 public:
  // The account of a session, by the hash of its token, while the server knows it to be valid without
  // asking the database; nothing when it has ended or is not known here. From any thread.
  using SessionOf = std::function<std::optional<std::string>(const std::string& hash)>;
  // The sessions that the server's services remember, which forget one that ends.
  static SessionOf Remembered(std::shared_ptr<backend::DocumentCache> sessions);

  void Attach(Committer& committer, std::span<const backend::AccessRule> rules, SessionOf sessionOf);

  void Listen(const std::shared_ptr<PushSink>& sink, int64_t id, backend::Path path, std::string token);
  void StopListening(const PushSink* sink, int64_t id);
  void Forget(const PushSink* sink);
  size_t CountOf(const PushSink* sink);

  // A committed write of the node at this path. From any thread.
  void Changed(const std::string& path);
  // Every listener reads again, as after notices that may have been missed.
  void ChangedEverywhere();

 private:
  struct Listener {
    std::weak_ptr<PushSink> sink;
    const PushSink* owner;
    int64_t id;
    backend::Path path;
    std::string joined;
    std::string token;
    std::string hash;
    // What it was last sent, but for its id, which is the same for every listener that heard the same.
    std::shared_ptr<const std::string> delivered;
    // The rules' last word on its reading the node, as the account that was its session's then, on that
    // day: a row may name the day's month.
    std::string judgedUid;
    int64_t judgedDay = -1;
    backend::Status verdict = backend::Status::Ok;
    std::string refusal;
    bool reading = false;
    bool again = false;
    bool stopped = false;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  void StopListeningLocked(const PushSink* sink, int64_t id);
  void ReadAgain(const std::function<bool(const Listener&)>& touched);
  // Reads for listeners that are marked as reading: once for each node, for those whose sessions are known.
  void Hear(const Listeners& due);
  void ReadAlone(const std::shared_ptr<Listener>& listener);
  void OnShared(const Listeners& group, const backend::Response& response);
  // Whether the listener is to read once more, as a write came while it read. What it is to be sent, if
  // anything, goes into `news`.
  bool Heard(const std::shared_ptr<Listener>& listener, std::shared_ptr<const std::string> tail,
             PushSink::News& news);
  static void Send(PushSink::News news);
  // Whether the rules let the account read the listener's node, and why not.
  void Judge(Listener& listener, const std::string& uid);

  Committer* committer = nullptr;
  std::span<const backend::AccessRule> rules;
  SessionOf sessionOf;
  std::mutex mutex;
  Listeners listeners;
};

}  // namespace pt::server
