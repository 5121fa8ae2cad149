#pragma once

// The adapter of the first ad network. It holds one ad at a time, and reports what each showing has earned.

#include "online/ads/AdMediationPlatform.h"

namespace pt {

class AdGoogle : public AdMediationPlatform {
 public:
  void Initialize() override;
  void LoadAd() override;

 private:
  void ShowHeldAd() override;
  void OnLoaded(const std::shared_ptr<RewardedAd>& ad, const std::string& error);
  void HandleRewardedAdFailedToShow(const std::string& error);
  void HandleRewardedAdPaidEvent(const AdValue& value);
};

}  // namespace pt
