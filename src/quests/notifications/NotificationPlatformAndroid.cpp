/*
 * Schedules the game's local notifications through Android's notification service. The constructor
 * registers the channel, reads the API level and then asks for at most one permission, chosen by
 * that level. Scheduling and cancelling go to the service first, and notiDic follows, so that
 * Scheduled() mirrors what was accepted in this run.
 */
#include "quests/notifications/NotificationPlatformAndroid.h"

#include "foundation/preferences/PrefsHelper.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "quests/notifications/NotificationManager2.h"

namespace pt {
namespace {

// One flag serves both the battery and the exact scheduling request, so having been asked for
// either counts as asked.
constexpr char PermissionAskedKey[] = "BRNotificationInit";
// Where the service keeps the player's answer on posting.
constexpr char PostPermissionKey[] = "android.permission.POST_NOTIFICATIONS";
// These split the API levels into three: up to 30 asks for the battery exemption, 31 and 32 for
// exact scheduling, 33 and up for posting.
constexpr int LastBatteryLevel = 30;
constexpr int LastExactSchedulingLevel = 32;

bool AskedBefore() {
  return Preferences::HasKey(PermissionAskedKey) && Preferences::GetInt(PermissionAskedKey);
}

}  // namespace

NotificationPlatformAndroid::NotificationPlatformAndroid() {
  NotificationService& service = NotificationService::Instance();
  // Registered before anything is scheduled, because Schedule names this channel.
  service.RegisterChannel({ChannelId, "Default Channel", "Generic notifications", 3});
  deviceAPILevel = service.apiLevel;
  Log::Info(Format("[Notification] deviceAPILevel {0}", deviceAPILevel));
  Log::Info(Format("[Notification] Post Notification Permission {0} : {1}", PostPermissionKey,
                   static_cast<int>(service.postPermission)));
  AskForSchedulingOnce();
}

void NotificationPlatformAndroid::AskForSchedulingOnce() {
  NotificationService& service = NotificationService::Instance();
  if (deviceAPILevel <= LastBatteryLevel) {
    if (service.batteryExempt || AskedBefore()) return;
    Log::Info("[Notification] Not ignoring battery optimizations");
    // Stored before the request, so a refusal or a quit during it does not bring the question back
    // on the next start.
    PrefsHelper::Set(PermissionAskedKey, 1);
    service.RequestBatteryExemption();
  } else if (deviceAPILevel <= LastExactSchedulingLevel) {
    if (service.exactSchedulingAllowed || AskedBefore()) return;
    Log::Info("[Notification] NotUsing ExactScheduling. request exact scheduling to user");
    PrefsHelper::Set(PermissionAskedKey, 1);
    service.RequestExactScheduling();
  } else {
    // This branch does not use the stored flag; the service's rationale check decides whether to
    // ask.
    if (service.exactSchedulingAllowed || !service.ShouldShowPostRationale()) return;
    Log::Info("[Notification] NotUsing ExactScheduling");
    // The wait for an answer spans frames, so the manager runs the routine. Without a manager
    // nothing is asked.
    if (const Ref<NotificationManager2> manager = NotificationManager2::Instance())
      manager->StartRoutine(RequestNotificationPermission());
  }
}

// Looks at the answer once a frame. Anything but Pending ends the wait, a refusal as well as a
// grant.
Routine NotificationPlatformAndroid::RequestNotificationPermission() {
  NotificationService& service = NotificationService::Instance();
  service.RequestPostPermission();
  while (service.postPermission == NotificationService::Permission::Pending) co_await NextFrame();
}

void NotificationPlatformAndroid::ScheduleNotification(const std::string& title, const std::string& text,
                                                       DateTime fireTime) {
  NotificationPlatform::ScheduleNotification(title, text, fireTime);
  // A time that is now or already past is dropped, though the base has logged it by then.
  if (fireTime <= Clock::Now()) return;
  Notification notification{title, text, fireTime, smallIcon, largeIcon, true};
  const int id = NotificationService::Instance().Schedule(notification, ChannelId);
  // Only a positive id is remembered.
  if (id > 0) notiDic.emplace(id, std::move(notification));
}

void NotificationPlatformAndroid::CancelAllScheduledNotifications() {
  NotificationPlatform::CancelAllScheduledNotifications();
  // notiDic starts empty in each run, so cancelling goes through the service and not through the
  // remembered ids.
  NotificationService::Instance().CancelAll();
  notiDic.clear();
}

}  // namespace pt
