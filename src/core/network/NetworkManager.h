#pragma once

// The server's clock, by which every cooldown, buff and event runs, and the gate for actions that need the
// network. The clock is the last reading plus the unscaled time since.

#include <optional>
#include <string>

#include "foundation/singletons/PersistentSingleton.h"
#include "platform/base/DateTime.h"
#include "platform/base/EnumNames.h"
#include "platform/services/Http.h"

namespace pt {

class NetWaitingPopup;

class NetworkManager : public PersistentSingleton<NetworkManager> {
 public:
  NESTED_NAMED_ENUM(ResultType, Success, NetworkNotAvailable, ErrorByCode, FailToParseDateTime,
                    FailToFindDateTime, Exception);
  enum class ActionType { Normal, Silent };

  struct Reading {
    ResultType result = ResultType::ErrorByCode;
    DateTime utc;
  };

  static constexpr float DefaultTimeoutSeconds = 10;

  static bool IsNetworkAvailable();
  // Has an effect only under the debug rules.
  static bool& forceNoInternet();

  // In UTC. The device's clock under the debug rules, and until the manager has started.
  static DateTime GetCurrentTime();
  // The key of the local day: "yyyy-MM-dd".
  static std::string GetLocalShortDateString();
  static void RefreshTime(DateTime nowUtc);
  // Runs after every reading that has set the clock.
  static Action<>& onTimeRefreshed();

  // Reads the server's time and then runs one of the two. During the tutorial it succeeds at once.
  void SyncAction(Action<> onSuccess, Action<> onFailed = {}, ActionType actionType = ActionType::Normal);
  void SyncActionSilently();

  void ShowNetWaitPopup();
  void HideNetWaitPopup();

  // Asks the time server, or the backend when no address is set, and ends when the reading is filled in.
  static Routine ReadServerTime(HttpRequest::Method method, Reading* reading);
  // Reads a "Date" header, such as "Sun, 06 Nov 1994 08:49:37 GMT".
  static std::optional<DateTime> TryGetDate(std::string_view text);

 protected:
  void OnStart() override;

 private:
  Routine RequestTime(ActionType mode, Action<> onSuccess, Action<> onFailed);
  static void OnFailed(ResultType result, const Action<>& onClose);

  Ref<NetWaitingPopup> netWaitingPopup;
};

}  // namespace pt
