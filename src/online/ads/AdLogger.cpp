/*
 * Collects one letter for each ad outcome until a success or the failure limit sends the trail,
 * after which trail and count start afresh.
 */
#include "online/ads/AdLogger.h"

#include "core/analytics/AnalyticsManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace pt {

void AdLogger::LogAd(AdStatus status) {
  trail += static_cast<char>(status);
  if (status == AdStatus::Success) return Send("ad_success");
  trail += Sep;
  // Five failures in a row send a trail that ends in the separator, such as "r_r_f_r_r_".
  if (++failCount >= SendFailCount) Send("ad_fail");
}

void AdLogger::Test() {
  using enum AdStatus;
  // Four failures stay below the limit, so this sends "r_f_f_f_s" as a success.
  for (const AdStatus status : {NoFill, NotReady, NoFill, NoFill, Success}) LogAd(status);
}

void AdLogger::Send(const std::string& eventName) {
  AnalyticsManager::LogEvent(eventName, {{"log", trail}}, true);
  if (Runtime::IsDebugBuild()) Log::Warning(eventName + Sep + trail);
  *this = {};
}

}  // namespace pt
