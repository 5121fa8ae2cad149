#pragma once

// The sinks for analytics events and crash reports. Entries wait on the device and go to the backend in
// batches; nothing ever waits for them, and when too many wait the oldest are dropped. Game code logs its
// events through AnalyticsManager.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Json.h"

namespace pt {

enum class AnalyticsSink { Main, Metrics, Attribution };

namespace Analytics {

void Send(AnalyticsSink sink, const std::string& event, Json::Members parameters = {});
// While this is off the main sink drops its events.
void SetCollectionEnabled(bool enabled);

// Sees each event as it is sent, also across a restart. Null ends that. For tests and tools.
using Observer = std::function<void(AnalyticsSink, const std::string& event, const Json& parameters)>;
void SetObserver(Observer observer);

}  // namespace Analytics

namespace CrashReporter {

void SetUserId(std::string uid);
// A fault that the game has survived.
void Report(std::string_view message);
inline void Report(const std::exception& error) { Report(error.what()); }

}  // namespace CrashReporter
}  // namespace pt
