/*
 * Sends named events to the main, metrics and attribution sinks and holds back those logged while
 * the backend is still starting. Both LogEvent overloads go through SendOrQueue, which drops,
 * sends or queues by the flags in the shared state. OnStart turns logging on and asks for the
 * backend. A good answer flushes the queue, and FinishInitialization, deferred through After,
 * enables collection, opens the direct path and flushes again.
 */
#include "core/analytics/AnalyticsManager.h"

#include "foundation/catalogue/GameData.h"
#include "online/auth/AuthenticationManager.h"
#include "online/database/DBManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Backend.h"
#include "platform/services/Reporting.h"

namespace pt {

REGISTER_COMPONENT(AnalyticsManager);

namespace {

constexpr int MaxEventNameLength = 40;

struct State {
  bool initialized = false;
  // Set from the backend's answer alone. It lets IsStarting turn false when initialized will not
  // become true.
  bool failed = false;
  // False until OnStart. An event logged before that is dropped with a warning, not queued.
  bool isLogEnabled = false;
  std::vector<std::function<void()>> onInitialized;
};

ProcessState<State> state;

// Strings go through AsString because Dump would add a second pair of quotes. A level of 3 on
// event "x" gives "eventName": "x", "level": "3".
void Echo(const std::string& name, const Json& values) {
  if (!Runtime::IsDebugBuild() || !GameData::Instance().debugLogEvent) return;
  std::string line = Format(R"("eventName": "{0}")", name);
  for (const auto& [key, value] : values.members())
    line += Format(R"(, "{0}": "{1}")", key, value.isString() ? value.AsString() : value.Dump());
  Log::Info(Format("<color=green>{{ {0} }}</color>", line));
}

// Only the main sink gets typed values and, for an event with a parameter list, the user id.
void Send(const std::string& eventName, const std::optional<std::vector<EventParam>>& eventParams,
          bool sendAttribution) {
  Json values = Json::EmptyObject();
  Json texts = Json::EmptyObject();
  if (eventParams) {
    const auto account = AuthenticationManager::Instance();
    if (account && !account->UserId().empty()) values.Set("uid", account->UserId());
    for (const EventParam& param : *eventParams) {
      values.Set(param.name, param.value);
      texts.Set(param.name, param.text);
    }
  }
  const std::string name = AnalyticsManager::TrimEventName(eventName);
  Analytics::Send(AnalyticsSink::Main, name, values.members());
  Analytics::Send(AnalyticsSink::Metrics, name, texts.members());
  if (sendAttribution) Analytics::Send(AnalyticsSink::Attribution, name, texts.members());
  Echo(name, values);
}

void SendOrQueue(const std::string& eventName, std::optional<std::vector<EventParam>> eventParams,
                 bool sendAttribution) {
  if (!state->isLogEnabled) return Log::Warning("LogEvent " + eventName + ": isLogEnabled is false!");
  if (state->initialized) return Send(eventName, eventParams, sendAttribution);
  // The capture is by value, since the caller's name and parameters may be gone when the queue is
  // flushed. An event without a parameter list also goes to the attribution sink from here,
  // whatever its flag.
  state->onInitialized.push_back([=] {
    Log::Warning("LogEvent before Initialization: " + eventName);
    Send(eventName, eventParams, sendAttribution || !eventParams);
  });
}

void SendQueued() {
  // The exchange empties the queue before the first call runs, so an event queued meanwhile lands
  // in the new list and not in the one being walked.
  for (const auto& call : std::exchange(state->onInitialized, {})) call();
}

}  // namespace

void AnalyticsManager::LogEvent(const std::string& eventName, bool sendAttribution) {
  // No list is not the same as an empty list: Send adds the user id for an empty list, but not for
  // nullopt.
  SendOrQueue(eventName, std::nullopt, sendAttribution);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::vector<EventParam>& eventParams,
                                bool sendAttribution) {
  SendOrQueue(eventName, eventParams, sendAttribution);
}

std::string AnalyticsManager::TrimEventName(std::string_view eventName) {
  // The cut comes before the replacement, so a name of 45 plain letters keeps its first 40 and
  // only those are searched for reserved characters.
  return DBManager::ReplaceReservedCharacters(Strings::Left(eventName, MaxEventNameLength));
}

bool AnalyticsManager::IsInitialized() { return state->initialized; }

bool AnalyticsManager::IsStarting() {
  return !state->initialized && !state->failed && FindOfType<AnalyticsManager>();
}

void AnalyticsManager::OnStart() {
  if (state->initialized) return;
  state->isLogEnabled = true;
  Backend::CheckAvailable({this, &AnalyticsManager::OnDependenciesChecked});
}

void AnalyticsManager::OnDependenciesChecked(const Outcome& outcome) {
  state->failed = !outcome.ok();
  if (state->failed) return Log::Error("The backend is not available: " + outcome.ToString());
  Log::Info("The backend is available");
  if (const auto account = AuthenticationManager::Instance()) account->Init();
  // Sends what came in before the answer. Events logged from here until FinishInitialization still
  // queue, and its own flush takes them.
  SendQueued();
  After(0, [this] { FinishInitialization(); });
}

void AnalyticsManager::FinishInitialization() {
  Analytics::SetCollectionEnabled(state->isLogEnabled);
  // Must come before the LogEvent below, which would otherwise put pt_app_open in a queue that has
  // just been flushed.
  state->initialized = true;
  SendQueued();
  LogEvent("pt_app_open", true);
  if (GameData::Instance().debugLogEvent)
    Log::Warning(Format("###pt_app_open at {0}", Time::UnscaledSinceStart()));
}

}  // namespace pt
