/*
 * Writes the diagnostic lines of the notification calls to the log, and only while
 * debugNotification is set. An overriding back-end can call these first and then do the device's
 * work.
 */
#include "quests/notifications/NotificationPlatform.h"

#include "foundation/catalogue/GameData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pt {

// Finishes without waiting; co_return makes it a coroutine.
Routine NotificationPlatform::RequestNotificationPermission() { co_return; }

void NotificationPlatform::ScheduleNotification(const std::string& title, const std::string& text,
                                                DateTime fireTime) {
  if (IsDebug()) Log::Warning(Format("{0}: {1} at {2}", title, text, fireTime.ToString()));
}

void NotificationPlatform::CancelAllScheduledNotifications() {
  if (IsDebug()) Log::Warning("CancelAllScheduledNotifications");
}

bool NotificationPlatform::IsDebug() { return GameData::Instance().debugNotification; }

}  // namespace pt
