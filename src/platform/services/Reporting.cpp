#include "platform/services/Reporting.h"

#include <map>

#include "backend/Limits.h"
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"

namespace pt {

namespace {

constexpr double BatchSeconds = 30;
constexpr int MaxCrashCharacters = 2000;

class Outbox : public Object {
 public:
  Outbox() {
    Runtime::On(Phase::Requests).Add(this, [this] {
      if (Time::UnscaledSinceStart() >= nextBatch) Send();
    });
    Runtime::OnPause().Add(this, &Outbox::Send);
    Runtime::OnQuit().Add(this, &Outbox::Send);
  }

  void Add(const std::string& sink, Json::Members entry) {
    entry.emplace_back("time", Clock::UtcNow().ToString());
    Json::Array& entries = waiting[sink];
    if (entries.size() == backend::MaxReportsPerRequest) entries.erase(entries.begin());
    entries.emplace_back(std::move(entry));
  }

  bool collectionEnabled = true;
  std::string userId;

 private:
  void Send() {
    nextBatch = Time::UnscaledSinceStart() + BatchSeconds;
    if (!Device::IsNetworkReachable()) return;
    for (auto& [sink, entries] : std::exchange(waiting, {})) {
      Backend::Command({backend::Operation::Report, {sink}, Json::Members{{"entries", std::move(entries)}}},
                       {});
    }
  }

  std::map<std::string, Json::Array> waiting;
  double nextBatch = BatchSeconds;
};

ProcessState<Outbox> outbox;
Analytics::Observer analyticsObserver;

}  // namespace

void Analytics::Send(AnalyticsSink sink, const std::string& event, Json::Members parameters) {
  constexpr const char* SinkNames[] = {"analytics", "metrics", "attribution"};
  if (sink == AnalyticsSink::Main && !outbox->collectionEnabled) return;
  if (analyticsObserver) analyticsObserver(sink, event, parameters);
  outbox->Add(SinkNames[static_cast<int>(sink)], {{"name", event}, {"params", std::move(parameters)}});
}

void Analytics::SetCollectionEnabled(bool enabled) { outbox->collectionEnabled = enabled; }
void Analytics::SetObserver(Observer observer) { analyticsObserver = std::move(observer); }

void CrashReporter::SetUserId(std::string uid) { outbox->userId = std::move(uid); }

void CrashReporter::Report(std::string_view message) {
  outbox->Add("crashes", {{"message", Strings::Left(message, MaxCrashCharacters)},
                          {"uid", outbox->userId},
                          {"version", Device::AppVersion()}});
}

}  // namespace pt
