#pragma once

// The reminders and the "it's ready" notices that the device shows while the game is away: scheduled from
// the player's state as the game goes to the background or quits, and all taken back when it returns.

#include <memory>
#include <string>

#include "foundation/singletons/PersistentSingleton.h"
#include "quests/notifications/NotificationPlatform.h"

namespace pt {

class NotificationManager2 : public PersistentSingleton<NotificationManager2> {
 public:
  void Init();
  void OnGameFocusChanged(bool focus);
  void RegisterAllNotification();

  std::string RemindTitle() const;
  // Each call draws its own message.
  std::string RemindMessage() const;
  bool IsDebug() const;

  NotificationPlatform* Platform() const { return platform.get(); }

 protected:
  void OnStart() override { Init(); }
  void OnPause(bool paused) override { OnGameFocusChanged(!paused); }
  void OnQuit() override;

 private:
  void RegisterRemindNotification();
  void RegisterOfflineRewardNotification();
  void RegisterMealNotification();
  void RegisterMarinaNotification();
  void Schedule(const std::string& title, const std::string& text, DateTime fireTime);

  std::unique_ptr<NotificationPlatform> platform;
  bool init = false;
};

}  // namespace pt
