#include "platform/services/Backend.h"

#include <atomic>

#include "platform/base/Clock.h"
#include "platform/scene/Jobs.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/services/Auth.h"
#include "platform/services/Device.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/RemoteBackend.h"

namespace pt::Backend {

namespace {

using backend::Request;
using backend::Response;

std::function<Mishap(const Request&)> mishaps;
std::atomic<double> served = 0;
BackendStatus lastStatus = BackendStatus::Ok;

// While a server can't be reached, requests fail at once, and one asks this often whether it is back.
constexpr double ProbeSeconds = 5;

// The service belongs to the worker thread, which opens it, uses it and closes it.
class Line : public Object {
 public:
  Line() {
    RemoteBackend::StartAfresh();
    Runtime::On(Phase::Requests).Add(this, &Line::ReleaseDelayed);
    // State is dropped newest first, and the destructor needs the worker.
    Jobs::WaitUntilIdle();
  }

  ~Line() override {
    Jobs::Run(
        [this] {
          service.reset();
          remote.reset();
        },
        [] {});
    Jobs::WaitUntilIdle();
  }

  void Send(Request request, OnAnswer<Json> onAnswer) {
    const Mishap mishap = mishaps ? mishaps(request) : Mishap();
    Pending pending{std::move(request), std::move(onAnswer), mishap.status,
                    Time::UnscaledSinceStart() + mishap.delaySeconds};
    if (pending.forced == BackendStatus::Ok && !Device::IsNetworkReachable())
      pending.forced = BackendStatus::Unavailable;
    if (mishap.delaySeconds > 0) return delayed.push_back(std::move(pending));
    Dispatch(std::move(pending));
  }

  // A server is there to be reached, or not, as the network is: only the backend inside the game can fail to
  // open, so a game that starts while its server is away still signs in once it is back.
  void Open(OnOutcome onDone) {
    Jobs::Run(
        [this] { return address.empty() ? Handle({}) : Response(); },
        [onDone = std::move(onDone)](Response response) { onDone({response.status, response.message}); });
  }

 private:
  struct Pending {
    Request request;
    OnAnswer<Json> onAnswer;
    BackendStatus forced;
    double due;
  };

  // Failures go through the worker too, so that answers keep the order of their requests.
  void Dispatch(Pending pending) {
    const std::string token = pending.request.token;
    const bool signingIn = pending.request.body.Find("proof") != nullptr;
    Jobs::Run(
        [this, request = std::move(pending.request), forced = pending.forced] {
          return forced == BackendStatus::Ok ? Handle(request)
                                             : Response{forced, "The request did not reach the backend"};
        },
        [token, signingIn, onAnswer = std::move(pending.onAnswer)](Response response) {
          if (response.status == BackendStatus::Unauthenticated && !signingIn) Auth::ForgetSession(token);
          if (response.status != BackendStatus::Cancelled) lastStatus = response.status;
          onAnswer({{response.status, std::move(response.message)}, std::move(response.body)});
        });
  }

  // On the worker.
  Response Handle(const Request& request) {
    if (!address.empty()) {
      if (!remote) remote = std::make_unique<RemoteBackend::Requests>(address);
      return remote->Handle(request);
    }
    const double began = Clock::ThreadMilliseconds();
    try {
      if (!service) service = std::make_unique<backend::Service>(options);
    } catch (const std::exception& error) {
      return {BackendStatus::Unavailable, error.what()};
    }
    Response response = service->Handle(request);
    served = served + (Clock::ThreadMilliseconds() - began);
    return response;
  }

  void Probe() {
    if (address.empty() || RemoteBackend::IsReachable() || probing || Time::UnscaledSinceStart() < nextProbe)
      return;
    probing = true;
    nextProbe = Time::UnscaledSinceStart() + ProbeSeconds;
    Jobs::Run([this] { return Handle({}); }, [this](const Response&) { probing = false; });
  }

  void ReleaseDelayed() {
    Probe();
    for (Pending& pending : std::exchange(delayed, {})) {
      pending.due <= Time::UnscaledSinceStart() ? Dispatch(std::move(pending))
                                                : delayed.push_back(std::move(pending));
    }
  }

  const backend::ServiceOptions options = EmbeddedBackend::Options();
  const std::string address = RemoteBackend::Address();
  std::unique_ptr<backend::Service> service;
  std::unique_ptr<RemoteBackend::Requests> remote;
  bool probing = false;
  double nextProbe = 0;
  std::vector<Pending> delayed;
};

ProcessState<Line> line;
int operating = 0;

}  // namespace

AsOperator::AsOperator() { ++operating; }
AsOperator::~AsOperator() { --operating; }

void Send(Request request, OnAnswer<Json> onAnswer) {
  request.token = Auth::SessionToken();
  request.asOperator = request.asOperator || operating > 0;
  line->Send(std::move(request), std::move(onAnswer));
}

void Command(Request request, OnOutcome onDone) {
  Send(std::move(request),
       Unowned{[onDone = std::move(onDone)](const Answer<Json>& answer) { onDone(answer); }});
}

void CheckAvailable(OnOutcome onDone) { line->Open(std::move(onDone)); }

void GetTime(OnAnswer<DateTime> onAnswer) {
  Ask<DateTime>(
      {backend::Operation::GetTime},
      [](const Json& body) { return DateTime(body["ticks"].AsInt64(), DateTimeKind::Utc); },
      std::move(onAnswer));
}

void SetMishaps(std::function<Mishap(const Request&)> decide) { mishaps = std::move(decide); }

BackendStatus LastStatus() { return lastStatus; }

double ServedMilliseconds() { return served; }

}  // namespace pt::Backend
