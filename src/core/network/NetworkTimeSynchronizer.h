#pragma once

// Keeps the server's clock fresh in the background, and tells those who wait for it.

#include <string>

#include "foundation/singletons/PersistentSingleton.h"
#include "platform/base/DateTime.h"

namespace pt {

class NetworkTimeSynchronizer : public PersistentSingleton<NetworkTimeSynchronizer> {
 public:
  // They run in this order after each reading that succeeds. A user clears its slot when it has run.
  struct Listeners {
    Action<> onSyncedShop;
    Action<> onSyncedBuffManager;
    Action<> onSyncedMarinaInitButtons;
    Action<> onSyncedResourceSearch;
    Action<> onSyncedAttendance;
    Action<> onSyncedVisitManager;
    // When this one is set, the last is dropped without running.
    Action<> onSyncedOfflineReward;
    Action<> onSyncedOfflineRewardByGameManager;
  };

  static constexpr float syncIntervalTime = 30;

  // The setting "time_url": a web server whose answers carry a "Date" header. Empty asks the backend.
  static std::string RequestUrl();
  // The last reading succeeded, and the game has not been in the background since.
  static bool Synced();
  static Listeners& listeners();
  static DateTime GetCurrentTime();

  // Starts a reading, unless one is under way.
  void SyncOnlineTime();

 protected:
  void OnUpdate() override;
  void OnPause(bool paused) override;

 private:
  Routine ReadTime();

  RoutineHandle pendingReading;
  float timeElapsedFromLastSynced = 0;
};

}  // namespace pt
