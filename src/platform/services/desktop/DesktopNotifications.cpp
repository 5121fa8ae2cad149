// Shows a notification that falls due while the game is minimised through the desktop's own notification
// service, where the session has one. Without one, or without a session bus, nothing appears, as on a desktop
// that shows no notifications.

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

#include "platform/base/Log.h"
#include "platform/services/NotificationService.h"

namespace pt {
namespace {

constexpr char Service[] = "org.freedesktop.Notifications";
constexpr char Path[] = "/org/freedesktop/Notifications";
constexpr char AppName[] = "Plovertide";
// Let the desktop decide how long it stays.
constexpr int DesktopTimeout = -1;

void Show(const Notification& notification) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return Log::Info("No desktop session to show a notification in");
  QDBusInterface desktop(Service, Path, Service, bus);
  const QDBusReply<uint> reply =
      desktop.call("Notify", AppName, 0u, QString(), QString::fromStdString(notification.title),
                   QString::fromStdString(notification.text), QStringList(), QVariantMap(), DesktopTimeout);
  if (!reply.isValid())
    Log::Info("The desktop shows no notifications: " + reply.error().message().toStdString());
}

// Registered as the program starts, before anything can fall due.
const bool registered = [] {
  NotificationService::desktop() = Show;
  return true;
}();

}  // namespace
}  // namespace pt
