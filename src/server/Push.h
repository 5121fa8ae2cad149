#pragma once

// Realtime listeners of the games connected to this server. A listener hears its node once at the start and
// again after each committed write that touches it, whichever server on the database made it. Each hearing
// is a read in the listener's own name, so the access rules hold for pushes as for requests.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/Protocol.h"

namespace pt::server {

class Committer;

// Where a listener's news goes: one game's push connection.
class PushSink {
 public:
  virtual ~PushSink() = default;
  // From any thread.
  virtual void Deliver(std::string message) = 0;
};

class Push {
 public:
  void Attach(Committer& committer) { this->committer = &committer; }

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
    std::string delivered;
    bool reading = false;
    bool again = false;
    bool stopped = false;
  };

  void StopListeningLocked(const PushSink* sink, int64_t id);
  void ReadAgain(const std::function<bool(const Listener&)>& touched);
  void Read(const std::shared_ptr<Listener>& listener);
  void OnRead(const std::shared_ptr<Listener>& listener, const backend::Response& response);

  Committer* committer = nullptr;
  std::mutex mutex;
  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace pt::server
