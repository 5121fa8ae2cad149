/*
 * Gives tests a local HTTP address with a fixed reply. The constructor binds, listens and fills in
 * the address before its thread starts, so a client may connect as soon as it returns.
 */
#pragma once

#include <netinet/in.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace pt {

// A web server on this machine that gives the same raw answer to every request. An empty one never comes.
class WebServer {
 public:
  explicit WebServer(std::string answer) {
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    if (bind(listener, generic, size) != 0 || listen(listener, 8) != 0)
      throw std::runtime_error("Cannot listen");
    // The port was left at 0, so the system picked a free one, which is read back here.
    getsockname(listener, generic, &size);
    address = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port)) + "/";
    if (!answer.empty()) thread = std::jthread([this, answer] { Serve(answer); });
  }

  ~WebServer() {
    // This wakes the blocked accept with an error, which ends Serve; the next line then joins the
    // thread, before the descriptor is closed.
    shutdown(listener, SHUT_RDWR);
    thread = {};
    close(listener);
  }

  std::string address;

 private:
  void Serve(const std::string& answer) const {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
      char request[4096];
      if (recv(client, request, sizeof request, 0) > 0)
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::jthread thread;
};

}  // namespace pt
