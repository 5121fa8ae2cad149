#pragma once

// What the notification manager needs of a device's local notifications. This base only writes the
// diagnostic lines; the device's own back-end does the rest.

#include <string>

#include "platform/base/DateTime.h"
#include "platform/scene/Routine.h"

namespace pt {

class NotificationPlatform {
 public:
  virtual ~NotificationPlatform() = default;

  virtual Routine RequestNotificationPermission();
  // The fire time is local.
  virtual void ScheduleNotification(const std::string& title, const std::string& text, DateTime fireTime);
  virtual void CancelAllScheduledNotifications();

  static bool IsDebug();
};

}  // namespace pt
