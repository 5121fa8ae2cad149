/*
 * Keeps the shared clock fresh and tells the listeners after each successful reading. OnUpdate
 * asks for a reading while unsynced or once syncIntervalTime has passed, and pendingReading keeps
 * a second one from starting meanwhile. ReadTime hands the result to NetworkManager before
 * notifying anyone, so listeners see the new time. A pause drops the synced state, which makes the
 * next update ask again.
 */
#include "core/network/NetworkTimeSynchronizer.h"

#include "core/network/NetworkManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Device.h"
#include "platform/storage/Settings.h"

namespace pt {

REGISTER_COMPONENT(NetworkTimeSynchronizer);

namespace {

ProcessState<bool> synced;
ProcessState<NetworkTimeSynchronizer::Listeners> slots;

// Guarded one by one, so that a listener that throws does not keep the later ones from running.
void Notify(const Action<>& slot) { Guard("a time-sync listener", slot); }

}  // namespace

std::string NetworkTimeSynchronizer::RequestUrl() { return Settings::Get("time_url"); }
bool NetworkTimeSynchronizer::Synced() { return *synced; }
NetworkTimeSynchronizer::Listeners& NetworkTimeSynchronizer::listeners() { return *slots; }
DateTime NetworkTimeSynchronizer::GetCurrentTime() { return NetworkManager::GetCurrentTime(); }

void NetworkTimeSynchronizer::OnUpdate() {
  if (Synced()) timeElapsedFromLastSynced += Time::UnscaledDelta();
  if (!Synced() || timeElapsedFromLastSynced >= syncIntervalTime) SyncOnlineTime();
}

void NetworkTimeSynchronizer::OnPause(bool paused) {
  Log::Info(Format("OnApplicationPause: {0}", paused));
  if (!paused) return;
  *synced = false;
  // Its answer would tell the time of leaving, not of coming back.
  pendingReading.Stop();
}

void NetworkTimeSynchronizer::SyncOnlineTime() {
  // OnUpdate comes here every frame while unsynced, so a reading under way must be left to finish.
  if (pendingReading) return;
  if (Device::IsNetworkReachable()) {
    StartRoutine(pendingReading, ReadTime());
  } else {
    *synced = false;
  }
}

Routine NetworkTimeSynchronizer::ReadTime() {
  NetworkManager::Reading reading;
  co_await NetworkManager::ReadServerTime(HttpRequest::Method::Get, &reading);
  // Released before the result is looked at, so that a failed reading also lets the next update
  // try again.
  pendingReading = {};
  *synced = reading.result == NetworkManager::ResultType::Success;
  if (!Synced()) co_return;

  timeElapsedFromLastSynced = 0;
  NetworkManager::RefreshTime(reading.utc);
  Notify(slots->onSyncedShop);
  Notify(slots->onSyncedBuffManager);
  Notify(slots->onSyncedMarinaInitButtons);
  Notify(slots->onSyncedResourceSearch);
  Notify(slots->onSyncedAttendance);
  Notify(slots->onSyncedVisitManager);
  // The two offline-reward slots exclude each other: if the first is set, the second is emptied
  // without having run.
  if (slots->onSyncedOfflineReward) {
    Notify(slots->onSyncedOfflineReward);
    slots->onSyncedOfflineRewardByGameManager.Clear();
  }
  Notify(slots->onSyncedOfflineRewardByGameManager);
}

}  // namespace pt
