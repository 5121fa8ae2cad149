#pragma once

#include "core/analytics/EventParam.h"
#include "foundation/singletons/PersistentSingleton.h"

namespace pt {

// TODO(core/analytics): the queue and the sinks.
class AnalyticsManager : public PersistentSingleton<AnalyticsManager> {
 public:
  static void LogEvent(const std::string& eventName, bool sendAttribution = false) {}
  static void LogEvent(const std::string& eventName, const std::vector<EventParam>& eventParams,
                       bool sendAttribution = false) {}
};

}  // namespace pt
