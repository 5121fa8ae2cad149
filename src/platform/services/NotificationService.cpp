/*
 * Holds channels, waiting notifications and shown ones in memory, in one instance for the process.
 * Schedule numbers an entry, and ShowDue later moves it from the waiting list to the shown one,
 * handing it to the desktop function on the way if one is set.
 */
#include "platform/services/NotificationService.h"

#include <algorithm>

namespace pt {

NotificationService& NotificationService::Instance() {
  static NotificationService service;
  return service;
}

void NotificationService::RegisterChannel(NotificationChannel channel) {
  std::erase_if(channels, [&](const NotificationChannel& old) { return old.id == channel.id; });
  channels.push_back(std::move(channel));
}

int NotificationService::Schedule(Notification notification, const std::string& channel) {
  const bool known = std::ranges::find(channels, channel, &NotificationChannel::id) != channels.end();
  if (!known || postPermission == Permission::Denied) return 0;
  // Numbers start at 1, which leaves 0 free for a refusal.
  scheduled_.push_back({++lastId, channel, std::move(notification)});
  return lastId;
}

void NotificationService::Cancel(int id) {
  std::erase_if(scheduled_, [id](const Scheduled& entry) { return entry.id == id; });
}

void NotificationService::ShowDue(DateTime now) {
  // Waiting entries move to the front and due ones to the back, both in their old order: at now =
  // 10, the times 5, 12, 9 become 12, 5, 9.
  const auto due = std::ranges::stable_partition(
      scheduled_, [now](const Scheduled& entry) { return entry.notification.fireTime > now; });
  for (auto entry = due.begin(); entry != due.end(); ++entry) {
    if (desktop()) desktop()(entry->notification);
    shown_.push_back(std::move(*entry));
  }
  scheduled_.erase(due.begin(), due.end());
}

std::function<void(const Notification&)>& NotificationService::desktop() {
  static std::function<void(const Notification&)> show;
  return show;
}

void NotificationService::RequestPostPermission() {
  if (postPermission == Permission::Undecided)
    postPermission = grantsRequests ? Permission::Allowed : Permission::Denied;
}

}  // namespace pt
