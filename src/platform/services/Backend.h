#pragma once

// The game's line to the backend. Every request gets exactly one answer, on the game thread, in a later
// frame. Game code goes through Auth, Documents, RealtimeNode, CloudFiles and RemoteConfig, which are built
// on this.

#include <functional>
#include <string>

#include "backend/Protocol.h"
#include "platform/base/Action.h"
#include "platform/base/DateTime.h"

namespace pt {

using BackendPath = backend::Path;
using BackendStatus = backend::Status;

// How a request ended.
struct Outcome {
  BackendStatus status = BackendStatus::Ok;
  std::string message;

  bool ok() const { return status == BackendStatus::Ok; }
  bool cancelled() const { return status == BackendStatus::Cancelled; }
  bool faulted() const { return !ok() && !cancelled(); }
  // For the log.
  std::string ToString() const { return EnumName(status) + ": " + message; }
};

// An outcome that, when it is ok, brings a value.
template <class T>
struct Answer : Outcome {
  T value{};
};

using OnOutcome = Action<const Outcome&>;
template <class T>
using OnAnswer = Action<const Answer<T>&>;

namespace Backend {

// Sends the request in the name of whoever is signed in.
void Send(backend::Request request, OnAnswer<Json> onAnswer);

// The same, for a request whose answer has no body.
void Command(backend::Request request, OnOutcome onDone);

// The same, where read(body) gives the value. A body that it cannot read makes the request fail.
template <class T>
void Ask(backend::Request request, std::function<T(const Json&)> read, OnAnswer<T> onAnswer) {
  Send(std::move(request),
       Unowned{[read = std::move(read), onAnswer = std::move(onAnswer)](const Answer<Json>& raw) {
         Answer<T> answer{{raw.status, raw.message}};
         try {
           if (raw.ok()) answer.value = read(raw.value);
         } catch (const std::exception& error) {
           answer = {{BackendStatus::Internal, error.what()}};
         }
         onAnswer(answer);
       }});
}

// While one lives, the requests sent on the game thread ask for the operator's rights: for the developer
// tools that act as other players. Only an operator account of a development server has them, and the
// backend refuses anyone else.
class AsOperator {
 public:
  AsOperator();
  ~AsOperator();
  AsOperator(const AsOperator&) = delete;
  AsOperator& operator=(const AsOperator&) = delete;
};

// Opens the backend, which also happens by itself at the first request. Unlike a request it needs no network.
void CheckAvailable(OnOutcome onDone);

// The server's clock, in UTC.
void GetTime(OnAnswer<DateTime> onAnswer);

// What a test does to a request on its way.
struct Mishap {
  // Anything but Ok is the answer, and the backend never sees the request.
  BackendStatus status = BackendStatus::Ok;
  float delaySeconds = 0;
};

// Decides for each request from now on, also across a restart. Null ends that.
void SetMishaps(std::function<Mishap(const backend::Request&)> decide);

// How the latest answer on the game thread ended: Unavailable while the backend, its server or the server's
// database is out of reach, until an answer comes again.
BackendStatus LastStatus();

// The processor time that the backend inside the game has spent serving requests, in milliseconds: work that
// a server does in its own process when the game has one.
double ServedMilliseconds();

}  // namespace Backend
}  // namespace pt
