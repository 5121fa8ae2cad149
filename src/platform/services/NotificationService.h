#pragma once

// The device's local notifications. A desktop shows none while the game is closed, so this stand-in keeps
// what was scheduled and asked for, where tests and the developer panel can look at it. Like a real device it
// lasts across a restart of the game.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"

namespace pt {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
};

struct Notification {
  std::string title;
  std::string text;
  // Local time.
  DateTime fireTime;
  std::string smallIcon;
  std::string largeIcon;
  bool showTimestamp = false;
};

class NotificationService {
 public:
  enum class Permission { Undecided, Pending, Allowed, Denied };

  struct Scheduled {
    int id = 0;
    std::string channel;
    Notification notification;
  };

  static NotificationService& Instance();

  void RegisterChannel(NotificationChannel channel);
  // The new id, or 0 when the channel is unknown or posting is denied.
  int Schedule(Notification notification, const std::string& channel);
  void Cancel(int id);
  void CancelAll() { scheduled_.clear(); }

  // Each request is answered at once, with `grantsRequests`.
  void RequestPostPermission();
  void RequestExactScheduling() { exactSchedulingAllowed = grantsRequests; }
  void RequestBatteryExemption() { batteryExempt = grantsRequests; }
  bool ShouldShowPostRationale() const { return postPermission == Permission::Denied; }

  // What has fallen due by the local time `now` goes to the desktop, while the game is away. Whatever the
  // desktop does with it, it is kept among the shown ones.
  void ShowDue(DateTime now);

  const std::vector<Scheduled>& scheduled() const { return scheduled_; }
  const std::vector<Scheduled>& shown() const { return shown_; }
  // How the desktop shows one. Without it nothing appears, as on a desktop without a notification service.
  static std::function<void(const Notification&)>& desktop();

  int apiLevel = 34;
  bool grantsRequests = true;
  Permission postPermission = Permission::Undecided;
  bool exactSchedulingAllowed = true;
  bool batteryExempt = true;

 private:
  std::vector<NotificationChannel> channels;
  std::vector<Scheduled> scheduled_;
  std::vector<Scheduled> shown_;
  int lastId = 0;
};

}  // namespace pt
