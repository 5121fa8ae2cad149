#pragma once

// The server's network side: HTTP requests on /v1/request and push connections on /v1/listen, served by
// one event loop a thread, all on one port.

#include <cstdint>
#include <memory>
#include <string>

namespace pt::backend {
class DocumentCache;
}

namespace pt::server {

class Committer;
class Push;

struct FrontOptions {
  std::string host = "127.0.0.1";
  // 0 takes a free one.
  uint16_t port = 7350;
  int threads = 4;
  // The sessions that the server's workers have seen, by which a request is counted against its account.
  std::shared_ptr<backend::DocumentCache> sessions;
  // The new accounts that one address may make: so many an hour, and so many at once, as many players may
  // share an address.
  double newAccountsPerHour = 5;
  double newAccountsAtOnce = 10;
  // The requests that one player may send: so many a second, with room for a burst of so many.
  double requestsPerSecond = 50;
  double requestsAtOnce = 200;
};

class Front {
 public:
  // Throws when the address cannot be taken.
  Front(Committer& committer, Push& push, const FrontOptions& options);
  ~Front();

  uint16_t port() const;

  // Takes no new connections and closes the idle ones; the answers on their way still go out.
  void StopTaking();
  // Waits until every connection is closed, or the time is up, and ends the threads.
  void Finish(double seconds);

  // What the connections share.
  struct State;

 private:
  std::unique_ptr<State> state;
};

}  // namespace pt::server
