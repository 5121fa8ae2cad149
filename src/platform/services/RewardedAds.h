#pragma once

// A rewarded-video ad network, as its library presents itself. Every event comes on the game thread, later
// than the call that caused it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Action.h"

namespace pt {

struct AdReward {
  double amount = 1;
  std::string type = "default";
};

// What a showing has earned the publisher.
struct AdValue {
  int64_t micros = 0;
  std::string currencyCode;
  std::string precision;
};

// One loaded ad, good for one showing.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  virtual bool CanShow() const = 0;
  // Ends with either onClosed or onFailedToShow.
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  virtual std::string ResponseInfo() const = 0;
  virtual std::string MediationAdapterName() const = 0;

  Action<> onOpened;
  Action<> onClicked;
  Action<const std::string&> onImpression;
  Action<const AdValue&> onPaid;
  Action<const AdReward&> onRewarded;
  Action<> onClosed;
  Action<const std::string&> onFailedToShow;
};

class RewardedAdNetwork {
 public:
  enum class Kind { First, Second };
  // The ad, or null and the reason.
  using OnLoaded = Action<const std::shared_ptr<RewardedAd>&, const std::string&>;

  // Starts the network's library. On a desktop both are stand-ins; see StandInAds.
  static std::unique_ptr<RewardedAdNetwork> Start(Kind kind);

  virtual ~RewardedAdNetwork() = default;

  virtual void SetAgeRestricted(bool restricted) = 0;
  virtual void Load(const std::string& adUnitId, OnLoaded onLoaded) = 0;
};

}  // namespace pt
