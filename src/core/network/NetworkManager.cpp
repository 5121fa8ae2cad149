/*
 * Keeps the UTC clock in process-wide state and runs actions behind a fresh reading of it.
 * SyncAction and SyncActionSilently both start RequestTime, which awaits ReadServerTime, sets the
 * clock on success and then runs the callbacks. The reading comes from the Date header of the
 * configured address, or from the backend if there is none. Between readings GetCurrentTime
 * extrapolates from the last one.
 */
#include "core/network/NetworkManager.h"

#include <algorithm>

#include "core/network/NetworkTimeSynchronizer.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"
#include "tutorial/Highlighter.h"
#include "ui/popups/NetWaitingPopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(NetworkManager);

namespace {

using Reading = NetworkManager::Reading;
using ResultType = NetworkManager::ResultType;

// Apart from the manager, because the save that is written at quit still needs the time.
struct ServerClock {
  std::optional<DateTime> onlineTimeUtc;
  double syncedAt = 0;
  bool forceNoInternet = false;
  Action<> onTimeRefreshed;

  // The two fields belong together: a reading of 12:00:00 set at 100 seconds of run time makes
  // GetCurrentTime return 12:00:30 at 130 seconds. Changing one without the other would shift the
  // clock.
  void Set(DateTime nowUtc) {
    onlineTimeUtc = nowUtc;
    syncedAt = Time::UnscaledSinceStart();
  }
  double deltaTimeAfterSync() const { return Time::UnscaledSinceStart() - syncedAt; }
};

ProcessState<ServerClock> serverClock;

Reading ReadingOf(const HttpResponse& response) {
  if (!response.ok()) return {ResultType::ErrorByCode};
  const std::string header = response.Header("Date");
  if (header.empty()) return {ResultType::FailToFindDateTime};
  const auto date = NetworkManager::TryGetDate(header);
  return date ? Reading{ResultType::Success, *date} : Reading{ResultType::FailToParseDateTime};
}

// The answer is shared with the callback because ReadServerTime may give up first; a late reply
// then still has somewhere to write. The method matters only for the HTTP request, as the backend
// call takes none.
void AskForTime(HttpRequest::Method method, const std::shared_ptr<std::optional<Reading>>& answer) {
  const std::string address = NetworkTimeSynchronizer::RequestUrl();
  if (address.empty()) {
    Backend::GetTime(Unowned{[answer](const Answer<DateTime>& time) {
      *answer = Reading{time.ok() ? ResultType::Success : ResultType::ErrorByCode, time.value};
    }});
  } else {
    Http::Send({address, method, NetworkManager::DefaultTimeoutSeconds},
               Unowned{[answer](const HttpResponse& response) { *answer = ReadingOf(response); }});
  }
}

}  // namespace

bool NetworkManager::IsNetworkAvailable() {
  return Device::IsNetworkReachable() && !(Runtime::IsDebugBuild() && forceNoInternet());
}

bool& NetworkManager::forceNoInternet() { return serverClock->forceNoInternet; }
Action<>& NetworkManager::onTimeRefreshed() { return serverClock->onTimeRefreshed; }

DateTime NetworkManager::GetCurrentTime() {
  if (Runtime::IsDebugBuild() || !serverClock->onlineTimeUtc) return Clock::UtcNow();
  return *serverClock->onlineTimeUtc + TimeSpan::FromExactSeconds(serverClock->deltaTimeAfterSync());
}

std::string NetworkManager::GetLocalShortDateString() {
  return GetCurrentTime().ToLocalTime().ToString(DateTime::DayPattern);
}

// The clock is set before the listeners run, so that they already read the new time.
void NetworkManager::RefreshTime(DateTime nowUtc) {
  serverClock->Set(nowUtc);
  onTimeRefreshed()();
}

void NetworkManager::OnStart() {
  // The device's clock fills in until the first reading succeeds. A time that the process already
  // holds is kept.
  if (!serverClock->onlineTimeUtc) serverClock->Set(Clock::UtcNow());
  const std::string address = NetworkTimeSynchronizer::RequestUrl();
  if (!address.empty() && !Http::IsValidAddress(address))
    Log::Error("Could not create URI from URL: " + address);
  SyncActionSilently();
}

void NetworkManager::SyncAction(Action<> onSuccess, Action<> onFailed, ActionType actionType) {
  // A player who is being led by the hand is never turned away for want of a network.
  const Ref<Highlighter> pointer = Highlighter::Find();
  // This path takes no reading, so the clock stays as it was and onTimeRefreshed does not run.
  if (!PlayData::IsTutorialCompleteAll() || (pointer && pointer->IsOn())) return onSuccess();
  if (!Device::IsNetworkReachable()) return OnFailed(ResultType::NetworkNotAvailable, onFailed);
  if (actionType == ActionType::Normal) ShowNetWaitPopup();
  StartRoutine(RequestTime(ActionType::Normal, std::move(onSuccess), std::move(onFailed)));
}

void NetworkManager::SyncActionSilently() {
  if (Device::IsNetworkReachable()) StartRoutine(RequestTime(ActionType::Silent, {}, {}));
}

Routine NetworkManager::RequestTime(ActionType mode, Action<> onSuccess, Action<> onFailed) {
  Reading reading;
  // Only a header is wanted, so a HEAD request spares the body when an address is configured.
  co_await ReadServerTime(HttpRequest::Method::Head, &reading);
  if (reading.result != ResultType::Success) {
    Guard("a failed time sync", [&] { OnFailed(reading.result, onFailed); });
  } else {
    // Set ahead of the callbacks, which may ask for the current time. An exception from either of
    // them leads to onFailed, with the clock already moved.
    serverClock->Set(reading.utc);
    const bool finished = Guard("an action after the time sync", [&] {
      onSuccess();
      onTimeRefreshed()();
    });
    if (!finished) Guard("a failed time sync", [&] { OnFailed(ResultType::Exception, onFailed); });
  }
  co_await NextFrame();
  if (mode == ActionType::Normal) HideNetWaitPopup();
}

// The reading is written through the pointer after the wait, so the caller must keep it alive
// until then; RequestTime and NetworkTimeSynchronizer::ReadTime hold it in their own routine.
Routine NetworkManager::ReadServerTime(HttpRequest::Method method, Reading* reading) {
  const auto answer = std::make_shared<std::optional<Reading>>();
  // The deadline also bounds the backend call, which is given no timeout here. It uses unscaled
  // time, so a stopped or slowed game does not stretch it.
  const double deadline = Time::UnscaledSinceStart() + DefaultTimeoutSeconds;
  const auto tooLate = [deadline] { return Time::UnscaledSinceStart() > deadline; };
  AskForTime(method, answer);
  // The wait ends with an answer or past the deadline. Lateness is tested first below, so an empty
  // answer is never dereferenced.
  co_await Until([&] { return answer->has_value() || tooLate(); });
  // An answer that lay waiting while the game was in the background would set the clock back by all that
  // time.
  *reading = tooLate() ? Reading{ResultType::ErrorByCode} : **answer;
}

// A missing network is the one failure that the player is told of here; the others just run
// onClose.
void NetworkManager::OnFailed(ResultType result, const Action<>& onClose) {
  if (result == ResultType::NetworkNotAvailable)
    PopupManager::Instance()->AlertError("required_connection", {}, "error.title");
  onClose();
}

void NetworkManager::ShowNetWaitPopup() {
  // Made on first use and then kept, so later waits show the same popup again.
  if (!netWaitingPopup)
    netWaitingPopup = Templates::Instantiate<NetWaitingPopup>("ui/NetWaitingPopup", &object());
  netWaitingPopup->Show();
}

void NetworkManager::HideNetWaitPopup() {
  if (netWaitingPopup) netWaitingPopup->Hide();
}

// Reads by fixed positions: the day at 5, the month's second and third letters at 9 and 10, the
// year at 12 and the time from 17. For "Nov", 'o' + 'v' is 111 + 118 = 229, the eleventh sum,
// hence month 11.
std::optional<DateTime> NetworkManager::TryGetDate(std::string_view text) {
  // The second and third letters of each month's name add up to a number of their own.
  constexpr std::array MonthSums = {207, 199, 211, 226, 218, 227, 225, 220, 213, 215, 229, 200};
  const auto number = [text](size_t first, size_t digits) {
    int value = 0;
    // The low four bits of an ASCII digit are its value, so "49" gives 4 * 10 + 9. A space counts
    // as 0, which lets a day padded with one pass. Text that is too short makes at() throw, and
    // the catch below turns that into an empty result.
    for (size_t at = first; at < first + digits; ++at) value = value * 10 + (text.at(at) & 0x0F);
    return value;
  };
  try {
    const auto found = std::ranges::find(MonthSums, text.at(9) + text.at(10));
    const int month = found == MonthSums.end() ? 1 : static_cast<int>(found - MonthSums.begin()) + 1;
    return DateTime(number(12, 4), month, number(5, 2), number(17, 2), number(20, 2), number(23, 2),
                    DateTimeKind::Utc);
  } catch (const std::out_of_range& error) {
    Log::Error(std::string("Error while parsing date: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace pt
