#pragma once

// The line to a backend server that the setting "backend_url" names, in place of the backend inside the
// game. Requests go one at a time from the worker thread; realtime listeners hear pushes on a connection of
// their own. When the server can't be reached, the network counts as unreachable until it answers again.

#include <memory>
#include <string>
#include <vector>

#include "backend/Protocol.h"

namespace pt::RemoteBackend {

// The setting "backend_url"; empty for the backend inside the game.
std::string Address();

// False from a request that found no server until one gets through again. From any thread.
bool IsReachable();
// A game that starts takes the server to be there until a request finds none.
void StartAfresh();

class Requests {
 public:
  explicit Requests(std::string address);
  ~Requests();

  // Blocks until the answer comes or the time is up. Never throws: a server that can't be reached answers
  // Unavailable.
  backend::Response Handle(const backend::Request& request);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection;
};

// What a listener heard.
struct Heard {
  int listener = 0;
  backend::Response response;
};

class Pushes {
 public:
  explicit Pushes(std::string address);
  ~Pushes();

  void Listen(int listener, backend::Path path, std::string token);
  void StopListening(int listener);
  // What has arrived since the last call, in order. A lost connection is heard once by every listener as
  // Unavailable; they hear their nodes again once it is back.
  std::vector<Heard> Take();

 private:
  struct Channel;
  std::unique_ptr<Channel> channel;
};

}  // namespace pt::RemoteBackend
