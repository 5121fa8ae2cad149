#pragma once

// The back-end that speaks to the device's notification service: it registers the game's channel, asks once
// for what the system version needs to fire on time, and remembers what it scheduled.

#include <map>

#include "platform/services/NotificationService.h"
#include "quests/notifications/NotificationPlatform.h"

namespace pt {

class NotificationPlatformAndroid : public NotificationPlatform {
 public:
  static constexpr char ChannelId[] = "channel_pm";

  NotificationPlatformAndroid();

  Routine RequestNotificationPermission() override;
  void ScheduleNotification(const std::string& title, const std::string& text, DateTime fireTime) override;
  void CancelAllScheduledNotifications() override;

  const std::map<int, Notification>& Scheduled() const { return notiDic; }

 private:
  void AskForSchedulingOnce();

  std::map<int, Notification> notiDic;
  std::string smallIcon;
  std::string largeIcon;
  int deviceAPILevel = 0;
};

}  // namespace pt
