#pragma once

// The adapter of the second ad network, for players in Russian. It asks for its first ad at once, does not
// track loads that are under way, and reports no revenue. It traces every event at the error level.

#include "online/ads/AdMediationPlatform.h"

namespace pt {

class AdYandex : public AdMediationPlatform {
 public:
  void Initialize() override;
  void LoadAd() override;

 private:
  void ShowHeldAd() override;
  void HandleInHouseAdWatched() override { HandleRewarded({}); }
  void RequestRewardedAd();
  void DropAd();

  void HandleAdLoaded(const std::shared_ptr<RewardedAd>& ad, const std::string& error);
  void HandleAdShown();
  void HandleAdFailedToShow(const std::string& message);
  void HandleAdDismissed();
  void HandleRewarded(const AdReward& reward);
};

}  // namespace pt
