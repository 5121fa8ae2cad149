#pragma once

// What the adapters of both ad networks share: the course of a request, its fall-back to the house ad, and
// the bookkeeping. A network's event only raises a slot; the game's code runs from Tick, in a fixed order.

#include <memory>
#include <string>

#include "online/ads/AdLogger.h"
#include "platform/base/DateTime.h"
#include "platform/services/RewardedAds.h"

namespace pt {

class AdMediationPlatform : public Object {
 public:
  enum class AdLoadState { None = -1, Empty, Loading, Loaded };

  // An ad is held but cannot be shown; there is no ad.
  static constexpr char AD_NOT_READY[] = "ad_not_ready";
  static constexpr char AD_NO_FILL[] = "ad_no_fill";

  virtual void Initialize() = 0;
  virtual void LoadAd() = 0;
  void Tick();
  void ShowRewardedAd(Action<> onSuccess, Action<const std::string&> onFail);
  void Destroy();

  void HandleUserEarnedRewardByHouseAd();
  static void CloseWaitingPopup();
  // Enough of these in a row turn the next request into a house ad.
  void AddNoFillCount();

 protected:
  struct Slot {
    Action<> action;
    bool raised = false;

    void Raise(Action<> work) { *this = {std::move(work), true}; }
  };

  // Shows the held ad.
  virtual void ShowHeldAd() = 0;
  // The game's own video was watched: it pays as an ad of the network would, one reward of "default".
  virtual void HandleInHouseAdWatched();

  static bool IsDebug();
  static void DebugWarning(const std::string& line);
  void StartNetwork(RewardedAdNetwork::Kind kind, const std::string& appId, const std::string& adUnitId);
  void Fail(const char* error);
  void FailAsNotReady();
  void Reload();

  void HandleRewardedAdOpening();
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward(const AdReward& reward);
  // `report` runs before the reload.
  void HandleFailureToShow(Action<> report);
  // Called with each load's outcome: a load that failed is tried again when the line comes back.
  void NoteLoad(bool loaded) { loadFailed = !loaded; }

  std::unique_ptr<RewardedAdNetwork> network;
  std::shared_ptr<RewardedAd> rewardedAd;
  AdLoadState rewardedAdLoadState = AdLoadState::None;
  Slot adPaid;

 private:
  void HandleNoAd();
  bool OpenInHouseAd();
  void TryResetAdNoFillCount();
  void ReloadOnReconnect();
  static bool OpenHouseAd();
  static void CountWatchedAd();
  static void LogRewardedAdSuccess();

  AdLogger logger;
  bool showHouseAd = false;
  DateTime adNoFillTimeStamp;
  float timer = 0;
  bool loadFailed = false;
  bool wasReachable = true;
  Action<const std::string&> onFail;
  Slot success;
  Slot failure;
  Slot close;
  Slot earnedReward;
  Slot adOpening;
  Slot adFailedToShow;
};

}  // namespace pt
