#pragma once

// The one entry for analytics events. It also opens the backend, and starts the sign-in once that is there.
//
//   AnalyticsManager::LogEvent("m_facility_upgrade", {{"key", key}, {"level", level}}, true);

#include <string>
#include <vector>

#include "foundation/singletons/PersistentSingleton.h"
#include "foundation/utility/EventParam.h"

namespace pt {

struct Outcome;

class AnalyticsManager : public PersistentSingleton<AnalyticsManager> {
 public:
  // Events wait in a queue until the services are ready.
  static void LogEvent(const std::string& eventName, bool sendAttribution = false);
  static void LogEvent(const std::string& eventName, const std::vector<EventParam>& eventParams,
                       bool sendAttribution = false);

  static std::string TrimEventName(std::string_view eventName);
  static bool IsInitialized();
  // False once it is ready, and also when it never will be.
  static bool IsStarting();

 protected:
  void OnStart() override;

 private:
  void OnDependenciesChecked(const Outcome& outcome);
  void FinishInitialization();
};

}  // namespace pt
