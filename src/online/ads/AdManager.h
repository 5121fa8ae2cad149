#pragma once

// The one entry for rewarded ads. It picks an ad network for the whole run and hands each request to it.

#include <memory>
#include <string>

#include "foundation/singletons/PersistentSingleton.h"

namespace pt {

class AdMediationPlatform;

class AdManager : public PersistentSingleton<AdManager> {
 public:
  AdManager();
  ~AdManager() override;

  void Init();
  void CreateAndLoadAd();

  // `onError` gets "ad_not_ready" or "ad_no_fill". An ad that the player closes early calls neither, but
  // hides the waiting popup. A new request replaces the callbacks of the last.
  void ShowRewardedAd(Action<> onSuccessWatchRewardVideo, Action<const std::string&> onError = {});

  static bool IsRussian();

  // For the house ad.
  void CloseWaitingPopup();
  void HandleUserEarnedRewardByHouseAd();
  // For the developer panel.
  void TestAdNoFill();

  bool InitializeOnStart = true;

  RECORD_FIELDS(InitializeOnStart)

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<AdMediationPlatform> adPlatform;
};

}  // namespace pt
